/*
 * Builds the daily-mission and achievement panels and connects them to the home screen. Build adds
 * a controller for each panel to the home manager's object; the panel builders create the widgets,
 * hand them to row components and give the rows to their controller. Presses then go to the row
 * that claims or to the controller that opens and closes. Both panels start inactive. The home
 * view and top bar must already exist under `safe`, since the opening buttons are looked up or
 * added there.
 */
#include "game/missions/MissionPanels.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HomeArt.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/HomeUi.h"
#include "game/home/PopupManager.h"
#include "game/missions/BarDailyMission.h"
#include "game/missions/DailyMissionWarning.h"
#include "game/missions/LoadDailyMission.h"
#include "game/missions/LoadInfoRowAchievement.h"
#include "game/missions/OpenAchivement.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using homeui::At;
using homeui::Label;
using homeui::LabelledButton;

// The frame of the home screen's sub-screens: the safe area less the title bar.
constexpr float kMargin = 20, kTopBar = 130;

// Decoration ignores pointer hits, so a picture lying over a button, such as the badge, does not
// take its presses.
ui::Image& Art(Object& parent, const std::string& name, ui::Picture picture) {
  ui::Image& image = ui::MakeImage(parent, name, std::move(picture));
  image.raycastTarget = false;
  return image;
}

ui::Picture Strip(engine::Color color) { return ui::Picture::Of(ui::Shape::Rounded(color, 14)); }

// A bar: its track and the fill that grows sideways.
ui::Image& Bar(Object& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size) {
  ui::Image& track = Art(parent, name, Strip(Palette::ink.WithAlpha(0.55f)));
  At(track.object(), anchor, at, size);
  // The fill is a child stretched over the track, so it follows the track's size, and fillAmount
  // alone sets how much of it shows. The caller gets the fill; the track is its parent.
  ui::Image& fill = Art(track.object(), "Fill", Strip(Palette::health));
  ui::RectOf(fill.object()).Stretch();
  fill.fillMethod = ui::Image::FillMethod::Horizontal;
  fill.fillAmount = 0;
  return fill;
}

// The reward of a row: an icon and its amount, `size` the amount's letters.
ui::Text& Reward(Object& parent, const std::string& name, ui::Picture icon, Vec2 anchor, Vec2 at, float size,
                 Object** iconOut = nullptr) {
  // Measures scale with the letter size. At size 40 the group is 160 by 60, the icon is 52 wide
  // and centred at 28, so it ends at 54, and the amount begins at 60.
  Object& group = ui::MakeElement(parent, name).Place(anchor, at, {size * 4, size * 1.5f}).object();
  ui::Image& image = Art(group, "Icon", std::move(icon));
  At(image.object(), {0, 0.5f}, {size * 0.7f, 0}, {size * 1.3f, size * 1.3f});
  // Handed out for callers that switch the icon on and off, as the achievement rows do.
  if (iconOut) *iconOut = &image.object();
  ui::Text& amount = Label(group, "Amount", "0", size, Palette::textGold);
  amount.alignment = engine::TextAlign::Left;
  At(amount.object(), {0, 0.5f}, {size * 2.8f, 0}, {size * 2.6f, size * 1.4f});
  return amount;
}

// A row's back: a lighter strip over the panel.
void RowBack(Object& row) {
  ui::RectOf(Art(row, "RowBack", Strip(Palette::steelLight.WithAlpha(0.14f))).object()).Stretch();
}

// A left-aligned label centred at `x` from the row's left edge.
ui::Text& LeftLabel(Object& row, const std::string& name, float size, engine::Color color, Vec2 at,
                    float width) {
  ui::Text& text = Label(row, name, "", size, color);
  text.alignment = engine::TextAlign::Left;
  At(text.object(), {0, 0.5f}, at, {width, size * 1.5f});
  return text;
}

// ---- daily missions ----

