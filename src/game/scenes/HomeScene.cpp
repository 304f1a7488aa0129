/*
 * Assembles the home screen: a camera that starts covered, a director object carrying the
 * managers, and a canvas with the backdrop, the safe-area screens, the fade and an overlay for
 * dialogs. The managers are added first, because the builders bind buttons to them by reference
 * and write the widgets they make into HomeScreenManager's fields. A click then goes through a
 * captured reference into a manager, which answers through those fields. Siblings are made from
 * back to front, so the order of the build calls also decides what covers what.
 */
#include "game/scenes/HomeScene.h"

#include <string>

#include "engine/camera/ScreenTransition.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Group.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HomeArt.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/gifts/GiftPanels.h"
#include "game/home/ControlLayoutEditor.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/HomeUi.h"
#include "game/home/LevelManager.h"
#include "game/home/LoadoutManager.h"
#include "game/home/LoadoutPanel.h"
#include "game/home/MusicManager.h"
#include "game/home/PopupManager.h"
#include "game/home/RemapPanel.h"
#include "game/home/Setting.h"
#include "game/home/SoundManager.h"
#include "game/missions/MissionBook.h"
#include "game/missions/MissionPanels.h"
#include "game/rewards/WarningManager.h"
#include "game/scenes/HomePopups.h"
#include "game/scenes/SceneList.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPanel.h"
#include "game/upgrades/InventoryPanel.h"
#include "game/upgrades/UpgradeManager.h"
#include "game/upgrades/UpgradeUIManager.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Inset;
using homeui::Label;
using homeui::LabelledButton;
using H = HomeScreenManager;

// Heights of the bars along the top and the bottom of the safe area.
constexpr float kTopBar = 130;
// Only the map is inset by this height, since the shop and the wheel reach down over the bottom
// bar. The top bar's height insets all three, which keeps the back button and the counters clear
// of them.
constexpr float kBottomBar = 200;
constexpr float kMargin = 20;
// Real seconds of the home view's entry.
constexpr float kHomeEntrySeconds = 0.45f;

// For pictures that lie on or near clickable things: with raycasts off they cannot take a press or
// a drag meant for what is under them.
ui::Image& Art(Object& parent, const std::string& name, ui::Picture picture) {
  ui::Image& image = ui::MakeImage(parent, name, std::move(picture));
  image.raycastTarget = false;
  return image;
}

ui::Button& RoundButton(Object& parent, const std::string& name, ui::Picture picture) {
  ui::Button& button = ui::MakeButton(parent, name, std::move(picture));
  // Clicks count only where the picture is at least half opaque, so the corners outside a round
  // button stay dead.
  button.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  return button;
}

// ---- top bar ----

ui::Text& Counter(Object& bar, const char* name, ui::Picture icon, float right, std::function<void()> plus) {
  // Anchor and pivot are both at the right end, so `right` is the distance from the bar's right
  // end to the pill's right edge. The gems use 0 and the coins 320; at a width of 300 that leaves
  // 20 between the two.
  Object& pill = ui::MakeElement(bar, name).Place({1, 0.5f}, {-right, 0}, {300, 90}, {1, 0.5f}).object();
  ui::RectOf(Art(pill, "Back", HomeArt::CounterPill()).object()).Stretch();
  At(Art(pill, "Icon", std::move(icon)).object(), {0, 0.5f}, {48, 0}, {70, 70});
  ui::Text& value = Label(pill, "Value", "0", 48);
  At(value.object(), {0.5f, 0.5f}, {0, 0}, {150, 70});
  ui::Button& add = RoundButton(pill, "Add", HomeArt::PlusButton());
  At(add.object(), {1, 0.5f}, {-44, 0}, {72, 72});
  add.onClick.AddListener(std::move(plus));
  return value;
}

