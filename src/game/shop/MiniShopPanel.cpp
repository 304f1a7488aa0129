/*
 * Puts the mini shop's widgets together in code and hands those that change later to
 * MiniShopUIManager through its fields. Build makes the root with both managers and the fade, then
 * the main, item and coin panels, which share the frame from PanelRoot and start hidden. Button
 * presses go to the manager, or to LoadoutManager and ShopManager for purchases of packs. The
 * tweens registered here are played by the manager under the same names, so a name has to change
 * in both places.
 */
#include "game/shop/MiniShopPanel.h"

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HomeArt.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/art/ShopArt.h"
#include "game/base/CountText.h"
#include "game/home/HomeUi.h"
#include "game/home/LoadoutManager.h"
#include "game/shop/MiniShopManager.h"
#include "game/shop/MiniShopUIManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopUi.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;
using shopui::Art;
using M = MiniShopUIManager;

// A green button with an icon at its left and a label.
ui::Button& IconButton(Object& parent, const std::string& name, ui::Picture icon, const std::string& text,
                       ui::Text** label, Vec2 anchor, Vec2 at, Vec2 size,
                       engine::Color fill = Palette::buttonGreen) {
  ui::Button& button = ui::MakeButton(parent, name, HudArt::DialogButton(fill));
  At(button.object(), anchor, at, size);
  // Icon and text scale with the button's height: a height of 100 gives an icon 58 square, placed
  // 55 in from the left edge, and a text size of 42.
  Art(button.object(), "Icon", std::move(icon), {0, 0.5f}, {size.y * 0.55f, 2},
      {size.y * 0.58f, size.y * 0.58f});
  ui::Text& t = Label(button.object(), "Label", text, size.y * 0.42f);
  // Shifted right by 0.3 of the height and narrowed by one height to leave room for the icon: on a
  // 300 by 100 button the label is 200 wide and moved by 30.
  At(t.object(), {0.5f, 0.5f}, {size.y * 0.3f, 0}, {size.x - size.y, size.y});
  // Callers with a fixed text pass null; the others keep the pointer, so that the manager can
  // rewrite the price or count.
  if (label) *label = &t;
  return button;
}

// A grey veil over a button: it takes the touches of a button that cannot be used.
Object& Veil(ui::Button& button, const char* name) {
  ui::Image& veil = ui::MakeImage(button.object(), name,
                                  ui::Picture::Of(ui::Shape::Rounded(Palette::ink.WithAlpha(0.6f), 20)));
  ui::RectOf(veil.object()).Stretch();
  // Starts switched off; the manager turns it on when the rounds are full or a recovery has been
  // used.
  veil.object().SetActive(false);
  return veil.object();
}

// Makes the frame the three panels share: backing, heading and an X button that runs `close`. The
// panel is returned inactive, and the manager's ShowPanel switches it on.
Object& PanelRoot(Object& root, const char* name, Vec2 size, const std::string& title, ui::Text** titleText,
                  std::function<void()> close, const char* closeName) {
  Object& panel = ui::MakeElement(root, name).object();
  At(panel, {0.5f, 0.5f}, {0, -10}, size);
  homeui::PanelBack(panel);
  ui::Text& heading = Label(panel, "Title", title, 60, Palette::textGold);
  At(heading.object(), {0.5f, 1}, {0, -60}, {size.x - 300, 80});
  // The coin and gem panel asks for its heading because the manager sets that text again each time
  // it shows the coin page.
  if (titleText) *titleText = &heading;
  ui::Button& x = homeui::LabelledButton(
      panel, closeName, ui::Picture::Of(ui::Shape::Oval(Palette::danger).Outlined(Palette::ink, 5)), "X", 44);
  At(x.object(), {1, 1}, {-30, -30}, {96, 96});
  // The button's area is a 96 by 96 square with an oval drawn in it; the threshold keeps the
  // transparent corners from counting as the button.
  x.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  x.onClick.AddListener(std::move(close));
  panel.SetActive(false);
  return panel;
}

// ---- the main panel ----

