// The home screen stepped as the game runs it: the first visit's set-up and
// the intro level, the mode buttons with their refusals, the map pages and
// their locks, choosing a level, the sub-screens and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/TestAssetTree.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "game/base/ScenesIndex.h"
#include "game/home/HomeTestBed.h"
#include "game/home/LevelManager.h"
#include "game/progress/GameContext.h"

namespace {

using game::GameContext;
using game::HomeScreenManager;
using game::ProgressKeys;
using testing_support::HomeTestBed;
using Screen = HomeScreenManager::SCREEN;

// A copy of the asset tree that holds the maps of world 1 only: a build in
// which the desert and cave levels are not there yet.
std::string World1OnlyAssets(const testing_support::TempDir& assets) {
  namespace fs = std::filesystem;
  fs::copy(testing_support::SourceAssets(), assets.path(), fs::copy_options::recursive);
  for (const auto& map : fs::directory_iterator(fs::path(assets.path()) / "levels")) {
    const std::string name = map.path().filename().string();
    if (name.rfind("stage-2-", 0) == 0 || name.rfind("stage-3-", 0) == 0) fs::remove(map.path());
  }
  testing_support::WriteAssetIndex(assets.path());
  return assets.path();
}

TEST(HomeScreenTest, TheFirstLaunchWritesTheFirstValuesAndPlaysTheIntroThroughTheLoadingScene) {
  HomeTestBed bed(false);
  // The road of a first launch: the story, the splash, the loading scene, home, the intro.
  bed.world().runtime().scenes().LoadScene(game::SceneList::kStory);
  const std::string before = bed.Active();
  std::vector<std::string> road;
  ASSERT_TRUE(bed.world().StepUntil(
      [&] {
        const std::string now = bed.Active();
        if (now != before && (road.empty() || road.back() != now)) road.push_back(now);
        return now == "Stage 0";
      },
      60 * 120))
      << bed.Active();
  EXPECT_EQ(road, (std::vector<std::string>{"Story", "Splash", "Loading", "Home", "Stage 0"}));
  engine::Store& s = bed.store();
  EXPECT_EQ(s.GetString(ProgressKeys::FirstGame), "InGame");
  EXPECT_EQ(s.GetInt(ProgressKeys::TotalCoin), 0);
  EXPECT_EQ(s.GetInt(ProgressKeys::TotalGem), 0);
  EXPECT_EQ(s.GetInt(ProgressKeys::TotalHP), 2);
  EXPECT_EQ(s.GetInt(ProgressKeys::TotalGrenade), 3);
  for (const char* key :
       {ProgressKeys::NormalMaxLevel, ProgressKeys::HardMaxLevel, ProgressKeys::HellMaxLevel})
    EXPECT_EQ(s.GetInt(key), 1) << key;
  EXPECT_EQ(s.GetInt(ProgressKeys::CurrentCharacterEquip), 1);
  EXPECT_EQ(s.GetInt(ProgressKeys::GunEquip), 1);
  EXPECT_EQ(s.GetInt(ProgressKeys::StateMusic), 1);
  EXPECT_FLOAT_EQ(s.GetFloat(ProgressKeys::VolumeSound), 1.0f);
  EXPECT_EQ(s.GetInt(ProgressKeys::MoveScheme), 0);
  EXPECT_TRUE(GameContext::isSceneIntro);
}

TEST(HomeScreenTest, OnceTheIntroIsWonTheHomeViewStaysAndAWipedEquipmentIsRepaired) {
  HomeTestBed bed;
  bed.store().SetString(ProgressKeys::FirstGame, "InGame");
  bed.store().SetInt(ProgressKeys::CurrentCharacterEquip, 0);
  bed.store().SetInt(ProgressKeys::GunEquip, 0);
  bed.store().SetInt(ProgressKeys::TotalCoin, 345);
  bed.Open();
  bed.world().Step(30);
  EXPECT_EQ(bed.Active(), "Home");
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::CurrentCharacterEquip), 1);
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::GunEquip), 1);
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalCoin), 345) << "the first values are written once";
  EXPECT_EQ(bed.home().textCoin->text, "345");
  EXPECT_FALSE(GameContext::isGameScreen);
}

