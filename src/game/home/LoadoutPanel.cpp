/*
 * Builds the loadout screen as a tree of UI elements and leaves a LoadoutManager holding pointers
 * into it. The helpers create one block at a time, store what the manager will later show or
 * change in its fields and vectors, and wire clicks as lambdas that call the manager back. The
 * order in which Build runs them matters twice: it fixes the indices in arrGuns and arrItems, and
 * it decides what is drawn over what. The screen and its inner panels are built complete and then
 * switched off, to be opened by the manager.
 */
#include "game/home/LoadoutPanel.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HomeArt.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/base/CountText.h"
#include "game/home/HomeUi.h"
#include "game/home/LoadoutManager.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;
using homeui::LabelledButton;
using Gun = LoadoutManager::Gun;
using GunID = LoadoutManager::GunID;

struct SlotLook {
  GunID id;
  const char* name;
};
// Position here is the slot index handed to SelectGun, not the enum value: H sits at index 1
// although its id is 9. Reordering the entries changes which gun a click selects.
constexpr SlotLook kPrimary[] = {{GunID::GunM, "M"}, {GunID::GunH, "H"}, {GunID::GunL, "L"}};
// Entry i ends up at index 3 + i of arrGuns, so F, at i = 1, is slot 4.
constexpr SlotLook kSpecial[] = {{GunID::GunS, "S"}, {GunID::GunF, "F"}, {GunID::GunC, "C"}};

ui::Image& Picture(Object& parent, const char* name, ui::Picture picture, Vec2 anchor, Vec2 at, Vec2 size) {
  ui::Image& image = ui::MakeImage(parent, name, std::move(picture));
  // A picture laid on a button must not take the touch meant for that button.
  image.raycastTarget = false;
  At(image.object(), anchor, at, size);
  return image;
}

ui::Image& Lock(Object& parent) {
  ui::Image& lock = Picture(parent, "Lock", HomeArt::Lock(), {1, 1}, {-34, -38}, {56, 62});
  return lock;
}

// A gun slot: its background is the button, the gun picture on it.
Gun MakeSlot(Object& parent, const SlotLook& look, Vec2 anchor, Vec2 at, Vec2 size) {
  Gun gun;
  gun.gunID = look.id;
  gun.sprrGun = HomeArt::Slot(false);
  gun.sprrGunClick = HomeArt::Slot(true);
  // Gun art is looked up by the enum's number, so H asks for picture 9, not for its slot index.
  const int id = static_cast<int>(look.id);
  gun.sprGunPlus = HudArt::Gun(id, true);
  gun.iconGunPlus = HudArt::Gun(id, true);
  ui::Button& slot = ui::MakeButton(parent, std::string("Slot") + look.name, gun.sprrGun);
  At(slot.object(), anchor, at, size);
  // Callers get the Button back through this image's object, so the button's graphic has to sit on
  // the same object as the Button itself.
  gun.imgBGGun = slot.targetGraphic;
  // The gun picture keeps a 2:1 shape taken from the slot's width: a slot 230 wide gives 184 by
  // 92.
  gun.imgGun = &Picture(slot.object(), "Gun", HudArt::Gun(id, false), {0.5f, 0.55f}, {0, 0},
                        {size.x * 0.8f, size.x * 0.4f});
  // A slot has one gun picture, so both pointers name the same image and a change through either
  // shows in both.
  gun.iconGun = gun.imgGun;
  At(Label(slot.object(), "Name", look.name, 34, Palette::textGold).object(), {0, 0}, {30, 26}, {50, 44});
  gun.objLock = &Lock(slot.object()).object();
  return gun;
}

// ---- the special guns: slot, rounds bar, refill button ----

