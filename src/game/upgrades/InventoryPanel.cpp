/*
 * Builds the whole inventory of the home screen in one pass: the tabs, the gun, character and item
 * panels and the early-unlock dialog. Each builder creates its widgets and writes their addresses
 * into UpgradeUIManager, UpgradeManager or WarningManager, which change them later; no state stays
 * here. Clicks go from the buttons straight to those managers, and the home screen's open, close
 * and back callbacks drive the panel as a whole. The listeners hold references to the managers and
 * the home screen, so these have to live as long as the widgets.
 */
#include "game/upgrades/InventoryPanel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HomeArt.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/data/SaveDataAmmo.h"
#include "game/data/UpgradeTracks.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/HomeUi.h"
#include "game/rewards/WarningManager.h"
#include "game/upgrades/UpgradeManager.h"
#include "game/upgrades/UpgradeUIManager.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;
using homeui::LabelledButton;
using H = HomeScreenManager;
using U = UpgradeUIManager;

// The panel's inner layout (canvas units; the panel is at least 1880 x 930).
constexpr float kTabsHeight = 140;
// The detail area takes what the two columns leave. A panel 1880 wide has 1820 inside its margins;
// less 340 + 30 on the left and 720 + 30 on the right that is 700, enough for the 600 wide stat
// rows.
constexpr float kListWidth = 340;
constexpr float kRowsWidth = 720;
// Entries are set 230 apart, which leaves a gap of 30 between them.
constexpr Vec2 kEntrySize{320, 200};

ui::Image& Art(Object& parent, const std::string& name, ui::Picture picture, Vec2 anchor, Vec2 at,
               Vec2 size) {
  ui::Image& image = ui::MakeImage(parent, name, std::move(picture));
  // Many of these pictures lie on top of buttons; as ray targets they would take the click meant
  // for the button beneath.
  image.raycastTarget = false;
  At(image.object(), anchor, at, size);
  return image;
}

ui::Picture Frame() {
  return ui::Picture::Of(ui::Shape::Rounded(Palette::panelLight, 28).Outlined(Palette::panelBorder, 4));
}

// `o` stretched over its parent less the given margins.
Object& Inset(Object& o, float left, float bottom, float right, float top) {
  // Hands the object back so that a panel can be created and inset in one expression.
  homeui::Inset(o, left, bottom, right, top);
  return o;
}

// A column along the left (the lists) or the right (the upgrade rows) of a tab.
Object& Column(Object& parent, const char* name, bool right) {
  // Stretches with the parent's height: the anchors span it from bottom to top, so the y of
  // sizeDelta is added to that height instead of setting it.
  Object& column = ui::MakeElement(parent, name).object();
  ui::RectTransform& r = ui::RectOf(column);
  const float x = right ? 1.0f : 0.0f;
  r.anchorMin = {x, 0};
  r.anchorMax = {x, 1};
  if (right) {
    r.sizeDelta = {kRowsWidth, 0};
    r.SetAnchoredPosition({-kRowsWidth / 2, 0});
  } else {
    // 80 units shorter than the parent and moved down by 40, so the whole gap opens at the top and
    // the bottom edge stays flush.
    r.sizeDelta = {kListWidth, -80};
    r.SetAnchoredPosition({kListWidth / 2, -40});
  }
  return column;
}

// A content panel under the tabs, filling the rest of the inventory.
Object& Content(Object& inventory, const char* name) {
  Object& panel = Inset(ui::MakeElement(inventory, name).object(), 30, 30, 30, kTabsHeight);
  // Each tab's panel starts hidden; they cover the same area, so only one can be shown at a time.
  panel.SetActive(false);
  return panel;
}

// A coin with a price on a green button.
ui::Button& PriceButton(Object& parent, const std::string& name, ui::Text*& price) {
  // The label's address goes back through `price`, which is a field of the manager that later
  // writes the number; "0" only fills the place until then.
  ui::Button& button = ui::MakeButton(parent, name, HudArt::DialogButton(Palette::buttonGreen));
  Art(button.object(), "Coin", HudArt::Coin(), {0, 0.5f}, {46, 4}, {52, 52});
  price = &Label(button.object(), "Price", "0", 42);
  At(price->object(), {0.5f, 0.5f}, {26, 4}, {170, 60});
  return button;
}