void BuildGunSlot(Object& panel, M& m, int index, int gunID, const char* letter) {
  // Builds one gun card from back to front: pictures, rounds bar, refill button and lock. The
  // texts are placeholders until SetGun fills them. The caller has to add the slots in the order
  // of `index`, since the handlers use it as the position in arrGuns.
  ui::Image& slot = ui::MakeImage(panel, std::string("Special") + letter, ShopArt::Card());
  slot.raycastTarget = false;
  // Indexes 0, 1 and 2 land at -470, 0 and 470; cards 430 wide leave gaps of 40.
  At(slot.object(), {0.5f, 1}, {-470.0f + 470.0f * index, -300}, {430, 320});
  M::Gun gun;
  gun.gunID = gunID;
  gun.imgGun = &Art(slot.object(), "Gun", HudArt::Gun(gunID, false), {0.5f, 1}, {0, -80}, {260, 130});
  // Lies at the same place and size as the plain picture; SetGun switches it on when the plus gun
  // is unlocked.
  gun.objPlus =
      &Art(slot.object(), "GunPlus", HudArt::Gun(gunID, true), {0.5f, 1}, {0, -80}, {260, 130}).object();
  gun.sliderAmmor =
      &ui::MakeSlider(slot.object(), "Rounds", ui::Picture::Of(ui::Shape::Rounded(Palette::ink, 12)),
                      ui::Picture::Of(ui::Shape::Rounded(Palette::coin, 12).Gradient(Palette::fireYellow)),
                      ui::Picture{}, {0, 0});
  // The bar is for display: SetGun and refills move it, not the player.
  gun.sliderAmmor->interactable = false;
  At(gun.sliderAmmor->object(), {0.5f, 0.5f}, {0, -10}, {340, 26});
  gun.ammorText = &Label(slot.object(), "RoundsText", "0/0", 34);
  At(gun.ammorText->object(), {0.5f, 0.5f}, {0, -45}, {340, 44});
  ui::Button& refill = IconButton(slot.object(), std::string("Refill") + letter, HudArt::Coin(), "0",
                                  &gun.textPriceRefillAmmor, {0.5f, 0}, {0, 60}, {320, 90});
  gun.objDisableBtnBuyAmmor = &Veil(refill, "Full");
  // Captures the index and not the address of the Gun, because arrGuns may move its elements while
  // later slots are added.
  refill.onClick.AddListener([&m, index] { m.RefilAmmorGun(index); });
  // Made after the refill button and stretched over the card, so that a locked slot covers
  // everything beneath it.
  ui::Image& lock = ui::MakeImage(slot.object(), "Lock",
                                  ui::Picture::Of(ui::Shape::Rounded(Palette::ink.WithAlpha(0.7f), 26)));
  ui::RectOf(lock.object()).Stretch();
  Art(lock.object(), "Padlock", HomeArt::Lock(), {0.5f, 0.5f}, {0, 20}, {110, 110});
  // A locked slot still answers with its unlock hint.
  ui::Button& hint = ui::MakeButton(lock.object(), std::string("Locked") + letter,
                                    ui::Picture::Of(ui::Shape::Rounded({0, 0, 0, 0}, 26)));
  ui::RectOf(hint.object()).Stretch();
  // The same call as the refill button: for a locked gun that is short of rounds it ends in the
  // notice with the unlock level, before any payment.
  hint.onClick.AddListener([&m, index] { m.RefilAmmorGun(index); });
  gun.objLock = &lock.object();
  // A copy goes into the list, so each widget pointer has to be set before this line.
  m.arrGuns.push_back(gun);
}