TEST(HomeScreenTest, HardAndHellOpenAtABestLevelOfFiveInTheModeBelow) {
  struct Case {
    int normal, hard;
    const char* button;
    int modeAfter;
    const char* notice;  ///< "" none
  };
  const Case cases[] = {{4, 1, "Hard", 1, "你需要通关普通模式的1-5"},
                        {5, 1, "Hard", 2, ""},
                        {9, 4, "Hell", 1, "你需要通关困难模式的1-5"},
                        {9, 5, "Hell", 3, ""}};
  for (const Case& c : cases) {
    HomeTestBed bed;
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, c.normal);
    bed.store().SetInt(ProgressKeys::HardMaxLevel, c.hard);
    GameContext::numHard = 1;
    bed.Open();
    bed.Tap(c.button);
    EXPECT_EQ(GameContext::numHard, c.modeAfter) << c.button << " at " << c.normal << "/" << c.hard;
    if (*c.notice) {
      EXPECT_EQ(bed.Notice(), c.notice);
    }
    const bool bonus = c.modeAfter != 1;
    EXPECT_EQ(HomeTestBed::Shown(bed.home().objBonusCoinModeLevel[0]), bonus);
    if (bonus) {
      EXPECT_EQ(bed.home().textBonusCoinModeLevel[0]->text, c.modeAfter == 2 ? "x1.2" : "x1.5");
    }
    const engine::Color tint = bed.home().imgBtnNormal->color;
    EXPECT_FLOAT_EQ(tint.r, c.modeAfter == 1 ? 1.0f : 0.37f);
  }
}

TEST(HomeScreenTest, TheBestLevelPicksTheMapPageAndLocksThePagesBeyondIt) {
  struct Case {
    int best, page;
    bool open[3];
    int lastOpenLevel;
  };
  const Case cases[] = {{1, 0, {true, false, false}, 1},
                        {5, 0, {true, false, false}, 5},
                        {6, 1, {true, true, false}, 6},
                        {11, 2, {true, true, true}, 11},
                        {16, 0, {true, true, true}, 15}};
  for (const Case& c : cases) {
    HomeTestBed bed;
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, c.best);
    GameContext::numHard = 1;
    bed.Open();
    bed.world().Step(30);  // the page eases into place
    EXPECT_EQ(bed.home().HSS->currentPage(), c.page) << "best level " << c.best;
    for (int panel = 0; panel < 3; ++panel) {
      game::LevelManager& map = *bed.home().levelManager[panel];
      EXPECT_EQ(map.isOpen(), c.open[panel]) << "panel " << panel << " at best level " << c.best;
      if (!c.open[panel]) continue;
      for (int place = 1; place <= 5; ++place) {
        const int level = map.LevelAt(place);
        engine::Object* button = bed.world().scene().Find("Level" + std::to_string(level));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponent<engine::ui::Button>()->interactable,
                  level <= c.lastOpenLevel || place == 1)
            << "level " << level << " at best level " << c.best;
      }
    }
  }
}