LoadDailyMission& MissionRow(Object& panel, int slot, BarDailyMission& bar, ui::Text& counter) {
  Object& row = ui::MakeElement(panel, "Mission" + std::to_string(slot)).object();
  // Rows hang from the panel's top edge in steps of 140: slots 1, 2 and 3 are centred at -190,
  // -330 and -470. With a height of 128 this leaves a gap of 12 between them.
  At(row, {0.5f, 1}, {0, -190.0f - 140.0f * (slot - 1)}, {1640, 128});
  RowBack(row);
  LoadDailyMission& view = row.AddComponent<LoadDailyMission>();
  // The slot number selects which of today's missions the row shows, so it must be 1, 2 or 3.
  view.numberObj = slot;
  view.barDaily = &bar;
  view.txtnumber = &counter;
  view.textTitle = &LeftLabel(row, "Title", 42, Palette::textGold, {400, 28}, 720);
  view.textContent = &LeftLabel(row, "Text", 36, Palette::text, {400, -28}, 720);
  view.textProgress = &Label(row, "Progress", "", 40);
  At(view.textProgress->object(), {1, 0.5f}, {-760, 0}, {160, 60});
  view.textcoin = &Reward(row, "Coins", HudArt::Coin(), {1, 0.5f}, {-570, 0}, 40);
  view.textgem = &Reward(row, "Gems", HudArt::Gem(), {1, 0.5f}, {-390, 0}, 40);
  ui::Button& claim = LabelledButton(row, "ClaimMission" + std::to_string(slot),
                                     HudArt::DialogButton(Palette::buttonGreen), "领取", 40);
  At(claim.object(), {1, 0.5f}, {-130, 0}, {210, 92});
  // The handler holds a reference to the component, which sits on the row that also contains the
  // button.
  claim.onClick.AddListener([&view] { view.GetButtonClaim(); });
  view.buttonClaim = &claim;
  ui::Text& stamp = Label(row, "Claimed", "已领取", 42, Palette::textDim);
  // The stamp has the same place and size as the claim button. LoadDailyMission::Refresh shows one
  // of the two, so it starts hidden here.
  At(stamp.object(), {1, 0.5f}, {-130, 0}, {210, 92});
  stamp.object().SetActive(false);
  view.claimFinish = &stamp.object();
  return view;
}

// Builds the footer before the rows, because each row needs the bar and the counter that the
// footer holds.
Object& DailyPanel(Object& safe, DailyMissionWarning& button) {
  Object& panel = ui::MakeElement(safe, "DailyMission").object();
  ui::RectTransform& r = ui::RectOf(panel);
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  // The anchors span the whole safe area, so this size is what is taken off: 40 in width and 150
  // in height. Moving the centre by (20 - 130) / 2 = -55 then splits the 150 into 130 above and 20
  // below.
  r.sizeDelta = {-2 * kMargin, -(kMargin + kTopBar)};
  r.SetAnchoredPosition({0, (kMargin - kTopBar) / 2});
  homeui::PanelBack(panel, "Back");
  At(Label(panel, "Heading", "每日任务", 68, Palette::textGold).object(), {0.5f, 1}, {0, -70}, {900, 96});

  Object& footer = ui::MakeElement(panel, "Bonus").Place({0.5f, 0}, {0, 80}, {1640, 110}).object();
  RowBack(footer);
  LeftLabel(footer, "Text", 36, Palette::text, {400, 24}, 720).SetText("完成全部3个任务：额外获得5颗钻石");
  ui::Image& fill = Bar(footer, "Bar", {0, 0.5f}, {620, -26}, {1160, 30});
  // The component goes on the track, the parent of the image that Bar returns, and drives the fill
  // through its pointer.
  BarDailyMission& bar = fill.object().parent()->AddComponent<BarDailyMission>();
  bar.fill = &fill;
  At(Art(footer, "Gem", HudArt::Gem()).object(), {1, 0.5f}, {-250, 0}, {76, 76});
  At(Label(footer, "Left", "剩余任务", 32).object(), {1, 0.5f}, {-110, 26}, {200, 46});
  ui::Text& counter = Label(footer, "Count", "3", 48, Palette::textGold);
  At(counter.object(), {1, 0.5f}, {-110, -24}, {200, 56});

  button.bar = &bar;
  // One counter text is shared: the home button's component writes it at start and on opening, and
  // each row writes it after a claim.
  button.txtnumber = &counter;
  for (int slot = 1; slot <= 3; ++slot)
    button.listViewDailyMission.push_back(&MissionRow(panel, slot, bar, counter));
  homeui::PopIn(panel, "DAILYMISSION", {0.9f, 0.9f}, HomeScreenManager::kPanelCloseSeconds);
  panel.SetActive(false);
  return panel;
}

// ---- achievements ----