void BuildMain(Object& root, M& m) {
  Object& panel = PanelRoot(
      root, "PanelMiniShop", {1500, 880}, "商店", nullptr, [&m] { m.CloseMiniShop(); }, "CloseMiniShop");
  m.panelShop = &panel;
  // The ids 2, 4 and 6 have to be known to Special() in the manager, because SetGun leaves a slot
  // with another id unfilled.
  BuildGunSlot(panel, m, 0, 2, "S");
  BuildGunSlot(panel, m, 1, 4, "F");
  BuildGunSlot(panel, m, 2, 6, "C");

  At(Label(panel, "Recovery", "恢复50%生命值", 40).object(), {0.5f, 0}, {-390, 300}, {520, 60});
  // Starts without a price; OpenMiniShop writes it at each opening.
  ui::Button& coins = IconButton(panel, "RecoveryCoin", HudArt::Coin(), "", &m.textPriceRecoverHP, {0.5f, 0},
                                 {-520, 190}, {300, 100});
  coins.onClick.AddListener([&m] { m.CoinToRecoveryHP(); });
  // The coin and the video button have a veil each, but either way of recovering turns on both.
  m.objDisableButtonRecoveryHPCoin = &Veil(coins, "Used");
  ui::Button& video = IconButton(panel, "RecoveryVideo", HudArt::Video(), "免费", nullptr, {0.5f, 0},
                                 {-200, 190}, {300, 100}, Palette::buttonBlue);
  video.onClick.AddListener([&m] { m.VideoAdsToRecoveryHP(); });
  m.objDisableButtonRecoveryHPVideoAds = &Veil(video, "Used");

  At(Label(panel, "Supplies", "补给", 40).object(), {0.5f, 0}, {390, 300}, {520, 60});
  // One row per supply button, holding the function that draws its icon and the manager's method
  // that opens its page.
  const struct {
    const char* name;
    M::Item item;
    HudArt::Shapes (*icon)();
    float x;
    void (M::*open)();
  } items[] = {{"BuyPotions", M::Item::HP, &HudArt::PotionIcon, 230, &M::BuyItemSupportHP},
               {"BuyGrenades", M::Item::Bomb, &HudArt::GrenadeIcon, 550, &M::BuyItemSupportGrenade}};
  for (const auto& it : items) {
    M::ItemSupport support;
    support.item = it.item;
    ui::Button& b = IconButton(panel, it.name, ui::Picture::Of(it.icon()), "0", &support.textNumberItem,
                               {0.5f, 0}, {it.x, 190}, {300, 100}, Palette::buttonBlue);
    // Copied out of the row because the table is local and gone by the time the button is pressed.
    auto open = it.open;
    b.onClick.AddListener([&m, open] { (m.*open)(); });
    // Pushed after IconButton has stored the label's address, since push_back copies the struct as
    // it is then.
    m.arrItems.push_back(support);
  }
}

// ---- the item panel ----

void BuildPackPage(Object& pages, const char* name, bool potions) {
  // Both pages fill the same area, one over the other; the tween in BuildItems decides which one
  // is active.
  Object& page = ui::MakeElement(pages, name).Stretch().object();
  // The cards stand at -480, -160, 160 and 480: a step of 320 with a width of 290 leaves gaps of
  // 30. kPacks has to hold at least four packs.
  for (int i = 0; i < 4; ++i) {
    const LoadoutManager::Pack pack = LoadoutManager::kPacks[i];
    ui::Image& card = ui::MakeImage(page, std::string(name) + "Card" + std::to_string(i), ShopArt::Card());
    card.raycastTarget = false;
    At(card.object(), {0.5f, 0.5f}, {-480.0f + 320.0f * i, 0}, {290, 400});
    Art(card.object(), "Picture", potions ? ShopArt::PotionPack() : ShopArt::GrenadeBag(), {0.5f, 1},
        {0, -110}, {180, 160});
    At(Label(card.object(), "Gives", CountText::Times(pack.size), 44, Palette::textGold).object(),
       {0.5f, 0.5f}, {0, -40}, {260, 60});
    // The object's name joins the page name and the pack size, so a pack of 5 on the Potions page
    // would be found as Potions5.
    ui::Button& buy = IconButton(card.object(), std::string(name) + std::to_string(pack.size), HudArt::Gem(),
                                 std::to_string(pack.gems), nullptr, {0.5f, 0}, {0, 60}, {240, 86});
    const int size = pack.size;
    buy.onClick.AddListener([potions, size] {
      // Looked up at the press and not at building time, so the shop can be built before the
      // manager exists; without one the press does nothing.
      if (!LoadoutManager::current) return;
      potions ? LoadoutManager::current->BuyHP(size) : LoadoutManager::current->BuyGrenade(size);
    });
  }
}