// One upgrade track: its title, the next step's text, a row of progress dots
// and the buy button with the price (or "MAX").
Object& TrackRow(Object& parent, const char* name, const char* title, const char* button, int dots, float y,
                 UpgradeManager::TrackView& view, engine::Object*& badge, std::function<void()> buy) {
  // Anchored and pivoted at the top, so `y` is where the row's upper edge lies. Rows are 250 high,
  // and a second one at -270 leaves a gap of 20.
  Object& row =
      ui::MakeElement(parent, name).Place({0.5f, 1}, {0, y}, {kRowsWidth - 20, 250}, {0.5f, 1}).object();
  ui::RectOf(ui::MakeImage(row, "Back", Frame()).object()).Stretch();
  // Labels are placed by their centre: 30 + 150 puts the left edge of this 300 wide label at 30,
  // and the info text below repeats the sum with half of its own 420.
  At(Label(row, "Title", title, 44, Palette::textGold).object(), {0, 1}, {30 + 150, -44}, {300, 60});
  view.textInfo = &Label(row, "Info", "", 36);
  view.textInfo->alignment = engine::TextAlign::Left;
  At(view.textInfo->object(), {0, 1}, {30 + 210, -108}, {420, 56});
  // Dim sockets with the bought steps lit over them.
  const float step = 40, left = 36 + step / 2;
  // Each step has a cell 40 wide, starting at 36, with its dot in the middle: the first dot is at
  // 56, the second at 96, the third at 136. The lit dot is 26 across in a socket of 30, so a rim
  // of the socket stays visible.
  for (int i = 0; i < dots; ++i) {
    const Vec2 at{left + step * i, 60};
    Art(row, "Socket", ui::Picture::Of(ui::Shape::Oval(Palette::ink).Outlined(Palette::panelBorder, 3)),
        {0, 0}, at, {30, 30});
    ui::Image& dot = Art(row, "Dot" + std::to_string(i + 1),
                         ui::Picture::Of(ui::Shape::Oval(Palette::coin).Gradient(Palette::fireCore)), {0, 0},
                         at, {26, 26});
    dot.object().SetActive(false);
    // Dots are appended in order, so dots[0] is the first step. A view therefore belongs to one
    // row; building a second row on it would add more dots to the same list.
    view.dots.push_back(&dot.object());
  }
  ui::Button& b = PriceButton(row, button, view.textPrice);
  At(b.object(), {1, 0.5f}, {-140, 0}, {240, 110});
  At(Label(b.object(), "Word", "升级", 28).object(), {0.5f, 1}, {0, 2}, {180, 36});
  b.onClick.AddListener(std::move(buy));
  // The badge is stored in the caller's field, through which it can be shown or hidden later.
  badge = &WarningManager::CreateBadge(b.object());
  return row;
}

// One stat of the selected gun: its name, a bar and its value.
void StatRow(Object& parent, const char* name, const char* title, float y, float max, ui::Slider*& bar,
             ui::Text*& value, engine::Object** rowOut = nullptr) {
  // Adds a row that only displays a value. `bar` and `value` return the parts that change, and
  // `rowOut` is for a caller that has to show or hide the whole row.
  Object& row = ui::MakeElement(parent, name).Place({0.5f, 0}, {0, y}, {600, 60}).object();
  At(Label(row, "Title", title, 38, Palette::textDim).object(), {0, 0.5f}, {60, 0}, {120, 50});
  bar = &ui::MakeSlider(row, "Bar", ui::Picture::Of(ui::Shape::Rounded(Palette::ink, 12)),
                        ui::Picture::Of(ui::Shape::Rounded(Palette::coin, 12).Gradient(Palette::fireYellow)),
                        ui::Picture{}, {0, 0});
  // The slider serves as a gauge, so the player must not be able to drag it.
  bar->interactable = false;
  // The caller passes the best value of any gun as the maximum, so bars can be compared from one
  // gun to the next.
  bar->maxValue = max;
  At(bar->object(), {0, 0.5f}, {135 + 160, 0}, {320, 26});
  value = &Label(row, "Value", "0", 38);
  At(value->object(), {1, 0.5f}, {-60, 0}, {120, 50});
  if (rowOut) *rowOut = &row;
}

// ---- the tabs ----