Gun MakeSpecialRow(Object& panel, LoadoutManager& m, const SlotLook& look, int index, float y) {
  // `index` must be the place this gun will take in arrGuns, because both click handlers below
  // keep that number and not the Gun, which is returned by value and copied into the vector later.
  Object& row = ui::MakeElement(panel, std::string("Special") + look.name)
                    .Place({1, 1}, {-430, y}, {760, 150})
                    .object();
  Gun gun = MakeSlot(row, look, {0, 0.5f}, {120, 0}, {230, 136});
  ui::Button* slot = gun.imgBGGun->object().GetComponent<ui::Button>();
  slot->onClick.AddListener([&m, index] { m.SelectGun(index); });

  gun.sliderAmmor =
      &ui::MakeSlider(row, "Rounds", ui::Picture::Of(ui::Shape::Rounded(Palette::ink, 14)),
                      ui::Picture::Of(ui::Shape::Rounded(Palette::coin, 14).Gradient(Palette::fireYellow)),
                      ui::Picture{}, {0, 0});
  // The bar displays the rounds; the player must not be able to drag it.
  gun.sliderAmmor->interactable = false;
  At(gun.sliderAmmor->object(), {0, 0.5f}, {390, 22}, {280, 30});
  gun.ammorText = &Label(row, "RoundsText", "0/0", 36);
  At(gun.ammorText->object(), {0, 0.5f}, {390, -28}, {280, 50});

  ui::Button& refill = ui::MakeButton(row, "Refill", HudArt::DialogButton(Palette::buttonGreen));
  At(refill.object(), {1, 0.5f}, {-110, 0}, {200, 110});
  Picture(refill.object(), "Coin", HudArt::Coin(), {0, 0.5f}, {40, 12}, {46, 46});
  gun.textPriceRefillAmmor = &Label(refill.object(), "Price", "0", 38);
  At(gun.textPriceRefillAmmor->object(), {0.5f, 0.5f}, {24, 12}, {120, 50});
  At(Label(refill.object(), "Word", "补满", 28).object(), {0.5f, 0}, {0, 24}, {180, 36});
  refill.onClick.AddListener([&m, index] { m.RefilAmmorGun(index); });
  // Over a full magazine the refill button greys out.
  ui::Image& full = ui::MakeImage(refill.object(), "Full",
                                  ui::Picture::Of(ui::Shape::Rounded(Palette::ink.WithAlpha(0.6f), 30)));
  // The overlay greys the button by its look and does not disable it, so the click handler above
  // stays connected while it shows.
  full.raycastTarget = false;
  ui::RectOf(full.object()).Stretch();
  At(Label(full.object(), "Word", "已满", 40, Palette::textDim).object(), {0.5f, 0.5f}, {0, 0}, {180, 60});
  gun.objDisableBtnBuyAmmor = &full.object();
  return gun;
}

// ---- the primary gun and its picker ----

void BuildPrimary(Object& panel, LoadoutManager& m) {
  Object& box = ui::MakeElement(panel, "Primary").Place({0, 1}, {700, -300}, {460, 330}).object();
  ui::Image& bg = ui::MakeImage(box, "Frame", HomeArt::Slot(true));
  bg.raycastTarget = false;
  ui::RectOf(bg.object()).Stretch();
  At(Label(box, "Caption", "主武器", 36, Palette::textGold).object(), {0.5f, 1}, {0, -34}, {300, 50});
  // Gun 1 is a starting picture that matches the default of currentGunEquip; the manager holds
  // both images so that it can replace them.
  m.imgGun = &Picture(box, "Gun", HudArt::Gun(1, false), {0.5f, 0.5f}, {0, -10}, {380, 190});
  m.iconGun = &Picture(box, "Icon", HudArt::Gun(1, false), {0, 0}, {70, 40}, {90, 45});
  ui::Button& change =
      LabelledButton(panel, "ChangeGun", HudArt::DialogButton(Palette::buttonBlue), "更换", 40);
  At(change.object(), {0, 1}, {700, -524}, {260, 84});
  change.onClick.AddListener([&m] { m.ShowPanelPrimaryGun(); });
}