void BuildTopBar(Object& safe, H& home) {
  Object& bar = ui::MakeElement(safe, "TopBar").Place({0.5f, 1}, {0, -kTopBar / 2}, {0, kTopBar}).object();
  ui::RectTransform& r = ui::RectOf(bar);
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  // With the anchors spread over the parent's width, x is a difference and no longer a width: -40
  // leaves a margin of 20 on either side. It is set after the anchors because Place gave the bar a
  // single anchor point and a width of 0.
  r.sizeDelta = {-2 * kMargin, kTopBar};

  ui::Button& setting = RoundButton(bar, "Settings", HomeArt::MenuButton(5));
  At(setting.object(), {0, 0.5f}, {60, 0}, {100, 100});
  setting.onClick.AddListener([&home] { home.ShowDialogSetting(); });

  ui::Button& back = RoundButton(bar, "Back", HomeArt::BackButton());
  At(back.object(), {0, 0.5f}, {180, 0}, {100, 100});
  back.onClick.AddListener([&home] { home.HideDialog(); });
  // The back button, the title and the More button all start hidden. The manager is given their
  // objects, not just the components, so that it can switch them on and off.
  back.object().SetActive(false);
  home.btnBack = &back.object();
  ui::Image& title = Art(bar, "Title", HudArt::Banner(Palette::buttonBlue));
  At(title.object(), {0, 0.5f}, {490, 0}, {480, 100});
  home.textTitle = &Label(title.object(), "Text", "", 56);
  ui::RectOf(home.textTitle->object()).Stretch();
  title.object().SetActive(false);
  home.objTitle = &title.object();

  ui::Button& more = LabelledButton(bar, "More", HudArt::DialogButton(Palette::buttonBlue), "更多游戏", 32);
  At(more.object(), {0, 0.5f}, {860, 0}, {200, 80});
  more.onClick.AddListener([&home] { home.OnClickMore(); });
  more.object().SetActive(false);
  home.BtnMore = &more.object();

  home.textGem = &Counter(bar, "Gems", HudArt::Gem(), 0, [&home] { home.OpenShopGem(); });
  home.textCoin = &Counter(bar, "Coins", HudArt::Coin(), 320, [&home] { home.OpenShopCoin(); });
}

// ---- map ----

struct WorldInfo {
  const char* title;
};
// Indexed by world - 1, so it needs an entry for each page that BuildMap makes.
constexpr WorldInfo kWorlds[] = {{"世界 1 · 丛林"}, {"世界 2 · 沙漠"}, {"世界 3 · 洞穴"}};