void BuildTabs(Object& inventory, U& m, WarningManager& badges) {
  // Both pictures have to be set before the loop, which gives sprTab to each tab button.
  m.sprTab = HudArt::DialogButton(Palette::buttonGrey);
  m.sprTabSelected = HudArt::DialogButton(Palette::buttonBlue);
  struct Tab {
    const char* name;
    const char* label;
    // A pointer to a member lets the table say which badge field of WarningManager a tab fills;
    // null means the tab has no badge.
    engine::Object* WarningManager::*badge;
  };
  const Tab tabs[] = {{"InventoryTabGun", U::kTitlePrimary, &WarningManager::warningUpgradeGunPrimary},
                      {"InventoryTabSpecial", U::kTitleSpecial, &WarningManager::warningUpgradeGunSpecial},
                      {"InventoryTabCharacter", "角色", &WarningManager::warningUpgradeCharacter},
                      {"InventoryTabItem", "道具", nullptr}};
  // Tabs are 300 wide and 320 apart, with centres at 190, 510, 830 and 1150.
  for (int i = 0; i < 4; ++i) {
    ui::Button& tab = LabelledButton(inventory, tabs[i].name, m.sprTab, tabs[i].label, 44);
    // A tint leaves the picture itself alone; the manager holds a plain and a selected picture for
    // the tabs.
    tab.transition = ui::Button::Transition::ColorTint;
    At(tab.object(), {0, 1}, {40 + 150.0f + 320.0f * i, -74}, {300, 100});
    // Tab ids count from 1. The lambda copies the id, since the loop variable is gone by the time
    // of the click.
    const int id = i + 1;
    tab.onClick.AddListener([&m, id] { m.ShowPanelItemInventory(id); });
    m.imgTabs[i] = tab.targetGraphic;
    if (tabs[i].badge) badges.*(tabs[i].badge) = &WarningManager::CreateBadge(tab.object());
  }
}

// ---- guns ----

struct EntryLook {
  // Three numbers that must not be mixed up: `index` finds the gun's slot, `baseGunID` picks its
  // picture, and the slot's own gunID is what a click passes to SelectGun.
  int index;  // position in arrGuns
  const char* name;
  int baseGunID;
  engine::Object* WarningManager::*badge;
};

void BuildGunList(Object& panel, U& m, WarningManager& badges, const char* name, const EntryLook (&looks)[3],
                  engine::Object*& list) {
  Object& column = Column(panel, name, false);
  for (int i = 0; i < 3; ++i) {
    const EntryLook& look = looks[i];
    // The slot must already hold its name and gunID, which are read below; this loop only adds the
    // widgets and pictures.
    U::Gun& gun = m.arrGuns[look.index];
    ui::Button& b = ui::MakeButton(column, look.name, m.sprButtonGun);
    At(b.object(), {0.5f, 1}, {0, -kEntrySize.y / 2 - 230.0f * i}, kEntrySize);
    gun.imgButtonGun = b.targetGraphic;
    ui::Image& picture =
        Art(b.object(), "Gun", HudArt::Gun(look.baseGunID, false), {0.5f, 0.5f}, {0, 12}, {250, 125});
    picture.color = m.invisibleColor;
    // One picture plays both parts, so a change made through either field shows on the same image.
    gun.imgGun = &picture;
    gun.imgIconGun = &picture;
    gun.sprGunPlus = HudArt::Gun(look.baseGunID, true);
    gun.sprIconGunPlus = gun.sprGunPlus;
    At(Label(b.object(), "Name", gun.gunName, 36, Palette::textGold).object(), {0, 0}, {44, 34}, {60, 46});
    gun.objLock = &Art(b.object(), "Lock", HomeArt::Lock(), {0, 1}, {40, -44}, {52, 58}).object();
    // Copied out of the slot, so the listener keeps the id the slot had when the list was built.
    const int item = gun.gunID;
    b.onClick.AddListener([&m, item] { m.SelectGun(item); });
    badges.*(look.badge) = &WarningManager::CreateBadge(b.object());
  }
  column.SetActive(false);
  // The std::string makes this compare the text; two plain character pointers would be compared by
  // address. A name other than "ListPrimary" gets the special list's tween.
  homeui::PopIn(column, name == std::string("ListPrimary") ? U::kTweenGunPrimary : U::kTweenGunSpecial,
                {0.85f, 0.85f});
  list = &column;
}