// The picker of M, H and L opens over the panel's middle.
void BuildPicker(Object& panel, LoadoutManager& m) {
  // Shares its centre with the primary gun's box and is wider, so it covers that box when open.
  // Its right edge, at 700 + 360 = 1060, also reaches past the left edge of the special rows at
  // 1780 - 430 - 380 = 970, hence the need to build it after them.
  Object& picker = ui::MakeElement(panel, "PanelPrimaryGun").Place({0, 1}, {700, -300}, {720, 300}).object();
  homeui::PanelBack(picker);
  for (int i = 0; i < 3; ++i) {
    // The centres fall at 130, 360 and 590; with slots 210 wide that leaves gaps of 20 and a
    // margin of 25 at both ends of the 720.
    Gun gun = MakeSlot(picker, kPrimary[i], {0, 0.5f}, {130.0f + 230.0f * i, 0}, {210, 220});
    gun.imgBGGun->object().GetComponent<ui::Button>()->onClick.AddListener([&m, i] { m.SelectGun(i); });
    // The copy in the vector still points at the same UI objects. The handler above captured the
    // index because the address of an element may change as the vector grows.
    m.arrGuns.push_back(gun);
  }
  homeui::PopIn(picker, "LOADOUT_PRIMARY_WEAPOND", {1, 0.2f});
  picker.SetActive(false);
  m.panelPrimaryGun = &picker;
}

// ---- character, items, play ----

void BuildCharacter(Object& panel, LoadoutManager& m) {
  struct Look {
    LoadoutManager::CharacterID id;
    const char* name;
  };
  const Look looks[] = {{LoadoutManager::CharacterID::Mei, "Meii"},
                        {LoadoutManager::CharacterID::Gordon, "Gordon"},
                        {LoadoutManager::CharacterID::Sia, "Sia"}};
  for (const Look& look : looks) {
    // The three portraits share one spot and are left active here, so they overlap until one is
    // picked through the `art` pointers stored below.
    ui::Image& art = Picture(panel, "Character", HudArt::Avatar(static_cast<int>(look.id)), {0, 1},
                             {250, -330}, {300, 300});
    m.arrCharacter.push_back({look.id, look.name, &art.object()});
  }
  m.textNameCharacter = &Label(panel, "CharacterName", "", 48);
  At(m.textNameCharacter->object(), {0, 1}, {250, -520}, {360, 70});
}

// Builds one counter with its plus button and appends it to arrItems. The call order sets the
// index: potions must come first to be at 0, although Item::HP has the value 1.
void BuildItem(Object& panel, LoadoutManager& m, LoadoutManager::Item item, Vec2 at) {
  const bool potion = item == LoadoutManager::Item::HP;
  Object& box =
      ui::MakeElement(panel, potion ? "Potions" : "Grenades").Place({0, 0}, at, {300, 120}).object();
  ui::Image& bg = ui::MakeImage(box, "Back", HomeArt::CounterPill());
  bg.raycastTarget = false;
  ui::RectOf(bg.object()).Stretch();
  Picture(box, "Icon", ui::Picture::Of(potion ? HudArt::PotionIcon() : HudArt::GrenadeIcon()), {0, 0.5f},
          {60, 0}, {84, 84});
  ui::Text& count = Label(box, "Count", "0", 52);
  At(count.object(), {0.5f, 0.5f}, {0, 0}, {120, 70});
  ui::Button& plus = ui::MakeButton(box, "Buy", HomeArt::PlusButton());
  At(plus.object(), {1, 0.5f}, {-56, 0}, {84, 84});
  // Touches on parts of the picture with less than half opacity do not count, so the button reacts
  // to its drawn shape and not to its whole rectangle.
  plus.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  plus.onClick.AddListener([&m, potion] { potion ? m.BuyItemSupportHP() : m.BuyItemSupportGrenade(); });
  m.arrItems.push_back({item, &count, 0});
}

// ---- the pack shop ----