TEST(HomeScreenTest, ChoosingALevelAimsTheLoadingSceneAtItOrSaysItIsComing) {
  struct Case {
    bool built;
    int sceneIndexAfter;
    bool loadout;
  };
  for (const Case& c : {Case{true, 15, true}, Case{false, 2, false}}) {
    // Level 12 is in the first build as a stand-in, and missing from the second (world 1's maps only).
    testing_support::TempDir assets;
    HomeTestBed bed(true, c.built ? std::initializer_list<int>{12} : std::initializer_list<int>{},
                    c.built ? testing_support::SourceAssets() : World1OnlyAssets(assets));
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, 12);
    GameContext::numHard = 1;
    game::ScenesIndex::sceneIndex = 2;
    bed.Open();
    bed.world().Step(30);
    bed.Tap("Level12");
    EXPECT_EQ(game::ScenesIndex::sceneIndex, c.sceneIndexAfter);
    EXPECT_EQ(bed.home().currentScreen == Screen::Loadout, c.loadout);
    if (c.built) {
      EXPECT_EQ(GameContext::currentLevel, 12);
      bed.world().Step(20);
      EXPECT_EQ(bed.loadout().textLevel->text, "关卡 3-2");
    } else {
      EXPECT_EQ(bed.Notice(), game::LevelManager::kComingSoon);
    }
  }
}

TEST(HomeScreenTest, PlayOpensTheLoadoutForTheBestLevelAndItsPlayButtonLeavesForThatLevel) {
  HomeTestBed bed;
  bed.store().SetInt(ProgressKeys::NormalMaxLevel, 3);
  GameContext::numHard = 1;
  bed.Open();
  bed.Tap("Play");
  EXPECT_EQ(bed.home().currentScreen, Screen::Loadout);
  EXPECT_EQ(GameContext::currentLevel, 3);
  bed.world().Step(20);
  bed.Tap(*bed.loadout().loadout->FindDeep("Play"));
  ASSERT_TRUE(bed.world().StepUntil([&] { return bed.Active() == "Stage 1-3"; }, 300)) << bed.Active();
  EXPECT_FALSE(bed.store().GetString(ProgressKeys::LastTimeInSceneHome).empty());
}

// Every level of the three worlds, with the game's own maps (no stand-in
// scenes: a level scene is there only for a map of the asset tree): the best
// level reaching it opens its button (and no button after it on its page), and
// the button leads through the loadout and the loading scene into that level.
TEST(HomeScreenTest, EachLevelOpensFromTheMapOnceTheBestLevelReachesIt) {
  for (int level = 1; level <= 15; ++level) {
    const std::string name =
        "Stage " + std::to_string((level - 1) / 5 + 1) + "-" + std::to_string((level - 1) % 5 + 1);
    HomeTestBed bed(true, {});  // no stand-ins: the levels are the maps of the asset tree
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, level);
    GameContext::numHard = 1;
    game::ScenesIndex::sceneIndex = 2;
    bed.Open();
    bed.world().Step(30);  // the page of the best level eases into place
    auto interactable = [&](int n) {
      engine::Object* button = bed.world().scene().Find("Level" + std::to_string(n));
      return button && button->GetComponent<engine::ui::Button>()->interactable;
    };
    EXPECT_TRUE(interactable(level)) << name;
    if (level % 5 != 0) {
      EXPECT_FALSE(interactable(level + 1)) << "the level after " << name << " is still locked";
    }
    bed.Tap("Level" + std::to_string(level));
    ASSERT_EQ(bed.home().currentScreen, Screen::Loadout) << name << ": " << bed.Notice();
    EXPECT_EQ(GameContext::currentLevel, level);
    bed.world().Step(20);
    bed.Tap(*bed.loadout().loadout->FindDeep("Play"));
    ASSERT_TRUE(bed.world().StepUntil([&] { return bed.Active() == name; }, 600))
        << name << " did not open; the active scene is " << bed.Active();
  }
}

TEST(HomeScreenTest, PlayAtABestLevelNotInTheBuildSaysItIsComing) {
  testing_support::TempDir assets;
  HomeTestBed bed(true, {1, 2, 3, 4, 5}, World1OnlyAssets(assets));
  bed.store().SetInt(ProgressKeys::NormalMaxLevel, 6);
  GameContext::numHard = 1;
  game::ScenesIndex::sceneIndex = 2;
  bed.Open();
  bed.Tap("Play");
  EXPECT_EQ(bed.Notice(), game::LevelManager::kComingSoon);
  EXPECT_EQ(bed.home().currentScreen, Screen::Home);
  EXPECT_EQ(game::ScenesIndex::sceneIndex, 2);
}