// The largest value a stat bar shows: the strongest step of any gun.
struct StatScale {
  // Starting at 1 keeps each scale above zero, even when no step raises it.
  float damage = 1, shots = 1, ammo = 1;
};

// Reads the gun and ammo tracks once, while the panel is being built, to find the top of each stat
// bar.
StatScale StatScales(engine::Runtime& rt) {
  StatScale s;
  const engine::Resources* res = rt.Service<engine::Resources>();
  // Without resources there are no tracks to read, so fixed scales are used and the panel can
  // still be built.
  if (!res) return {100, 10, 500};
  // Goes through ids 1 to 11 and not just the six guns in the lists, so a step of a gun with
  // another id also fits on the bar.
  for (int gunID = 1; gunID <= 11; ++gunID)
    for (const GunUpgrade& step : UpgradeTracks::LoadGunTrack(*res, gunID).listGunUpgrade) {
      s.damage = std::max(s.damage, static_cast<float>(step.DamageBullet));
      // FireRate is the time between shots, so its inverse is shots per second: 0.1 gives 10 and
      // 0.25 gives 4. The check keeps a zero from being divided by and leaves out negative values.
      if (step.FireRate > 0) s.shots = std::max(s.shots, 1 / step.FireRate);
    }
  // Two passes: first the highest percentage of the ammo track, then that percentage applied to
  // each weapon's base ammo. With an empty track the percentage stays 0.
  int topPercent = 0;
  for (const Ammo& step : UpgradeTracks::LoadAmmoTrack(*res).listAmmoUpgrade)
    topPercent = std::max(topPercent, step.PercentIncrease);
  // Uses the ammo data as it is at this moment; the scale does not follow later changes to it.
  for (const AmmoData& a : SaveDataAmmo::ammoDataContainer.ammos)
    s.ammo = std::max(s.ammo, static_cast<float>(UpgradeTracks::NumberAmmoIncreased(a.BaseAmmo, topPercent)));
  return s;
}

void BuildGunDetail(Object& panel, U& m, engine::Runtime& rt) {
  // The left and right margins are the widths of the list and the upgrade column plus a gap of 30,
  // so a change to either constant moves this area along.
  Object& detail =
      Inset(ui::MakeElement(panel, "GunDetail").object(), kListWidth + 30, 0, kRowsWidth + 30, 0);
  ui::RectOf(ui::MakeImage(detail, "Back", Frame()).object()).Stretch();
  m.textTypeGun = &Label(detail, "Type", U::kTitlePrimary, 36, Palette::textDim);
  At(m.textTypeGun->object(), {0.5f, 1}, {0, -40}, {400, 50});
  m.textNameGun = &Label(detail, "Name", "M", 64, Palette::textGold);
  At(m.textNameGun->object(), {0.5f, 1}, {0, -100}, {400, 80});
  Art(detail, "Stage", HomeArt::Slot(true), {0.5f, 1}, {0, -290}, {560, 260});
  m.imgGunBig = &Art(detail, "Gun", HudArt::Gun(1, false), {0.5f, 1}, {0, -290}, {460, 230});
  const StatScale scale = StatScales(rt);
  StatRow(detail, "Damage", "伤害", 220, scale.damage, m.sliderDamage, m.textDamage);
  StatRow(detail, "FireRate", "射速", 150, scale.shots, m.sliderFireRate, m.textFireRate);
  StatRow(detail, "Ammo", "弹药", 80, scale.ammo, m.sliderAmmo, m.textAmmo, &m.objAmmoStat);
  // Takes exactly the place of the ammo row built just before, so only one of the two may be
  // visible. The manager gets both, objAmmoStat and objInfinity, to switch between them.
  Object& infinity = ui::MakeElement(detail, "Infinity").Place({0.5f, 0}, {0, 80}, {600, 60}).object();
  At(Label(infinity, "Title", "弹药", 38, Palette::textDim).object(), {0, 0.5f}, {60, 0}, {120, 50});
  Art(infinity, "Icon", HudArt::Infinity(), {0, 0.5f}, {175, 0}, {80, 44});
  At(Label(infinity, "Text", "无限", 38).object(), {0, 0.5f}, {290, 0}, {140, 50});
  m.objInfinity = &infinity;
  homeui::PopIn(detail, U::kTweenGunDetail, {0.92f, 0.92f}, 0.2f);

  // The equipped marker, moved onto the equipped entry's picture.
  ui::Image& equip =
      ui::MakeImage(detail, "Equipped",
                    ui::Picture::Of(ui::Shape::Rounded(Palette::buttonGreen, 18).Outlined(Palette::ink, 4)));
  // Once moved onto a gun entry it covers part of that entry's button and has to let the click
  // through.
  equip.raycastTarget = false;
  At(equip.object(), {0.5f, 0.5f}, {0, 0}, {120, 46});
  At(Label(equip.object(), "Text", "已装备", 28).object(), {0.5f, 0.5f}, {0, 0}, {120, 40});
  equip.object().SetActive(false);
  m.imgEquip = &equip.object();
}