void BuildPackPage(ui::ScrollSnap& scroll, LoadoutManager& m, bool potions) {
  Object& page = ui::MakePage(scroll, potions ? "Potions" : "Grenades").object();
  At(Label(page, "Title", potions ? "生命药水" : "手榴弹", 50, Palette::textGold).object(), {0.5f, 1},
     {0, -50}, {500, 70});
  int i = 0;
  for (const LoadoutManager::Pack& pack : LoadoutManager::kPacks) {
    ui::Button& buy = ui::MakeButton(page, "Pack" + std::to_string(pack.size), HomeArt::Slot(false));
    // The cards are centred at 150, 400, 650 and 900, and the last ends at 1010, inside a page
    // about 1080 wide. A fifth pack would be centred at 1150 and fall outside it.
    At(buy.object(), {0, 0.5f}, {150.0f + 250.0f * i++, -30}, {220, 280});
    Picture(buy.object(), "Icon", ui::Picture::Of(potions ? HudArt::PotionIcon() : HudArt::GrenadeIcon()),
            {0.5f, 1}, {0, -80}, {100, 100});
    At(Label(buy.object(), "Size", CountText::Times(pack.size), 44).object(), {0.5f, 0.5f}, {0, -10},
       {200, 60});
    Picture(buy.object(), "Gem", HudArt::Gem(), {0.5f, 0}, {-50, 50}, {44, 44});
    At(Label(buy.object(), "Price", std::to_string(pack.gems), 40, Palette::textGold).object(), {0.5f, 0},
       {24, 50}, {110, 56});
    // The click passes the pack's size and no price. PackPrice finds the gems from the size, so
    // two packs of the same size in kPacks could not be told apart.
    const int size = pack.size;
    buy.onClick.AddListener([&m, potions, size] { potions ? m.BuyHP(size) : m.BuyGrenade(size); });
  }
}

void BuildPackShop(Object& panel, LoadoutManager& m) {
  Object& shop = ui::MakeElement(panel, "PanelItemSupport").Place({0.5f, 0.5f}, {0, 0}, {1100, 560}).object();
  homeui::PanelBack(shop, "Back");
  ui::ScrollSnap& scroll = ui::MakeScrollSnap(shop, "Pages");
  ui::RectOf(scroll.object()).Stretch({0, 0}, {1, 1}, 10);
  // Grenades are the first page and potions the second, the reverse of their order in arrItems;
  // code that scrolls to a page must not reuse the item index.
  BuildPackPage(scroll, m, false);
  BuildPackPage(scroll, m, true);
  // Runs after both pages exist, since it arranges the pages the scroll holds.
  scroll.LayoutPages();
  m.scrollSnap = &scroll;
  ui::Button& close = LabelledButton(
      shop, "Close", ui::Picture::Of(ui::Shape::Oval(Palette::danger).Outlined(Palette::ink, 5)), "X", 44);
  At(close.object(), {1, 1}, {-20, -20}, {90, 90});
  close.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  close.onClick.AddListener([&m] { m.HidePanelItemSupport(); });
  homeui::PopIn(shop, "LOADOUT_ITEM_SUPPORT");
  shop.SetActive(false);
  m.panelItemSupport = &shop;
}

// One confirmation panel serves every purchase. Its OK button is wired once to OKBuyItemSupport,
// while the text and the action to run are handed to the manager by ShowPanleConfirmBuyItem, so no
// listener has to be swapped between purchases.
void BuildConfirm(Object& panel, LoadoutManager& m) {
  Object& confirm =
      ui::MakeElement(panel, "PanelConfirmBuyItem").Place({0.5f, 0.5f}, {0, 0}, {900, 420}).object();
  homeui::PanelBack(confirm, "Back");
  m.textConfirm = &Label(confirm, "Text", "", 44);
  At(m.textConfirm->object(), {0.5f, 1}, {0, -130}, {800, 160});
  m.btnOKBuyItem = &LabelledButton(confirm, "OK", HudArt::DialogButton(Palette::buttonGreen), "确定", 46);
  At(m.btnOKBuyItem->object(), {0.5f, 0}, {-170, 90}, {280, 100});
  m.btnOKBuyItem->onClick.AddListener([&m] { m.OKBuyItemSupport(); });
  ui::Button& cancel =
      LabelledButton(confirm, "Cancel", HudArt::DialogButton(Palette::buttonGrey), "取消", 46);
  At(cancel.object(), {0.5f, 0}, {170, 90}, {280, 100});
  cancel.onClick.AddListener([&m] { m.HidePanelConfirmBuyItem(); });
  homeui::PopIn(confirm, "LOADOUT_CONFIRM_BUY_ITEM");
  confirm.SetActive(false);
  m.panelConfirmBuyItem = &confirm;
}

}  // namespace

