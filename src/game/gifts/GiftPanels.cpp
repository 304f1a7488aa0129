// The reward features on the home view and over it: the daily-gift calendar,
// the free gift's button and popup, the community panel, and their wiring.
#include "game/gifts/GiftPanels.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/PrizeWheel.h"
#include "game/base/CountText.h"
#include "game/gifts/CommunityManager.h"
#include "game/gifts/DailyGiftManager.h"
#include "game/gifts/DayObj.h"
#include "game/gifts/FreeGifManager.h"
#include "game/gifts/GiftArt.h"
#include "game/gifts/GiftPanelsParts.h"
#include "game/gifts/LuckyWheelManager.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/PopupManager.h"
#include "game/rewards/WarningManager.h"

namespace game {

namespace {

using namespace giftui;
using H = HomeScreenManager;

// Buttons hang below the view's top edge by this plus their own offset: the daily gift at -130 -
// 70 = -200, the free gift at -360. The 160 between them leaves 40 under a 120-high button for its
// label.
constexpr float kTopBar = 130;

// A round button of the home view with its label under it.
ui::Button& HomeButton(Object& view, const std::string& name, ui::Picture picture, const std::string& label,
                       Vec2 anchor, Vec2 position) {
  ui::Button& button = ui::MakeButton(view, name, std::move(picture));
  // Keeps the transparent corners around the round picture from taking presses meant for something
  // else.
  button.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  At(button.object(), anchor, position, {120, 120});
  // An empty label creates no object at all; the free gift uses this to put its time in the same
  // place.
  if (!label.empty()) At(Label(button.object(), "Label", label, 30).object(), {0.5f, 0}, {0, -20}, {170, 40});
  return button;
}

// ---- daily gift ----

struct Day {
  // A zero amount leaves that currency out of the drawn reward.
  int coin;
  int gem;
};
// Days 1 to 7; day 7 is Gordon, or these gems once he is owned.
constexpr Day kDays[] = {{500, 0}, {800, 0}, {1000, 5}, {1500, 0}, {2000, 10}, {3000, 0}, {0, 20}};

// The reward of `day` drawn in `parent`: its icons and amounts.
void DayReward(Object& parent, const Day& day, float size) {
  // Two amounts share the space as two lines around the middle. For day 3 at size 84 the coins sit
  // at y = 37.8, then 75.6 is taken off and the gems sit at -37.8. A single amount stays at y = 0.
  const bool both = day.coin > 0 && day.gem > 0;
  float y = both ? size * 0.45f : 0;
  if (day.coin > 0) {
    At(Art(parent, "Coin", HudArt::Coin()).object(), {0.5f, 0.5f}, {-size * 0.55f, y},
       {size * 0.6f, size * 0.6f});
    At(Label(parent, "Coins", std::to_string(day.coin), size * 0.42f, Palette::textGold).object(),
       {0.5f, 0.5f}, {size * 0.35f, y}, {size * 1.2f, size * 0.5f});
    y -= size * 0.9f;
  }
  if (day.gem > 0) {
    At(Art(parent, "Gem", HudArt::Gem()).object(), {0.5f, 0.5f}, {-size * 0.55f, y},
       {size * 0.6f, size * 0.6f});
    At(Label(parent, "Gems", std::to_string(day.gem), size * 0.42f, Palette::gem).object(), {0.5f, 0.5f},
       {size * 0.35f, y}, {size * 1.2f, size * 0.5f});
  }
}

// Builds one cell of the calendar and fills its DayObj with the amounts, the pictures and pointers
// to the parts whose look can change. `day` counts from 1 and must not pass 7, as it indexes kDays
// with day - 1; `x` is the cell's left edge in the row.
DayObj& DayCell(Object& row, int day, float x, float width) {
  const bool special = day == 7;
  Object& cell = ui::MakeElement(row, "Day" + std::to_string(day))
                     .Place({0, 0.5f}, {x + width / 2, 0}, {width, 300})
                     .object();
  DayObj& d = cell.AddComponent<DayObj>();
  d.day = day;
  d.coin = kDays[day - 1].coin;
  d.gem = kDays[day - 1].gem;
  d.stspecial = special;
  d.imgBgOn = GiftArt::DayCell(0);
  d.imgBgOff = GiftArt::DayCell(1);
  d.imgBgSp = GiftArt::DayCell(2);
  // Created before the back so that it lies behind it. Being 26 larger in both directions, it
  // shows as a rim of 13 around the cell.
  ui::Image& glow = Art(cell, "Today", GiftArt::TodayGlow());
  At(glow.object(), {0.5f, 0.5f}, {0, 0}, {width + 26, 326});
  glow.object().SetActive(false);
  d.todayEff = &glow.object();
  // Every cell starts with the open look, day 7 included; the other two pictures are only stored
  // on the DayObj here.
  d.imgBg = &Art(cell, "Back", d.imgBgOn);
  ui::RectOf(d.imgBg->object()).Stretch();
  At(Label(cell, "Title", "第" + std::to_string(day) + "天", 36).object(), {0.5f, 1}, {0, -28}, {width, 44});
  if (special) {
    // Day 7 has two possible gifts, so both pictures are stored and the image and text are kept
    // reachable. The cell starts out showing Gordon.
    d.giftGordon = HudArt::Avatar(2);
    d.gembox = GiftArt::GemBox();
    d.imgGift = &Art(cell, "Gift", d.giftGordon);
    At(d.imgGift->object(), {0.5f, 0.5f}, {0, -6}, {150, 150});
    d.textDay7 = &Label(cell, "Gift7", DayObj::kGordonName, 38, Palette::textGold);
    At(d.textDay7->object(), {0.5f, 0}, {0, 34}, {width, 48});
  } else {
    // The amounts of days 1 to 6 are fixed, so they are drawn once and no pointer to them is kept.
    Object& reward = ui::MakeElement(cell, "Reward").Place({0.5f, 0.5f}, {0, -16}, {width, 200}).object();
    DayReward(reward, kDays[day - 1], 84);
  }
  // Created last so that it covers the reward when shown.
  ui::Image& tick = Art(cell, "Received", GiftArt::Tick());
  At(tick.object(), {0.5f, 0.5f}, {0, -10}, {110, 110});
  tick.object().SetActive(false);
  d.tickReceived = &tick.object();
  return d;
}

// Fills two containers at the same place with one hidden view per day, fourteen in all. They
// differ in their title and in which manager fields receive them.
void BuildGiftViews(Object& panel, DailyGiftManager& m) {
  // The preview of the day on offer, and the gift shown while collecting it.
  Object& preview = ui::MakeElement(panel, "Preview").Place({0.5f, 0}, {-250, 115}, {700, 170}).object();
  Object& collecting =
      ui::MakeElement(panel, "Collecting").Place({0.5f, 0}, {-250, 115}, {700, 170}).object();
  collecting.SetActive(false);
  m.parentDayGiftDemo = &preview;
  m.parentGift = &collecting;
  // The seven cells must already be in m.dayObj, and day 7 must have its Gordon picture, which is
  // reused below.
  DayObj& seventh = *m.dayObj[6];
  for (int day = 1; day <= 7; ++day) {
    for (Object* parent : {&preview, &collecting}) {
      const bool collect = parent == &collecting;
      // The seven views of a container stretch over the same area, so they would cover each other
      // if more than one were active.
      Object& view = ui::MakeElement(*parent, "Day" + std::to_string(day)).Stretch().object();
      const std::string title = collect ? "获得奖励" : "今日礼物 · 第" + std::to_string(day) + "天";
      At(Label(view, "Title", title, 40, Palette::text).object(), {0, 0.5f}, {170, 0}, {340, 60});
      if (day == 7) {
        // The seventh DayObj also receives the image and text of both views, so a change of the
        // day-7 gift can reach all three places that draw it.
        ui::Image& gift = Art(view, "Gift", seventh.giftGordon);
        At(gift.object(), {0.5f, 0.5f}, {110, 0}, {150, 150});
        ui::Text& text = Label(view, "Text", DayObj::kGordonName, 44, Palette::textGold);
        At(text.object(), {0.5f, 0.5f}, {260, 0}, {200, 60});
        (collect ? seventh.imgGift7 : seventh.imgGiftDemo) = &gift;
        (collect ? seventh.textDay7Gift : seventh.textDay7Demo) = &text;
      } else {
        Object& reward = ui::MakeElement(view, "Reward").Place({0.5f, 0.5f}, {190, 0}, {300, 170}).object();
        DayReward(reward, kDays[day - 1], 96);
      }
      // Days are added in order, so day n is at index n - 1 in both lists. Showing one takes its
      // container as well as the view itself to be active.
      view.SetActive(false);
      (collect ? m.giftObj : m.dayGiftDemoObj).push_back(&view);
    }
  }
  // The collecting view swells in.
  homeui::PopIn(collecting, DailyGiftManager::kTweenEffDaily, {0.6f, 0.6f}, 0.35f);
}

// Builds the calendar inside a layer with a dimming image of its own, where the free gift's popup
// is given a shared one. The layer and the panel are hidden separately, so both must be activated
// for the calendar to appear.
void BuildDailyGiftPanel(Object& overlay, DailyGiftManager& m) {
  Object& layer = ui::MakeElement(overlay, "DailyGiftLayer").Stretch().object();
  // Comes before the panel so that it darkens what is behind the calendar and not the calendar
  // itself.
  ui::RectOf(ui::MakeImage(layer, "Dim", {}, Palette::ink.WithAlpha(0.62f)).object()).Stretch();
  Object& panel = Popup(layer, "DailyGiftPanel", "每日礼物", {1560, 720}, DailyGiftManager::kTweenDailyGift);
  At(Label(panel, "Hint", "每天 04:00 起可领取一次，连续登录奖励更多！", 36, Palette::textDim).object(),
     {0.5f, 1}, {0, -120}, {1400, 50});
  Object& row = ui::MakeElement(panel, "Days").Place({0.5f, 1}, {0, -320}, {1440, 300}).object();
  // Six cells and their gaps take 6 * 186 = 1116, where the wider day 7 begins; it ends at 1416,
  // inside the row's 1440. A wider cell or gap has to be checked against that.
  const float width = 168, gap = 18;
  for (int day = 1; day <= 7; ++day)
    m.dayObj.push_back(&DayCell(row, day, (width + gap) * (day - 1), day == 7 ? 300 : width));
  BuildGiftViews(panel, m);
  // The click handlers hold the manager by reference, so it has to outlive the buttons.
  ui::Button& claim = Wide(
      panel, "DailyGiftClaim", "领取", Palette::buttonGreen, {0.5f, 0}, {430, 115}, {380, 130},
      [&m] { m.GetButtonCollect(); }, 60);
  m.buttonCollect = &claim;
  CloseButton(panel, "DailyGiftClose", [&m] { m.GetButtonExit(); });
  m.dailyGift = &panel;
  m.canvasDailyGift = &layer;
  layer.SetActive(false);
}

// ---- free gift ----

void BuildFreeGiftButton(Object& view, FreeGifManager& m) {
  ui::Button& button =
      HomeButton(view, "FreeGift", GiftArt::FreeGiftButton(), "", {0, 1}, {90, -kTopBar - 230});
  button.onClick.AddListener([&m] { m.ShowPopup(); });
  // The text and both icons are children of this holder, so moving it moves them together. It
  // starts at the offset kTextAlone with the icons hidden.
  Object& holder = ui::MakeElement(button.object(), "Time")
                       .Place({0.5f, 0}, {FreeGifManager::kTextAlone, -20}, {150, 44})
                       .object();
  m.objTexTime = &holder;
  m.textTime = &Label(holder, "Text", "", 32, Palette::textGold);
  ui::RectOf(m.textTime->object()).Stretch();
  for (bool coin : {true, false}) {
    ui::Image& icon = Art(holder, coin ? "Coin" : "Gem", coin ? HudArt::Coin() : HudArt::Gem());
    // Both icons take the same spot, centred 18 past the holder's right edge, beside the text; one
    // at most should be active.
    At(icon.object(), {1, 0.5f}, {18, 0}, {40, 40});
    icon.object().SetActive(false);
    (coin ? m.iconCoin2 : m.iconGem2) = &icon.object();
  }
  // The reminder: the button swells three times when an offer comes ready,
  // then rests showing the reward, so that a home screen left alone stops
  // drawing (an endless swell would keep the screen drawing every frame).
  view.scene()
      .tweens()
      .AddNamed(button.object(), FreeGifManager::kTweenReminder, 0.5f,
                [ref = button.object().ref()](float t) {
                  // The tween is registered with the scene, so the button is tested in case it has
                  // gone. The scale runs from 1 to 1.08, and each swell takes two loops, out and
                  // back, so an even count ends at the normal size.
                  if (ref) ref->transform().SetLocalScale({1 + 0.08f * t, 1 + 0.08f * t});
                })
      .SetLoops(2 * FreeGifManager::kReminderSwells, true);
}

// Builds the offer's popup and gives the manager the dimming layer `fade`, which is made elsewhere
// and is neither shown nor hidden here.
void BuildFreeGiftPopup(Object& overlay, Object& fade, FreeGifManager& m) {
  Object& popup = Popup(overlay, "FreeGiftPopup", "免费礼物", {900, 600}, FreeGifManager::kTweenPopup);
  At(Label(popup, "Message", "观看一段视频即可领取：", 42).object(), {0.5f, 1}, {0, -150}, {800, 60});
  // The two icons lie on the same spot and, unlike those on the button, both start active inside
  // the hidden popup. One has to be hidden before the popup opens.
  for (bool coin : {true, false}) {
    ui::Image& icon = Art(popup, coin ? "Coin" : "Gem", coin ? HudArt::Coin() : HudArt::Gem());
    At(icon.object(), {0.5f, 0.5f}, {-150, 10}, {130, 130});
    (coin ? m.iconCoin : m.iconGem) = &icon.object();
  }
  m.textNumberCoinGemReward = &Label(popup, "Amount", "", 70, Palette::textGold);
  At(m.textNumberCoinGemReward->object(), {0.5f, 0.5f}, {80, 10}, {340, 90});
  // The built-in label stays empty because the caption must make room for the video icon: the icon
  // spans 35 to 105 of the 420 width and the caption 106 to 386.
  ui::Button& watch = Wide(popup, "FreeGiftWatch", "", Palette::buttonGreen, {0.5f, 0}, {0, 100}, {420, 120},
                           [&m] { m.OKWatchVideo(); });
  At(Art(watch.object(), "Video", HudArt::Video()).object(), {0, 0.5f}, {70, 0}, {70, 60});
  At(Label(watch.object(), "Label", "观看视频", 48).object(), {0.5f, 0.5f}, {36, 0}, {280, 70});
  CloseButton(popup, "FreeGiftClose", [&m] { m.HidePopup(); });
  m.objPopup = &popup;
  m.fade = &fade;
}

// ---- community ----

void BuildCommunityPanel(Object& overlay, CommunityManager& m) {
  // The pop-in is registered under this literal name, so code that plays it must spell it the same
  // way.
  Object& panel = Popup(overlay, "CommunityPanel", "社区", {1300, 840}, "COMMUNITY");
  m.panel = &panel;
  At(Label(panel, "FriendsLabel", "一起玩的伙伴", 40, Palette::textDim).object(), {0, 1}, {260, -150},
     {420, 56});
  m.textTotalFriend = &Label(panel, "Friends", "0", 64, Palette::textGold);
  At(m.textTotalFriend->object(), {0, 1}, {260, -220}, {300, 80});
  Wide(panel, "CommunityLike", "点赞", Palette::buttonBlue, {1, 1}, {-460, -190}, {260, 100},
       [&m] { m.LikeUs(); });
  Wide(
      panel, "CommunityJoin", "加入群组", Palette::buttonBlue, {1, 1}, {-170, -190}, {280, 100},
      [&m] { m.JoinGroup(); }, 40);
  struct Row {
    // These rows only describe what is drawn. A click passes on nothing but its action number, so
    // a change to a friend count or an amount here must be matched by what ClaimReward does for
    // that action.
    const char* name;
    const char* friends;
    bool gems;
    int amount;
  };
  const Row rows[] = {{"ClaimFriend1", "1 位伙伴", false, 1000},
                      {"ClaimFriend5", "5 位伙伴", false, 5000},
                      {"ClaimFriend10", "10 位伙伴", false, 10000},
                      {"ClaimFriend20", "20 位伙伴", true, 100}};
  for (int i = 0; i < 4; ++i) {
    // The rows go down in steps of 96, from -310 to -598, which stays above the share button,
    // centred 760 below the top of the 840-high panel.
    const float y = -310.0f - 96.0f * i;
    At(Label(panel, std::string("Row") + std::to_string(i), rows[i].friends, 40).object(), {0, 1}, {230, y},
       {300, 56});
    At(Art(panel, "Icon", rows[i].gems ? HudArt::Gem() : HudArt::Coin()).object(), {0.5f, 1}, {-120, y},
       {60, 60});
    At(Label(panel, "Amount", CountText::Gain(rows[i].amount), 42, Palette::textGold).object(), {0.5f, 1},
       {40, y}, {240, 56});
    // The four rows send actions 3 to 6. The number is copied into the handler, as this variable
    // ends with each pass of the loop.
    const int action = 3 + i;
    ui::Button& claim = Wide(
        panel, rows[i].name, "领取", Palette::buttonGreen, {1, 1}, {-200, y}, {240, 84},
        [&m, action] { m.ClaimReward(action); }, 40);
    // Button and text are stored at the row's index, so btnClaim[i] and textClaim[i] belong to
    // action 3 + i.
    m.btnClaim[static_cast<std::size_t>(i)] = &claim;
    // Relies on the labelled button naming its text child "Label"; renaming that child would break
    // this and the same lookup for the share button.
    m.textClaim[static_cast<std::size_t>(i)] = claim.object().FindDeep("Label")->GetComponent<ui::Text>();
  }
  // The caption comes from the manager's constant, so the two cannot drift apart.
  ui::Button& share = Wide(panel, "CommunityShare", CommunityManager::kShare, Palette::buttonBlue, {0.5f, 0},
                           {-140, 80}, {300, 100}, [&m] { m.Share(); });
  m.btnShare = &share;
  m.textShare = share.object().FindDeep("Label")->GetComponent<ui::Text>();
  m.textTimeShare = &Label(panel, "ShareTime", "00:00:00", 44, Palette::textDim);
  At(m.textTimeShare->object(), {0.5f, 0}, {160, 80}, {260, 60});
  CloseButton(panel, "CommunityClose", [&m] { m.CloseCommunity(); });
}

// The wallet's badges live on the home screen's director.
WarningManager& Badges(H& home) {
  // Looks for the component before adding it, so that the community's badge and those set in Wire
  // end up on the same one, whichever asks first.
  if (WarningManager* badges = home.object().GetComponent<WarningManager>()) return *badges;
  return home.object().AddComponent<WarningManager>();
}

}  // namespace

void GiftPanels::BuildDailyGift(const Places& places) {
  // The manager gets an object of its own, so hiding the layer or the panel does not deactivate
  // it.
  Object& holder = places.view->scene().CreateObject("DailyGiftManager");
  DailyGiftManager& m = holder.AddComponent<DailyGiftManager>();
  ui::Button& button = HomeButton(*places.view, "DailyGift", GiftArt::DailyGiftButton(), "每日礼物", {0, 1},
                                  {90, -kTopBar - 70});
  button.onClick.AddListener([&m] { m.GetButtonOpen(); });
  // This badge goes to the daily gift's own manager, whereas the community's and the wheel's go to
  // the shared WarningManager.
  m.badge = &WarningManager::CreateBadge(button.object());
  BuildDailyGiftPanel(*places.overlay, m);
}

void GiftPanels::BuildFreeGift(const Places& places) {
  Object& holder = places.view->scene().CreateObject("FreeGifManager");
  FreeGifManager& m = holder.AddComponent<FreeGifManager>();
  BuildFreeGiftButton(*places.view, m);
  BuildFreeGiftPopup(*places.overlay, *places.fade, m);
}

void GiftPanels::BuildCommunity(const Places& places) {
  Object& holder = places.view->scene().CreateObject("CommunityManager");
  CommunityManager& m = holder.AddComponent<CommunityManager>();
  ui::Button& button =
      HomeButton(*places.view, "Community", GiftArt::CommunityButton(), "社区", {1, 1}, {-90, -kTopBar - 70});
  button.onClick.AddListener([&m] { m.OpenComunity(); });
  Badges(*places.home).warningCommunity = &WarningManager::CreateBadge(button.object());
  BuildCommunityPanel(*places.overlay, m);
}

// Expects the home screen's wheel panel to be filled by BuildLuckyWheel already: Wire looks up its
// spin buttons by name and leaves out, without an error, the badge of any it does not find.
void GiftPanels::Build(const Places& places) {
  BuildDailyGift(places);
  BuildFreeGift(places);
  BuildCommunity(places);
  Wire(places);
}

// Connects the features to the home screen through callbacks. These look up each manager through
// its `current` pointer when they run and do nothing with one that is absent, so they capture no
// manager.
void GiftPanels::Wire(const Places& places) {
  H& home = *places.home;
  WarningManager& badges = Badges(home);
  if (Object* wheelButton = places.view->FindDeep("Wheel"))
    badges.warningLuckyWheel = &WarningManager::CreateBadge(*wheelButton);
  if (home.luckyWheel) {
    if (Object* free = home.luckyWheel->FindDeep("SpinFree"))
      badges.warningFreeSpin = &WarningManager::CreateBadge(*free);
    if (Object* video = home.luckyWheel->FindDeep("SpinVideo"))
      badges.warningVideoToSpin = &WarningManager::CreateBadge(*video);
  }
  // Leaving the home scene saves the count-downs; closing the wheel hides its last win.
  home.onScreenClosed.push_back([](H::SCREEN screen) {
    // Has to come before the return below, which ends the callback for every screen but Home.
    if (screen == H::SCREEN::Lucky_Wheel && LuckyWheelManager::current)
      LuckyWheelManager::current->HideObjSellected();
    if (screen != H::SCREEN::Home) return;
    // The wheel's count-down is saved on leaving Home too, not when the wheel's own screen closes.
    if (LuckyWheelManager::current) LuckyWheelManager::current->SaveTimeCountDown();
    if (FreeGifManager::current) FreeGifManager::current->SaveTimeCountDown();
    if (CommunityManager::current) CommunityManager::current->SaveTimeCountDown();
  });
  home.canCloseScreen.push_back([](H::SCREEN screen) {
    // True allows closing. The wheel's screen alone can be held open, and only while its manager
    // exists and refuses.
    return screen != H::SCREEN::Lucky_Wheel || !LuckyWheelManager::current ||
           LuckyWheelManager::current->MayClose();
  });
  // The back key closes the gift popups; other features' popups go on as before.
  if (PopupManager* popups = places.overlay->GetComponentInChildren<PopupManager>(true)) {
    // The earlier handler is copied before the field is overwritten, and the new one keeps that
    // copy to pass on what it does not handle.
    auto before = popups->closeFeaturePopup;
    popups->closeFeaturePopup = [before](PopupManager::Popup popup) {
      using P = PopupManager::Popup;
      // Returning here stops the popup from also reaching the earlier handler. If the manager is
      // absent, the test fails and the popup goes on to that handler instead.
      if (popup == P::FreeGift && FreeGifManager::current) return FreeGifManager::current->HidePopup();
      if (popup == P::Comunity && CommunityManager::current)
        return CommunityManager::current->CloseCommunity();
      if (popup == P::DailyGift && DailyGiftManager::current)
        return DailyGiftManager::current->GetButtonExit();
      // No handler may have been set before, and calling an empty std::function would throw.
      if (before) before(popup);
    };
  }
}

}  // namespace game