// Builds two columns in the same place: the upgrade rows, and the panel with the price for
// unlocking a gun early. The first starts visible and the second hidden.
void BuildGunRows(Object& panel, U& m, UpgradeManager& upgrades, WarningManager& badges) {
  Object& rows = Column(panel, "Upgrades", true);
  TrackRow(rows, "DamageRow", "伤害升级", "UpgradeDamage", UpgradeTracks::kMaxGunSteps, 0,
           upgrades.damageView, badges.warningBtnUpgradeDamageGun, [&upgrades] { upgrades.UpgradeGun(); });
  // The ammo row is kept, unlike the damage row, so that the manager can show or hide it on its
  // own.
  m.objAmmoUpgrade =
      &TrackRow(rows, "AmmoRow", "弹药升级", "UpgradeAmmo", UpgradeTracks::kMaxGunSteps, -270,
                upgrades.ammoView, badges.warningBtnUpgradeAmmoGun, [&upgrades] { upgrades.UpgradeAmmo(); });
  ui::Button& plus =
      LabelledButton(rows, "GunPlus", HudArt::DialogButton(Palette::buttonBlue), "进化武器", 40);
  At(plus.object(), {0.5f, 0}, {0, 60}, {320, 100});
  plus.onClick.AddListener([&m] { m.EvolutionGun(); });
  // The upgrade column itself: panelUnlock is the counterpart of panelLock below, not a panel for
  // unlocking.
  m.panelUnlock = &rows;

  Object& lock = Column(panel, "LockPanel", true);
  ui::RectOf(ui::MakeImage(lock, "Back", Frame()).object()).Stretch();
  Art(lock, "Padlock", HomeArt::Lock(), {0.5f, 1}, {0, -150}, {150, 170});
  // Left empty here; the manager has the pointer through which the text about the selected gun is
  // set.
  m.textLockGun = &Label(lock, "How", "", 44);
  At(m.textLockGun->object(), {0.5f, 1}, {0, -300}, {660, 70});
  At(Label(lock, "Or", "或者提前解锁", 36, Palette::textDim).object(), {0.5f, 1}, {0, -380}, {660, 56});
  ui::Button& unlock = PriceButton(lock, "UnlockGun", m.textPriceUnlockGun);
  At(unlock.object(), {0.5f, 1}, {0, -480}, {300, 120});
  unlock.onClick.AddListener([&m] { m.EarlyUnlockGun(); });
  lock.SetActive(false);
  m.panelLock = &lock;
}