void BuildItems(Object& root, M& m) {
  Object& panel = PanelRoot(
      root, "PanelItemSupport", {1400, 800}, "补给", nullptr, [&m] { m.HidePanelItemSupport(); },
      "BackItemSupport");
  m.panelItemSupport = &panel;
  // Both tabs are made alike and get their handlers in the manager's Start; the manager then
  // disables the tab of the page being shown.
  m.btnHP = &homeui::LabelledButton(panel, "PagePotions", ShopArt::TabButton(true), "生命药水", 40);
  At(m.btnHP->object(), {0.5f, 1}, {-170, -150}, {300, 84});
  m.btnGrenade = &homeui::LabelledButton(panel, "PageGrenades", ShopArt::TabButton(true), "手榴弹", 40);
  At(m.btnGrenade->object(), {0.5f, 1}, {170, -150}, {300, 84});
  Object& pages = ui::MakeElement(panel, "Pages").object();
  At(pages, {0.5f, 0.5f}, {0, -70}, {1300, 420});
  // The page names are looked up again just below and also prefix the names of the cards and
  // buttons, so they have to change together.
  BuildPackPage(pages, "Potions", true);
  BuildPackPage(pages, "Grenades", false);
  // Forwards the potion page, backwards the grenade page.
  Object* potions = pages.Find("Potions");
  Object* grenades = pages.Find("Grenades");
  // The tween's callback holds references that can be tested, not raw pointers, in case a page is
  // destroyed before the tween is.
  engine::ObjectRef p = potions->ref(), g = grenades->ref();
  // The pages do not slide but swap as t passes the middle: at 0.3 the grenades show, from 0.5 on
  // the potions. SnapToItemHP plays it forwards and SnapToItemGrenade backwards. Real time is
  // needed because the level's time scale is 0 while the shop is open.
  pages.scene()
      .tweens()
      .AddNamed(pages, "MINI_SHOP_SUPPORT_ITEM", M::kPanelSeconds,
                [p, g](float t) {
                  if (p) p->SetActive(t >= 0.5f);
                  if (g) g->SetActive(t < 0.5f);
                })
      .SetRealTime();
  ui::Button& more =
      homeui::LabelledButton(panel, "ToCoinGem", HudArt::DialogButton(Palette::coinDark), "获取钻石", 40);
  At(more.object(), {0.5f, 0}, {0, 70}, {320, 90});
  // Leads on to the coin and gem panel, whereas the X button of this panel returns to the main
  // one.
  more.onClick.AddListener([&m] { m.HidePanelItemSupport2(); });
}

// ---- the coin and gem panel ----

