// The home screen's missions through its buttons: the locked feature says how
// it opens, an open day's finished mission is claimed by its button and pays,
// the badge follows the claims, the achievement panel opens on its button,
// claims a finished step and closes on the back key.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/home/HomeTestBed.h"
#include "game/missions/Achievement.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/DailyMissionContext.h"
#include "game/missions/DailyMissionManager.h"

namespace {

using game::DailyMissionContext;
using testing_support::HomeTestBed;

int Coins(HomeTestBed& bed) { return bed.store().GetInt("TotalCoin"); }

TEST(MissionPanelsTest, LockedMissionsSayHowTheyOpen) {
  HomeTestBed bed;
  bed.Open();
  bed.Tap("Missions");
  EXPECT_EQ(bed.Notice(), "解锁每日任务：需通关1-5普通难度");
  EXPECT_FALSE(HomeTestBed::Shown(bed.home().dailyMission));
  EXPECT_FALSE(HomeTestBed::Shown(bed.Find("Missions")->Find("Warning")));
}

TEST(MissionPanelsTest, AFinishedMissionIsClaimedByItsButtonAndTheBadgeCountsDown) {
  HomeTestBed bed;
  bed.store().SetInt("NormalMaxLevel", 6);  // level 5 won: the missions open
  bed.Open();
  ASSERT_TRUE(game::DailyMissionManager::IsUnlocked());
  engine::Object* badge = bed.Find("Missions")->Find("Warning");
  bed.world().Step();
  EXPECT_TRUE(HomeTestBed::Shown(badge));
  game::DailyMissionManager::current->SetMissionFinish(DailyMissionContext::idMission2,
                                                       DailyMissionContext::rowMission2);
  bed.Tap("Missions");
  bed.world().StepSeconds(0.5);
  ASSERT_TRUE(HomeTestBed::Shown(bed.home().dailyMission));
  const int before = Coins(bed);
  bed.Tap("ClaimMission1");
  EXPECT_EQ(Coins(bed), before) << "mission 1 is not done";
  bed.Tap("ClaimMission2");
  EXPECT_GT(Coins(bed), before);
  EXPECT_FALSE(HomeTestBed::Shown(bed.Find("ClaimMission2"))) << "a claimed row shows its stamp instead";
  EXPECT_EQ(bed.home().dailyMission->Find("Bonus/Count")->GetComponent<engine::ui::Text>()->text, "2");
  const int paid = Coins(bed);
  bed.Tap("Missions");  // the panel is open: the tap does not reach the home view
  EXPECT_EQ(Coins(bed), paid);
  bed.Back();
  EXPECT_EQ(bed.home().currentScreen, game::HomeScreenManager::SCREEN::Home);
}

TEST(MissionPanelsTest, TheAchievementPanelClaimsAFinishedStepAndClosesOnTheBackKey) {
  HomeTestBed bed;
  bed.Open();
  engine::Object* badge = bed.Find("Achievements")->Find("Warning");
  EXPECT_FALSE(HomeTestBed::Shown(badge));
  game::GameContext::numHard = 1;
  game::AchievementManager::current->AddAchievementClearChapter(1);
  bed.world().Step();
  EXPECT_TRUE(HomeTestBed::Shown(badge));
  bed.Tap("Achievements");
  bed.world().StepSeconds(0.5);
  engine::Object* panel = bed.Find("AchievementPanel");
  ASSERT_TRUE(HomeTestBed::Shown(panel));
  const int before = Coins(bed);
  bed.Tap("ClaimAchievement4");
  EXPECT_EQ(Coins(bed), before + game::AchievementManager::current->Line(4)->authored.rewardCoin[0]);
  bed.world().Step();
  EXPECT_FALSE(HomeTestBed::Shown(badge));
  bed.Back();
  bed.world().StepSeconds(1);
  EXPECT_FALSE(HomeTestBed::Shown(panel));
  EXPECT_EQ(bed.popups().currentPopup, game::PopupManager::Popup::None);
}

// Both panels drawn at a phone's wide screen: the claim buttons are where
// they are laid out (their green shows there). SALVO_MISSIONS_SHOT=<prefix>
// keeps the two pictures.
TEST(MissionPanelsTest, ThePanelsDrawAtPhoneSize) {
  HomeTestBed bed;
  bed.store().SetInt("NormalMaxLevel", 6);
  engine::RendererSettings settings;
  settings.assetTree = SALVO_ASSET_TREE;
  settings.width = 1560;
  settings.height = 720;
  std::string error;
  auto renderer = engine::Renderer::Create(settings, error);
  ASSERT_TRUE(renderer) << error;
  bed.world().runtime().device().SetScreenSize(settings.width, settings.height);
  bed.Open();
  game::DailyMissionManager::current->SetMissionFinish(DailyMissionContext::idMission1,
                                                       DailyMissionContext::rowMission1);
  game::GameContext::numHard = 1;
  for (int i = 0; i < 60; ++i) game::AchievementManager::current->AddKillEnemyNormal();
  auto greenAt = [&](const char* name) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(*bed.Find(name));
    engine::Vec2 at = rect.canvas()->CanvasToScreen(rect.CanvasBounds().center());
    renderer->RenderFrame(bed.world().runtime());
    engine::Color c = renderer->Capture().ColorAt(static_cast<int>(at.x) - 20, static_cast<int>(at.y) + 12);
    return c.g > c.r && c.g > c.b;
  };
  const char* shot = std::getenv("SALVO_MISSIONS_SHOT");
  bed.Tap("Missions");
  bed.world().StepSeconds(1);
  EXPECT_TRUE(greenAt("ClaimMission1"));
  if (shot) renderer->SaveScreenshot(std::string(shot) + "-daily.png", error);
  bed.Back();
  bed.world().StepSeconds(1);
  bed.Tap("Achievements");
  bed.world().StepSeconds(1);
  EXPECT_TRUE(greenAt("ClaimAchievement1"));
  if (shot) renderer->SaveScreenshot(std::string(shot) + "-achievements.png", error);
}

}  // namespace