void BuildUnlockDialog(Object& inventory, U& m) {
  // Created before the dialog, so that it is drawn beneath it, and stretched over the inventory to
  // dim what lies behind.
  ui::Image& fade = ui::MakeImage(inventory, "Fade", {}, Palette::ink.WithAlpha(0.62f));
  ui::RectOf(fade.object()).Stretch();
  fade.object().SetActive(false);
  m.fade = &fade.object();
  Object& dialog =
      ui::MakeElement(inventory, "DialogUnlockGun").Place({0.5f, 0.5f}, {0, 0}, {820, 460}).object();
  homeui::PanelBack(dialog);
  At(Label(dialog, "Question", "提前解锁这把武器？", 50).object(), {0.5f, 1}, {0, -90}, {720, 80});
  Object& price = ui::MakeElement(dialog, "Price").Place({0.5f, 0.5f}, {0, 10}, {300, 80}).object();
  Art(price, "Coin", HudArt::Coin(), {0, 0.5f}, {50, 0}, {64, 64});
  m.textPriceDialogUnlock = &Label(price, "Value", "0", 56, Palette::textGold);
  At(m.textPriceDialogUnlock->object(), {0.5f, 0.5f}, {36, 0}, {200, 70});
  ui::Button& ok = LabelledButton(dialog, "UnlockOk", HudArt::DialogButton(Palette::buttonGreen), "确定", 46);
  At(ok.object(), {0.5f, 0}, {-170, 90}, {260, 100});
  // The buttons only report the choice; the manager's OkUnlockGun and NoUnlockGun act on it. The
  // back key and the closing of the screen also go through NoUnlockGun.
  ok.onClick.AddListener([&m] { m.OkUnlockGun(); });
  ui::Button& no =
      LabelledButton(dialog, "UnlockCancel", HudArt::DialogButton(Palette::buttonGrey), "取消", 46);
  At(no.object(), {0.5f, 0}, {170, 90}, {260, 100});
  no.onClick.AddListener([&m] { m.NoUnlockGun(); });
  homeui::PopIn(dialog, U::kTweenUnlock);
  dialog.SetActive(false);
  m.dialogUnlockGun = &dialog;
}

void BuildGuns(Object& inventory, U& m, UpgradeManager& upgrades, WarningManager& badges,
               engine::Runtime& rt) {
  Object& panel = Content(inventory, "PanelGun");
  // Has to be set before the lists are built, since BuildGunList gives this picture to each entry.
  m.sprButtonGun = HomeArt::Slot(false);
  m.sprButtonGunSelected = HomeArt::Slot(true);
  using WM = WarningManager;
  // The first number is the slot in arrGuns, which does not follow the order on screen: the
  // primary list uses 0, 1 and 4, the special list 2, 3 and 5, so each slot from 0 to 5 gets
  // exactly one entry.
  const EntryLook primary[] = {{0, "GunM", 1, &WM::warningUpgradeGunM},
                               {1, "GunH", 9, &WM::warningUpgradeGunH},
                               {4, "GunL", 7, &WM::warningUpgradeGunL}};
  const EntryLook special[] = {{2, "GunS", 2, &WM::warningUpgradeGunS},
                               {3, "GunF", 4, &WM::warningUpgradeGunF},
                               {5, "GunC", 6, &WM::warningUpgradeGunC}};
  BuildGunList(panel, m, badges, "ListPrimary", primary, m.listPrimary);
  BuildGunList(panel, m, badges, "ListSpecial", special, m.listSpecial);
  BuildGunDetail(panel, m, rt);
  BuildGunRows(panel, m, upgrades, badges);
  homeui::PopIn(panel, U::kTweenGun, {0.96f, 0.96f}, 0.2f);
  m.panelGun = &panel;
}

// ---- characters ----