LevelManager& BuildMapPage(ui::ScrollSnap& scroll, H& home, int world) {
  Object& page = ui::MakePage(scroll, "World" + std::to_string(world)).object();
  LevelManager& map = page.AddComponent<LevelManager>();
  // Set before LevelAt is asked below: that call passes only the place on the page, so the world
  // has to come from the map itself.
  map.mapIndex = world;
  // The second argument picks the look of the page: 1, 2 and 3 for the active, hard and hell
  // pictures, 0 for the disabled one.
  map.sprMapActive = HomeArt::MapPage(world, 1);
  map.sprMapHard = HomeArt::MapPage(world, 2);
  map.sprMapHell = HomeArt::MapPage(world, 3);
  map.sprMapDisable = HomeArt::MapPage(world, 0);
  map.sprBtnSelectLevelActive = HomeArt::LevelButton(true);
  map.sprBtnSelectLevelDisable = HomeArt::LevelButton(false);
  map.sprBtnSelectLevelBossActive = HomeArt::BossButton(true);
  map.sprBtnSelectLevelBossDisable = HomeArt::BossButton(false);

  ui::Image& image = Art(page, "Map", map.sprMapActive);
  At(image.object(), {0.5f, 0.5f}, {0, 0}, {1560, 700});
  map.imgMap = &image;
  // Everything below is parented to the map picture and anchored by fractions of it, so it keeps
  // its spot on the drawing. The first decoration, at 0.22 and 0.78 of 1560 by 700, stands about
  // 343 from the left and 546 from the bottom.
  Object& m = image.object();
  // Decorations stand between the buttons.
  const Vec2 decorAt[] = {{0.22f, 0.78f}, {0.6f, 0.16f}, {0.8f, 0.8f}};
  for (Vec2 at : decorAt) {
    ui::Image& decor = Art(m, "Decor", HomeArt::Decor(world));
    At(decor.object(), at, {0, 0}, {110, 130});
    map.decors.push_back(&decor.object());
  }
  Object* buttons[5] = {};
  // Places count from 1 and the fifth is the boss; the array below counts from 0, hence place - 1.
  for (int place = 1; place <= 5; ++place) {
    const bool boss = place == 5;
    const int level = map.LevelAt(place);
    ui::Button& b = RoundButton(m, "Level" + std::to_string(level),
                                boss ? map.sprBtnSelectLevelBossActive : map.sprBtnSelectLevelActive);
    b.transition = ui::Button::Transition::ColorTint;
    At(b.object(), HomeArt::ButtonSpot(place), {0, 0}, boss ? Vec2{190, 190} : Vec2{150, 150});
    // Drops the first six characters of the level's name and keeps the number. substr throws if a
    // name is shorter than that, so the names must keep a prefix of exactly this length.
    std::string label = SceneList::LevelName(level).substr(6);  // "1-5"
    // The boss number sits higher than the others to leave room for the word BOSS at the button's
    // foot.
    At(Label(b.object(), "Number", label, boss ? 50.0f : 46.0f).object(), {0.5f, 0.5f},
       {0, boss ? 20.0f : 6.0f}, {160, 70});
    if (boss)
      At(Label(b.object(), "Boss", "BOSS", 30, Palette::textGold).object(), {0.5f, 0}, {0, -10}, {160, 40});
    // `level` is copied because the click comes long after the loop has ended; `map` can be a
    // reference, as it lives on the page that holds the button.
    b.onClick.AddListener([&map, level] { map.SelectLevel(level); });
    buttons[place - 1] = &b.object();
  }
  // The map keeps its buttons in five separate fields, so they are collected by place first and
  // handed over in order.
  map.btn1 = buttons[0];
  map.btn2 = buttons[1];
  map.btn3 = buttons[2];
  map.btn4 = buttons[3];
  map.btn5 = buttons[4];

  At(Label(m, "World", kWorlds[world - 1].title, 52, Palette::textGold).object(), {0, 1}, {260, -50},
     {460, 70});
  ui::Image& badge = Art(m, "Bonus", HomeArt::BonusBadge());
  At(badge.object(), {1, 1}, {-130, -54}, {200, 80});
  ui::Text& bonus = Label(badge.object(), "Text", "x1.2", 40, Palette::textGold);
  At(bonus.object(), {0.5f, 0.5f}, {30, 0}, {120, 60});
  badge.object().SetActive(false);
  // The two lists run in parallel, one entry per page. BuildMap makes the pages in world order, so
  // index 0 is world 1; a page that skipped either push would shift the later worlds.
  home.objBonusCoinModeLevel.push_back(&badge.object());
  home.textBonusCoinModeLevel.push_back(&bonus);

  // Over a locked page: the lock and what opens it.
  Object& lock = ui::MakeElement(m, "Lock").Stretch().object();
  // The lock is the last child of the picture and so covers the buttons. Its shade is made by Art
  // and takes no raycasts, which leaves a swipe across a locked page working.
  ui::RectOf(
      Art(lock, "Shade", ui::Picture::Of(ui::Shape::Rounded(Palette::ink.WithAlpha(0.45f), 40))).object())
      .Stretch();
  At(Art(lock, "Padlock", HomeArt::Lock()).object(), {0.5f, 0.5f}, {0, 40}, {170, 190});
  At(Label(lock, "Hint", "通关上一世界后解锁", 46).object(), {0.5f, 0.5f}, {0, -110}, {700, 70});
  lock.SetActive(false);
  map.objLock = &lock;
  return map;
}

void BuildMap(Object& view, H& home) {
  Object& area = ui::MakeElement(view, "Map").object();
  // The insets go left, bottom, right, top, so the map fills what the two bars leave free.
  Inset(area, kMargin, kBottomBar, kMargin, kTopBar);
  ui::ScrollSnap& scroll = ui::MakeScrollSnap(area, "HSS");
  ui::RectOf(scroll.object()).Stretch();
  for (int world = 1; world <= 3; ++world) home.levelManager[world - 1] = &BuildMapPage(scroll, home, world);
  // Called once all three pages exist, since MakePage is given no position and the layout depends
  // on how many there are.
  scroll.LayoutPages();
  home.HSS = &scroll;
  // Arrows for a mouse (and a finger that prefers to tap).
  for (int dx : {-1, 1}) {
    // The arrows belong to the area, not to the scroll, so they stay at its edges while the pages
    // move. `dx` is copied into the handler for use after the loop.
    ui::Button& arrow = RoundButton(area, dx < 0 ? "PagePrevious" : "PageNext", HomeArt::PageArrow(dx));
    At(arrow.object(), {dx < 0 ? 0.0f : 1.0f, 0.5f}, {dx < 0 ? 50.0f : -50.0f, 0}, {90, 90});
    arrow.onClick.AddListener([&scroll, dx] { dx < 0 ? scroll.PreviousPage() : scroll.NextPage(); });
  }
}