void BuildCoinGem(Object& root, M& m) {
  Object& panel = PanelRoot(
      root, "PanelShopCoinGem", {1700, 800}, "购买金币", &m.titlePanelShopCoinGem,
      [&m] { m.HidePanelShopCoinGem(); }, "CloseCoinGem");
  m.panelShopCoinGem = &panel;
  // The two groups cover the same area and are both active; they do not collide because the coin
  // cards stand at -640 to 320 and the gem card at 640.
  Object& coins = ui::MakeElement(panel, "CoinOffers").Stretch().object();
  Object& gems = ui::MakeElement(panel, "GemOffers").Stretch().object();
  // Prices come from ShopManager's constants, but the amounts given are written out here as text,
  // so a changed amount has to be edited in this table too.
  const struct {
    const char* name;
    int size;
    const char* gives;
    int gems;
    void (ShopManager::*buy)();
  } packs[] = {
      {"BuyPieceOfCoins", 1, "5000", ShopManager::kPieceOfCoins.gems, &ShopManager::PurchasePieceOfCoins},
      {"BuyFistfulOfCoins", 2, "10000", ShopManager::kFistfulOfCoins.gems,
       &ShopManager::PurchaseFistfulOfCoins},
      {"BuyPileOfCoins", 3, "30000", ShopManager::kPileOfCoins.gems, &ShopManager::PurchasePileOfCoins},
      {"BuyBagOfCoins", 4, "100000", ShopManager::kBagOfCoins.gems, &ShopManager::PurchaseBagOfCoins}};
  // Shared by the coin cards and the gem card; it returns the card so that the caller can put its
  // own button on it.
  auto card = [](Object& parent, const std::string& name, float x, ui::Picture picture,
                 const std::string& gives) -> Object& {
    ui::Image& c = ui::MakeImage(parent, name, ShopArt::Card());
    c.raycastTarget = false;
    At(c.object(), {0.5f, 0.5f}, {x, -30}, {300, 520});
    Art(c.object(), "Picture", std::move(picture), {0.5f, 1}, {0, -130}, {220, 200});
    At(Label(c.object(), "Gives", gives, 42, Palette::textGold).object(), {0.5f, 0.5f}, {0, -40}, {280, 60});
    return c.object();
  };
  for (int i = 0; i < 4; ++i) {
    Object& c = card(coins, std::string(packs[i].name) + "Card", -640.0f + 320.0f * i,
                     ShopArt::CoinPile(packs[i].size), std::string(packs[i].gives) + " 金币");
    ui::Button& b = IconButton(c, packs[i].name, HudArt::Gem(), std::to_string(packs[i].gems), nullptr,
                               {0.5f, 0}, {0, 70}, {250, 90});
    // Copied for the handler, as the table does not outlive this function.
    auto buy = packs[i].buy;
    b.onClick.AddListener([buy] {
      if (ShopManager::current) (ShopManager::current->*buy)();
    });
  }
  Object& shard = card(gems, "GemShardCard", 640, ShopArt::GemStack(1), "10 钻石");
  ui::Button& watch = IconButton(shard, "WatchGemShard", HudArt::Video(), "免费", nullptr, {0.5f, 0}, {0, 70},
                                 {250, 90}, Palette::buttonBlue);
  // Captures nothing: ShopManager is looked up at the press, and its absence makes the press do
  // nothing.
  watch.onClick.AddListener([] {
    if (ShopManager::current) ShopManager::current->PurchaseGemShards();
  });
  // Both groups get a small scale tween between 0.96 and full size, which the manager's
  // ShowMiniShopCoin plays by name. They run on real time, like the panels.
  engine::TweenManager& tweens = panel.scene().tweens();
  tweens.AddNamedScale(coins, "MINI_SHOP_COIN", {0.96f, 0.96f}, {1, 1}, M::kPanelSeconds).SetRealTime();
  tweens.AddNamedScale(gems, "MINI_SHOP_GEM", {0.96f, 0.96f}, {1, 1}, M::kPanelSeconds).SetRealTime();
}

}  // namespace

// Returns the manager after the whole tree has been built. The manager lives on the MiniShop root,
// above the buttons whose handlers refer to it.
MiniShopUIManager& MiniShopPanel::Build(Object& canvasRoot) {
  // Carries the manager out of the lambda; the dereference at the end relies on Scene::Build
  // running the lambda before it returns.
  MiniShopUIManager* made = nullptr;
  canvasRoot.scene().Build("MiniShop", &canvasRoot, [&](Object& root) {
    ui::RectOf(root).Stretch();
    root.AddComponent<MiniShopManager>();
    MiniShopUIManager& m = root.AddComponent<MiniShopUIManager>();
    made = &m;
    // Made before the panels so that they lie over it. It covers the whole canvas and is switched
    // by SetFade.
    ui::Image& fade = ui::MakeImage(root, "Fade", {}, Palette::ink.WithAlpha(0.62f));
    ui::RectOf(fade.object()).Stretch();
    fade.object().SetActive(false);
    m.fade = &fade.object();
    BuildMain(root, m);
    BuildItems(root, m);
    BuildCoinGem(root, m);
  });
  return *made;
}

}  // namespace game