LoadInfoRowAchievement& AchievementRow(Object& panel, int line) {
  const int column = (line - 1) / 6, place = (line - 1) % 6;
  Object& row = ui::MakeElement(panel, "Achievement" + std::to_string(line)).object();
  // Two columns of width 790 centred at -405 and 405 leave 20 between them. Rows step down by 112
  // from -185, so the sixth is centred at -745.
  At(row, {0.5f, 1}, {column == 0 ? -405.0f : 405.0f, -185.0f - 112.0f * place}, {790, 102});
  RowBack(row);
  LoadInfoRowAchievement& view = row.AddComponent<LoadInfoRowAchievement>();
  view.numberAchievement = line;
  ui::Image& cup = Art(row, "Cup", HudArt::RankBadge());
  At(cup.object(), {0, 0.5f}, {42, 0}, {60, 60});
  view.cupImage = &cup.object();
  view.txtDecription = &LeftLabel(row, "Text", 25, Palette::text, {315, 22}, 460);
  // Bar returns the fill and not the track, so the row can set fillAmount on it directly.
  view.imgProgress = &Bar(row, "Bar", {0, 0.5f}, {250, -22}, {330, 20});
  view.txtProgress = &LeftLabel(row, "Progress", 24, Palette::text, {480, -22}, 100);
  view.txtClaimed = &Label(row, "Claimed", "", 22, Palette::textDim);
  At(view.txtClaimed->object(), {0, 0.5f}, {610, -26}, {130, 32});
  Object* coin = nullptr;
  // Reward makes the group with the coin icon and passes that icon back through `coin`, so that
  // the row can hide it for a gem step.
  ui::Text& amount = Reward(row, "Reward", HudArt::Coin(), {0, 0.5f}, {610, 16}, 28, &coin);
  view.imgcoin = coin;
  // The gem icon joins the same group, using Reward's icon formula for size 28: centred at 19.6
  // and 36.4 wide. It covers the coin exactly, and LoadInfoObject leaves one of them active.
  ui::Image& gem = Art(*amount.object().parent(), "GemIcon", HudArt::Gem());
  At(gem.object(), {0, 0.5f}, {28 * 0.7f, 0}, {28 * 1.3f, 28 * 1.3f});
  view.imggem = &gem.object();
  view.txtcoingem = &amount;
  ui::Button& get = LabelledButton(row, "ClaimAchievement" + std::to_string(line),
                                   HudArt::DialogButton(Palette::buttonGreen), "领取", 32);
  At(get.object(), {1, 0.5f}, {-62, 0}, {108, 72});
  // Captures the row's component by reference; the button is a child of the same row.
  get.onClick.AddListener([&view] { view.GetButtonReceivedClear(); });
  view.btGet = &get;
  return view;
}

void AchievementPanel(Object& overlay, Object& fade, OpenAchivement& opener) {
  Object& panel =
      ui::MakeElement(overlay, "AchievementPanel").Place({0.5f, 0.5f}, {0, 0}, {1680, 940}).object();
  homeui::PanelBack(panel, "Back");
  At(Label(panel, "Heading", "成就", 68, Palette::textGold).object(), {0.5f, 1}, {0, -80}, {800, 96});
  // Rows are added in line order, so line n stands at index n - 1.
  for (int line = 1; line <= 12; ++line) opener.rows.push_back(&AchievementRow(panel, line));
  ui::Button& close = ui::MakeButton(panel, "CloseAchievements", HomeArt::BackButton());
  At(close.object(), {1, 1}, {-80, -80}, {100, 100});
  // The opener sits on the home manager's object and not on this panel, so the handler reaches it
  // by reference.
  close.onClick.AddListener([&opener] { opener.ExitAchievement(); });
  homeui::PopIn(panel, OpenAchivement::kTween, {0.8f, 0.8f}, 0.3f);
  panel.SetActive(false);
  opener.achie = &panel;
  opener.fade = &fade;
}

// Makes a round mark just inside the button's upper right corner. It starts hidden, and the owner
// of the returned image decides when it shows.
ui::Image& Badge(Object& button) {
  ui::Image& badge = Art(button, "Warning", ui::Picture::Of(ui::Shape::Oval(Palette::danger)));
  At(badge.object(), {1, 1}, {-14, -14}, {36, 36});
  badge.object().SetActive(false);
  return badge;
}

}  // namespace

void MissionPanels::Build(Object& safe, Object& overlay, Object& fade, HomeScreenManager& home) {
  // Both controllers live on the home manager's object rather than on their panels, which are
  // switched off below.
  Object& director = home.object();
  DailyMissionWarning& daily = director.AddComponent<DailyMissionWarning>();
  home.dailyMission = &DailyPanel(safe, daily);
  // If the button is not found, `warning` stays null, which DailyMissionWarning::Update allows
  // for.
  if (Object* missions = safe.Find("HomeView/BottomBar/Missions")) {
    // Shown as built: the button hides it while the feature is locked or the day is done.
    daily.warning = &Badge(*missions).object();
    // Has to agree with DailyMissionWarning::check, which starts as true. Were the badge left
    // hidden, Update would take it as already shown and would not turn it on while the feature is
    // open and a claim remains.
    daily.warning->SetActive(true);
    if (auto* button = missions->GetComponent<ui::Button>()) {
      // Drops handlers attached earlier, so that a press runs OnPress and nothing else.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([&daily] { daily.OnPress(); });
    }
  }

  OpenAchivement& opener = director.AddComponent<OpenAchivement>();
  AchievementPanel(overlay, fade, opener);
  // Without a top bar no opening button is made, though the achievement panel and its controller
  // still exist.
  if (Object* bar = safe.Find("TopBar")) {
    ui::Button& open = LabelledButton(*bar, "Achievements", HudArt::RankBadge(), "成就", 30);
    At(open.object(), {0, 0.5f}, {1080, 0}, {100, 100});
    // The badge stays hidden here, unlike the daily one, until the opener turns it on.
    opener.warning = &Badge(open.object()).object();
    open.onClick.AddListener([&opener] { opener.OnPress(); });
  }
}

}  // namespace game