// `made` is filled inside the callback and dereferenced after it, so this relies on the scene
// running the callback before its Build returns. The manager belongs to the holder object, and the
// returned reference lives no longer than that object.
LoadoutManager& LoadoutPanel::Build(Object& root, const Options& options) {
  LoadoutManager* made = nullptr;
  root.scene().Build("LoadoutManager", &root, [&](Object& holder) {
    ui::RectOf(holder).Stretch();
    LoadoutManager& m = holder.AddComponent<LoadoutManager>();
    made = &m;
    // The whole screen under the panel takes the touches that miss it.
    ui::Image& cover = ui::MakeImage(holder, "Loadout", {}, Palette::ink.WithAlpha(0.35f));
    ui::RectOf(cover.object()).Stretch();
    // The manager gets the cover and not the panel, so switching `loadout` off hides the panel and
    // also stops the cover from taking touches.
    m.loadout = &cover.object();
    Object& panel =
        ui::MakeElement(cover.object(), "Panel").Place({0.5f, 0.5f}, {0, -50}, {kWidth, kHeight}).object();
    homeui::PanelBack(panel);
    m.textLevel = &Label(panel, "Level", "关卡 1-1", 60, Palette::textGold);
    At(m.textLevel->object(), {0, 1}, {250, -70}, {420, 80});

    BuildCharacter(panel, m);
    BuildPrimary(panel, m);
    At(Label(panel, "SpecialCaption", "特殊武器", 36, Palette::textGold).object(), {1, 1}, {-430, -50},
       {400, 50});
    // The rows must be built before the picker to be drawn under it, yet must follow its guns in
    // arrGuns, so they wait in this vector. They sit at -150, -325 and -500, which leaves 25
    // between rows 150 high.
    std::vector<Gun> specials;
    for (int i = 0; i < 3; ++i)
      specials.push_back(MakeSpecialRow(panel, m, kSpecial[i], 3 + i, -150.0f - 175.0f * i));
    // The slots: M, H, L (the picker, drawn over the special guns), then S, F, C.
    BuildPicker(panel, m);
    // The picker has already added three guns, so S lands at 3, the index its handlers were given
    // above.
    m.arrGuns.insert(m.arrGuns.end(), specials.begin(), specials.end());
    BuildItem(panel, m, LoadoutManager::Item::HP, {200, 90});
    BuildItem(panel, m, LoadoutManager::Item::Bomb, {530, 90});

    ui::Button& play = LabelledButton(panel, "Play", HomeArt::PlayButton(), "出发", 64);
    At(play.object(), {1, 0}, {-220, 90}, {380, 130});
    play.onClick.AddListener([&m] { m.Play(); });
    // With no onLeave the button is not built at all, which is the home scene's case.
    if (options.onLeave) {
      ui::Button& leave =
          LabelledButton(panel, "Home", HudArt::DialogButton(Palette::buttonGrey), "主页", 44);
      At(leave.object(), {1, 0}, {-560, 90}, {220, 110});
      leave.onClick.AddListener(options.onLeave);
    }
    // The shop, the fade and the confirmation are built in this order so that the fade covers the
    // open shop and the confirmation stays clear on top of it.
    BuildPackShop(panel, m);
    // The confirmation dims the panel behind it.
    ui::Image& fade = ui::MakeImage(panel, "Fade", {}, Palette::ink.WithAlpha(0.6f));
    ui::RectOf(fade.object()).Stretch();
    fade.object().SetActive(false);
    m.fade = &fade.object();
    BuildConfirm(panel, m);
    homeui::PopIn(cover.object(), "LOADOUT", {0.85f, 0.85f});
    // Switched off last, once the whole tree below it is in place.
    cover.object().SetActive(false);
  });
  return *made;
}

}  // namespace game