void BuildCharacters(Object& inventory, U& m, UpgradeManager& upgrades, WarningManager& badges,
                     engine::Runtime& rt) {
  Object& panel = Content(inventory, "PanelCharacter");
  Object& list = Column(panel, "ListCharacter", false);

  Object& stage =
      Inset(ui::MakeElement(panel, "CharacterDetail").object(), kListWidth + 30, 0, kRowsWidth + 30, 0);
  ui::RectOf(ui::MakeImage(stage, "Back", Frame()).object()).Stretch();
  m.textCharacterName = &Label(stage, "Name", "Meii", 60, Palette::textGold);
  At(m.textCharacterName->object(), {0.5f, 1}, {0, -60}, {400, 80});
  m.imgSkill =
      &Art(stage, "Skill", HudArt::SkillButton(1, HudArt::State::Normal), {1, 1}, {-80, -80}, {110, 110});
  At(Label(stage, "SkillWord", "技能", 28, Palette::textDim).object(), {1, 1}, {-80, -150}, {110, 36});
  Object& figureBox =
      ui::MakeElement(stage, "Figure").Place({0.5f, 0}, {0, 180}, {420, 440}, {0.5f, 0}).object();
  // The cache may be absent. The figures are then created with a null skeleton, so
  // skeletonCharInGame is still set for each character.
  auto* cache = rt.Service<engine::SkeletonCache>();

  struct Look {
    const char* button;
    const char* name;
    const char* skeleton;
    engine::Object* WarningManager::*badge;
  };
  const Look looks[] = {
      {"CharacterMeii", "Meii", "meii", &WarningManager::warningUpgradeCharacterMeii},
      {"CharacterGordon", "Gordon", "gordon", &WarningManager::warningUpgradeCharacterGordon},
      {"CharacterSia", "Sia", "sia", nullptr}};
  for (int i = 0; i < 3; ++i) {
    U::Character& c = m.characters[i];
    // Characters count from 1 while the array counts from 0; the skill picture, the avatar and the
    // id given to SelectCharacter use the same i + 1.
    c.characterID = static_cast<U::Character::CharID>(i + 1);
    c.characterName = looks[i].name;
    c.sprSkill = HudArt::SkillButton(i + 1, HudArt::State::Normal);
    ui::Button& b = ui::MakeButton(list, looks[i].button, HomeArt::Slot(false));
    At(b.object(), {0.5f, 1}, {0, -kEntrySize.y / 2 - 230.0f * i}, kEntrySize);
    c.imgIconCharacter = &Art(b.object(), "Icon", HudArt::Avatar(i + 1), {0, 0.5f}, {100, 0}, {140, 140});
    c.imgIconCharacter->color = m.invisibleColor2;
    At(Label(b.object(), "Name", c.characterName, 36).object(), {1, 0.5f}, {-80, 0}, {150, 50});
    const int id = i + 1;
    b.onClick.AddListener([&m, id] { m.SelectCharacter(id); });
    // The third character has no badge field in the table, so no badge is made for it.
    if (looks[i].badge) badges.*(looks[i].badge) = &WarningManager::CreateBadge(b.object());

    // The three portraits share one spot, as do the three figures in their box, so they all start
    // hidden and just the selected character's should be switched on.
    c.skeletonCharArt = &Art(stage, "Portrait" + std::string(looks[i].name), HudArt::Avatar(i + 1), {0, 1},
                             {90, -90}, {120, 120});
    c.skeletonCharArt->object().SetActive(false);
    Object& figure = ui::MakeElement(figureBox, std::string("Figure") + looks[i].name).Stretch().object();
    auto& graphic =
        figure.AddComponent<engine::SkeletonGraphic>(cache ? cache->Get(looks[i].skeleton) : nullptr);
    graphic.unitsTall = 2.3f;
    c.skeletonCharInGame = &graphic;
    figure.SetActive(false);
  }

  ui::Button& equip =
      LabelledButton(stage, "EquipCharacter", HudArt::DialogButton(Palette::buttonGreen), "装备", 46);
  At(equip.object(), {0.5f, 0}, {0, 90}, {300, 104});
  equip.onClick.AddListener([&m] { m.EquipCharacter(); });
  m.btnEquipCharacter = &equip.object();
  // Covers the same 300 by 104 area as the equip button. Neither is hidden here; the manager has
  // pointers to both and chooses which one shows.
  ui::Image& equipped =
      Art(stage, "Equipped", ui::Picture::Of(ui::Shape::Rounded(Palette::ink.WithAlpha(0.5f), 30)), {0.5f, 0},
          {0, 90}, {300, 104});
  At(Label(equipped.object(), "Text", "已装备", 44, Palette::health).object(), {0.5f, 0.5f}, {0, 0},
     {280, 70});
  m.objCharacterEquipped = &equipped.object();
  homeui::PopIn(stage, U::kTweenCharacter, {0.92f, 0.92f}, 0.2f);

  Object& rows = Column(panel, "Upgrades", true);
  // Health has as many steps as a gun track, while the skill row below has its own limit, so the
  // two rows can differ in their number of dots.
  TrackRow(rows, "HPRow", "生命升级", "UpgradeHP", UpgradeTracks::kMaxGunSteps, 0, upgrades.hpView,
           badges.warningBtnUpgradeHP, [&upgrades] { upgrades.UpgradeHPCharacter(); });
  TrackRow(rows, "SkillRow", "技能升级", "UpgradeSkill", UpgradeTracks::kMaxSkillSteps, -270,
           upgrades.skillView, badges.warningBtnUpgradeSkill,
           [&upgrades] { upgrades.UpgradeSkillCharacter(); });
  homeui::PopIn(rows, U::kTweenCharacterDetail, {0.92f, 0.92f}, 0.2f);
  m.panelCharacter = &panel;
}