TEST(HomeScreenTest, TheBackKeyClosesSubScreensAndPopupsThenAsksToQuit) {
  HomeTestBed bed;
  bed.store().SetInt("stDailyMissionSuccess", 1);  // the daily missions are open
  bed.Open();
  HomeScreenManager& home = bed.home();
  // Each sub-screen opens with its title and closes with the back key.
  struct Sub {
    const char* button;
    Screen screen;
    const char* title;
  };
  for (const Sub& s : {Sub{"Shop", Screen::Shop, "商城"}, Sub{"Inventory", Screen::Inventory, "背包"},
                       Sub{"Missions", Screen::Daily_Mission, "每日任务"},
                       Sub{"Wheel", Screen::Lucky_Wheel, "幸运轮盘"}, Sub{"Play", Screen::Loadout, "武器"}}) {
    bed.Tap(s.button);
    EXPECT_EQ(home.currentScreen, s.screen) << s.button;
    EXPECT_TRUE(HomeTestBed::Shown(home.objTitle));
    EXPECT_EQ(home.textTitle->text, s.title);
    bed.world().Step(30);
    bed.Back();
    EXPECT_EQ(home.currentScreen, Screen::Home) << s.button;
    EXPECT_FALSE(HomeTestBed::Shown(home.objTitle));
    bed.world().Step(30);
  }
  EXPECT_FALSE(HomeTestBed::Shown(home.shop));
  // The settings dialog is a popup: the back key closes it and the store is flushed.
  bed.Tap("Settings");
  EXPECT_TRUE(home.isSettingOpen());
  EXPECT_TRUE(GameContext::isPause);
  bed.world().Step(20);
  bed.Back();
  EXPECT_FALSE(home.isSettingOpen());
  bed.world().Step(20);
  EXPECT_FALSE(GameContext::isPause);
  EXPECT_FALSE(HomeTestBed::Shown(home.dialogSetting));
  // A popup first, then the quit dialog, which a second press closes.
  bed.popups().ShowPopupTutorial();
  bed.Back();
  EXPECT_EQ(bed.popups().currentPopup, game::PopupManager::Popup::None);
  bed.world().Step(30);
  bed.Back();
  EXPECT_EQ(bed.popups().currentPopup, game::PopupManager::Popup::QuitGame);
  EXPECT_TRUE(HomeTestBed::Shown(bed.popups().popupQuitGame));
  bed.Back();
  EXPECT_EQ(bed.popups().currentPopup, game::PopupManager::Popup::None);
  bed.world().Step(30);
  EXPECT_FALSE(HomeTestBed::Shown(bed.popups().popupQuitGame));
  bed.Back();
  bed.world().Step(30);
  bed.Tap("Yes");
  EXPECT_TRUE(bed.world().runtime().device().quitRequested());
}

TEST(HomeScreenTest, TheTryRoomAndClearingTheDataLeaveThroughTheLoadingScene) {
  {
    HomeTestBed bed;
    bed.Open();
    bed.Tap("TryRoom");
    ASSERT_TRUE(bed.world().StepUntil([&] { return bed.Active() == "Try Room"; }, 300)) << bed.Active();
  }
  HomeTestBed bed;
  bed.store().SetInt(ProgressKeys::TotalCoin, 500);
  bed.Open();
  bed.Tap("Settings");
  bed.world().Step(20);
  bed.Tap("ClearData");
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalCoin), 500) << "clearing asks first";
  bed.Tap("Yes");
  EXPECT_FALSE(bed.store().HasKey(ProgressKeys::TotalCoin));
  // Back on the home screen with a fresh store: the first values, then the intro.
  ASSERT_TRUE(bed.world().StepUntil([&] { return bed.Active() == "Stage 0"; }, 400)) << bed.Active();
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalGrenade), 3);
}

}  // namespace