// ---- bottom bar ----

void BuildBottomBar(Object& view, H& home, WarningManager& badges) {
  Object& bar = ui::MakeElement(view, "BottomBar").object();
  ui::RectTransform& r = ui::RectOf(bar);
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0};
  // With the pivot on the lower edge and the position at zero, the bar rests on the bottom of the
  // safe area. Its width is a difference from the parent's, as in the top bar.
  r.pivot = {0.5f, 0};
  r.sizeDelta = {-2 * kMargin, kBottomBar};
  r.SetAnchoredPosition({0, 0});

  // Each row names the method to call and the field that receives the button's picture, both as
  // member pointers, so one loop can wire all three modes.
  struct Mode {
    const char* name;
    const char* label;
    void (H::*select)();
    ui::Image* H::*image;
  };
  const Mode modes[] = {{"Normal", "普通", &H::SetNormalLevel, &H::imgBtnNormal},
                        {"Hard", "困难", &H::SetHardLevel, &H::imgBtnHard},
                        {"Hell", "地狱", &H::SetHellLevel, &H::imgBtnHell}};
  for (int i = 0; i < 3; ++i) {
    ui::Button& b = LabelledButton(bar, modes[i].name, HomeArt::ModeButton(i + 1), modes[i].label, 46);
    // A transition of the button's own would overwrite the tint that marks the selected mode.
    b.transition = ui::Button::Transition::None;  // the selected mode shows by its tint
    At(b.object(), {0, 0.5f}, {110.0f + 215.0f * i, 0}, {200, 104});
    // Copied out of the table, which is a local array and is gone by the time of the first click.
    auto select = modes[i].select;
    b.onClick.AddListener([&home, select] { (home.*select)(); });
    home.*(modes[i].image) = b.targetGraphic;
  }

  struct Menu {
    const char* name;
    const char* label;
    int icon;
    std::function<void()> open;
  };
  const Menu menus[] = {{"Shop", "商城", 0, [&home] { home.ShowDialogShop(); }},
                        {"Inventory", "背包", 1, [&home] { home.ShowDialogInventory(); }},
                        {"Missions", "任务", 2, [&home] { home.ShowButtonBack("每日任务"); }},
                        {"Wheel", "轮盘", 3, [&home] { home.ShowLuckyWheel(); }},
                        {"TryRoom", "试玩", 4, [&home] { home.LoadTryRoom(); }}};
  for (int i = 0; i < 5; ++i) {
    ui::Button& b = RoundButton(bar, menus[i].name, HomeArt::MenuButton(menus[i].icon));
    // A step of 142 with buttons 120 wide leaves 22 between them: the first stands at 740, the
    // last at 1308. They are raised by 22 to make room for the labels below.
    At(b.object(), {0, 0.5f}, {740.0f + 142.0f * i, 22}, {120, 120});
    At(Label(b.object(), "Label", menus[i].label, 32).object(), {0.5f, 0}, {0, -26}, {150, 40});
    b.onClick.AddListener(menus[i].open);
    // Compared as a string, since comparing the bare pointers would compare addresses and not the
    // text. Only this button gets a badge, and the warning manager keeps the pointer to it.
    if (std::string(menus[i].name) == "Inventory")
      badges.warningInventory = &WarningManager::CreateBadge(b.object());
  }

  ui::Button& play = LabelledButton(bar, "Play", HomeArt::PlayButton(), "开始", 72);
  // Anchored to the right end, so on a wider screen it moves outwards while the modes and menus
  // keep their distance from the left.
  At(play.object(), {1, 0.5f}, {-180, 0}, {340, 150});
  play.onClick.AddListener([&home] { home.Play(); });
}

// ---- sub-screens ----