// This tab has no items yet: it shows an emblem and a line of text, and the manager needs only the
// panel to switch it on and off.
void BuildItems(Object& inventory, U& m) {
  Object& panel = Content(inventory, "PanelItem");
  ui::RectOf(ui::MakeImage(panel, "Back", Frame()).object()).Stretch();
  Art(panel, "Emblem", HomeArt::ComingSoon(), {0.5f, 0.5f}, {0, 60}, {240, 240});
  At(Label(panel, "Soon", U::kComingSoon, 56).object(), {0.5f, 0.5f}, {0, -140}, {1200, 80});
  homeui::PopIn(panel, U::kTweenItem, {0.9f, 0.9f});
  m.panelItem = &panel;
}

// The home screen's opening, item jumps, closing and back key.
void Listen(H& home, U& m) {
  // The callback is called for any screen, so other screens are turned away first.
  home.onScreenOpened.push_back([&home, &m](H::SCREEN screen) {
    if (screen != H::SCREEN::Inventory) return;
    // A non-zero item asks for one entry. The current tab decides what the number means: on tab 3
    // an item of 2 goes to SelectCharacter, on another tab to SelectGun. The early return then
    // skips OpenInventory, which is for opening on a whole tab.
    if (const int item = home.inventoryItem(); item != 0) {
      if (m.currentTabID == 3)
        m.SelectCharacter(item);
      else
        m.SelectGun(item);
      return;
    }
    // The upgrade manager may not exist, hence the check. The character warnings are brought up to
    // date before the panel opens.
    if (UpgradeManager::current) UpgradeManager::current->CheckWarningCharacter();
    m.OpenInventory(home.inventoryTab());
  });
  home.onScreenClosed.push_back([&m](H::SCREEN screen) {
    if (screen != H::SCREEN::Inventory) return;
    // An open dialog is cancelled before the panels are hidden, so it is not still up when the
    // inventory opens again.
    if (m.isShowDialogUnlockGun) m.NoUnlockGun();
    m.HidePanelItemInventory();
    // Tab ids run from 1 to 4, so 0 means that no tab is open.
    m.currentTabID = 0;
  });
  // The back key and button close the unlock dialog first, then the inventory.
  home.onBack.push_back([&m](H::SCREEN screen) {
    // False leaves the back press to the home screen; true, after the dialog has been cancelled,
    // says that it has been dealt with.
    if (screen != H::SCREEN::Inventory || !m.isShowDialogUnlockGun) return false;
    m.NoUnlockGun();
    return true;
  });
}

}  // namespace

engine::Object& InventoryPanel::Build(Object& safe, Object& director, H& home, UpgradeManager& upgrades,
                                      WarningManager& badges) {
  // The manager comes first, because the builders below store their widgets in it. It sits on the
  // director and not on the inventory, which is switched off at the end.
  U& m = director.AddComponent<U>();
  engine::Runtime& rt = director.scene().runtime();
  Object& inventory = ui::MakeElement(safe, "Inventory").object();
  // Leaves 130 units free at the top and 20 on the other sides.
  Inset(inventory, 20, 20, 20, 130);
  ui::RectOf(ui::MakeImage(
                 inventory, "Back",
                 ui::Picture::Of(
                     ui::Shape::Rounded(Palette::panel.WithAlpha(1), 36).Outlined(Palette::panelBorder, 6)))
                 .object())
      .Stretch();
  BuildTabs(inventory, m, badges);
  BuildGuns(inventory, m, upgrades, badges, rt);
  BuildCharacters(inventory, m, upgrades, badges, rt);
  BuildItems(inventory, m);
  // Built last, so that the fade and the dialog lie over the tabs and panels.
  BuildUnlockDialog(inventory, m);
  // Takes the home screen's own closing time, so the two stay in step if it changes.
  homeui::PopIn(inventory, U::kTweenAll, {0.9f, 0.9f}, H::kPanelCloseSeconds);
  // Hidden until the home screen opens it.
  inventory.SetActive(false);
  Listen(home, m);
  return inventory;
}

}  // namespace game