void BuildSubScreens(Object& safe, H& home) {
  Object& shop = ui::MakeElement(safe, "Shop").object();
  Inset(shop, kMargin, kMargin, kMargin, kTopBar);
  // The time comes from the manager's own constant, so the panel's tween and the manager cannot
  // drift apart when it is changed.
  homeui::PopIn(shop, "SHOP", {0.9f, 0.9f}, H::kPanelCloseSeconds);
  ShopPanel::Build(shop, home);
  shop.SetActive(false);
  home.shop = &shop;
  Object& wheel = ui::MakeElement(safe, "LuckyWheel").object();
  Inset(wheel, kMargin, kMargin, kMargin, kTopBar);
  GiftPanels::BuildLuckyWheel(wheel);
  home.luckyWheel = &wheel;
}

// ---- settings with clearing the data ----

void BuildSetting(Object& overlay, H& home) {
  Setting& setting = Setting::Build(overlay);
  home.dialogSetting = &setting.object();
  if (setting.btnClose) setting.btnClose->onClick.AddListener([&home] { home.HideDialogSetting(); });
  Object& dialog = setting.object();
  ui::Button& clear =
      LabelledButton(dialog, "ClearData", HudArt::DialogButton(Palette::danger), "清除数据", 38);
  // The lower row holds three buttons at -310, 0 and 310. With widths of 280, 300 and 280 the gaps
  // are 20, so widening one means moving its neighbours.
  At(clear.object(), {0.5f, 0}, {0, 70}, {300, 84});

  // The touch-control layout editor opens over the dialog and comes back to it.
  ControlLayoutEditor& editor = ControlLayoutEditor::Build(overlay);
  ui::Button& layout =
      LabelledButton(dialog, "EditControls", HudArt::DialogButton(Palette::buttonBlue), "按键布局", 38);
  At(layout.object(), {0.5f, 0}, {-310, 70}, {280, 84});
  layout.onClick.AddListener([&editor] { editor.Open(); });
  // The key and pad settings, over the dialog as well.
  RemapPanel& remap = RemapPanel::Build(overlay);
  ui::Button& keys =
      LabelledButton(dialog, "EditKeys", HudArt::DialogButton(Palette::buttonBlue), "按键设置", 38);
  At(keys.object(), {0.5f, 0}, {310, 70}, {280, 84});
  keys.onClick.AddListener([&remap] { remap.Open(); });
  // Returns true when the back press has been used up and the dialog should stay. The key settings
  // are asked first, then the layout editor, which is cancelled if open; false leaves the press to
  // the dialog. Both panels are captured by reference and must live as long as the setting.
  setting.backFirst = [&editor, &remap] {
    if (remap.Back()) return true;
    if (!editor.isOpen()) return false;
    editor.Cancel();
    return true;
  };

  // Clearing asks first: every coin, level and gun would be gone.
  Object& ask = ui::MakeElement(dialog, "ConfirmClearData").Stretch().object();
  homeui::PanelBack(ask, "Back");
  At(Label(ask, "Question", "清除所有进度？\n金币、关卡和武器都将重置。", 44).object(), {0.5f, 1}, {0, -170},
     {820, 200});
  ui::Button& yes = LabelledButton(ask, "Yes", HudArt::DialogButton(Palette::danger), "清除", 44);
  At(yes.object(), {0.5f, 0}, {-170, 90}, {260, 100});
  ui::Button& no = LabelledButton(ask, "No", HudArt::DialogButton(Palette::buttonGreen), "取消", 44);
  At(no.object(), {0.5f, 0}, {170, 90}, {260, 100});
  ask.SetActive(false);
  clear.onClick.AddListener([&ask] { ask.SetActive(true); });
  no.onClick.AddListener([&ask] { ask.SetActive(false); });
  yes.onClick.AddListener([&home, &ask] {
    // The question is put away before the dialog closes, otherwise the dialog could open next time
    // with it still showing. The data is cleared last, once both are out of the way.
    ask.SetActive(false);
    home.HideDialogSetting();
    home.ClearData();
  });
}

// The home view comes in from a slight zoom, fading up; backwards it leaves.
void BuildEntry(Object& view) {
  ui::Group& group = view.AddComponent<ui::Group>();
  // The tween belongs to the scene and may still run after the view is gone. The handle is tested
  // before `group` is touched, because the group lives on the view and its reference would dangle.
  engine::ObjectRef ref = view.ref();
  // Stored under the name the manager plays it by. It runs on real time, so a stopped or slowed
  // game clock does not hold up the entry.
  view.scene()
      .tweens()
      .AddNamed(
          view, H::kHomeTween, kHomeEntrySeconds,
          [ref, &group](float t) {
            if (!ref) return;
            group.alpha = t;
            // The zoom shrinks from 1.06 at t = 0 through 1.03 at t = 0.5 to exactly 1 at the end,
            // while the alpha climbs from 0 to 1.
            float s = 1.06f - 0.06f * t;
            ref->transform().SetLocalScale({s, s});
          },
          engine::Ease::OutQuad)
      .SetRealTime();
}

}  // namespace

void HomeScene::Build(engine::SceneLoad& load) {
  engine::Scene& scene = load.scene();
  Object& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  auto& transition = camera.AddComponent<engine::ScreenTransition>();
  transition.style = engine::TransitionStyle::Fade;
  // The screen starts covered, so the scene is not seen while it is being put together; the
  // manager receives the transition below.
  transition.Cover();

  scene.Build("HomeScreenManager", nullptr, [&](Object& director) {
    director.AddComponent<MusicManager>();
    director.AddComponent<SoundManager>();
    H& home = director.AddComponent<H>();
    ShopManager& wallet = director.AddComponent<ShopManager>();
    home.transitionsFX = &transition;
    WarningManager& badges = director.AddComponent<WarningManager>();
    UpgradeManager& upgrades = director.AddComponent<UpgradeManager>();
    // The wallet was added before the upgrades, so the link between them is made here, once both
    // exist. They sit on the same object, which keeps the captured reference valid.
    wallet.checkWarningUpgrade = [&upgrades] { upgrades.RefreshBadges(); };
    // Coins spent in the inventory: the badges follow the wallet on leaving it.
    home.onScreenClosed.push_back([&upgrades](H::SCREEN screen) {
      if (screen == H::SCREEN::Inventory) upgrades.RefreshBadges();
    });

    ui::Canvas& canvas = ui::MakeCanvas(scene, "Home Canvas");
    Object& root = canvas.object();
    ui::RectOf(Art(root, "Backdrop", HomeArt::Backdrop()).object()).Stretch();

    Object& safe = ui::MakeElement(root, "Safe").Stretch().object();
    safe.AddComponent<ui::SafeArea>();
    Object& view = ui::MakeElement(safe, "HomeView").Stretch().object();
    BuildMap(view, home);
    // Runs before the inventory is built, because it fills in the inventory badge of `badges`,
    // which is passed on to that panel.
    BuildBottomBar(view, home, badges);
    BuildEntry(view);
    BuildSubScreens(safe, home);
    home.inventory = &InventoryPanel::Build(safe, director, home, upgrades, badges);
    // Gordon bought in the shop: the inventory's character list reads the unlocks again.
    wallet.refreshInventoryCharacters = [] {
      // Looked up at the time of the call, not captured, and tested because there may be no
      // inventory manager at that moment.
      if (UpgradeUIManager::current) UpgradeUIManager::current->SetUnlockCharacter();
    };
    ShopManager::ServeLoadout(LoadoutPanel::Build(safe));
    // Made after the sub-screens, so the back button and the counters lie above them.
    BuildTopBar(safe, home);

    // A child of the root, not of the safe area, so it darkens the screen right to its edges. It
    // is made without Art, which would turn its raycasts off.
    ui::Image& fade = ui::MakeImage(root, "Fade", {}, Palette::ink.WithAlpha(0.62f));
    ui::RectOf(fade.object()).Stretch();
    fade.object().SetActive(false);
    home.fade = &fade.object();
    // Comes after the fade, so dialogs and popups stay bright above it, and has a safe area of its
    // own because it is not inside `safe`.
    Object& overlay = ui::MakeElement(root, "Overlay").Stretch().object();
    overlay.AddComponent<ui::SafeArea>();
    BuildSetting(overlay, home);
    HomePopups::Build(overlay, fade.object());
    GiftPanels::Build({&view, &overlay, &fade.object(), &home});
    MissionBook::Build(scene);
    MissionPanels::Build(safe, overlay, fade.object(), home);
  });
}

}  // namespace game
