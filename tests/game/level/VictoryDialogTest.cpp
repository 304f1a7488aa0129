// The result dialogs on a real level: what a victory pays by rank and mode,
// what a defeat pays, what progress a victory writes (the intro's own), the
// end buttons shown and where they lead, and the order of the presentation.
#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "game/base/ScenesIndex.h"
#include "game/home/LevelManager.h"
#include "game/home/LoadoutManager.h"
#include "game/level/HudTestBed.h"
#include "game/player/HealPlayerManager.h"
#include "game/progress/TimeManager.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/SceneList.h"

namespace {

using game::GameContext;
using game::ProgressKeys;
using testing_support::HudTestBed;

constexpr int kWallet = 500;

/// Wins the bed's level with `coins` picked up and `healthLost` percent lost.
void Win(HudTestBed& bed, int coins, float healthLost) {
  if (coins > 0) bed.session->AddCoin(coins);
  game::HealPlayerManager::percentHealthLost = healthLost;
  bed.player().MissionComplete();
  bed.hud->ShowDialogWin();
}

game::DialogVictory& Victory(HudTestBed& bed) { return *bed.hud->dialogVictory; }

bool Shown(engine::ui::Button* button) { return button && button->object().activeInHierarchy(); }

TEST(VictoryDialogTest, AVictoryPaysTheCoinsOfItsRankAndMode) {
  struct Case {
    int coins;
    float healthLost;
    int mode;
    int shown;     ///< where the count-up ends
    int credited;  ///< coins added when it ends
  };
  const Case cases[] = {
      {100, 20, 2, 160, 60},   // S in Hard: 140 + 120 - 100
      {200, 40, 3, 360, 160},  // A in Hell: 260 + 300 - 200
      {100, 0, 1, 150, 50},    // SS in Normal
      {80, 100, 1, 80, 0},     // D in Normal adds nothing
      {0, 0, 3, 0, 0},         // nothing picked up, nothing paid
  };
  for (const Case& c : cases) {
    HudTestBed bed(3, c.mode, 0, kWallet);
    Win(bed, c.coins, c.healthLost);
    bed.world().StepSeconds(4);
    EXPECT_EQ(HudTestBed::TextOf(Victory(bed).textCoinCollected), std::to_string(c.shown))
        << c.coins << " coins";
    EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalCoin), kWallet + c.coins + c.credited)
        << c.coins << " coins";
  }
}

TEST(VictoryDialogTest, ADefeatShowsTheCoinsOfTheVisitAndCreditsNothingMore) {
  HudTestBed bed(3, 2, 0, kWallet);
  bed.session->AddCoin(37);
  GameContext::playerDie = true;
  bed.hud->ShowDialogDefeat();
  bed.world().StepSeconds(4);
  game::DialogVictory& defeat = *bed.hud->dialogDefeat;
  EXPECT_EQ(defeat.rank, game::DialogVictory::Rank::F);
  EXPECT_EQ(HudTestBed::TextOf(defeat.textRank), "F");
  EXPECT_EQ(HudTestBed::TextOf(defeat.textDifficultyBonus), "1.2");
  EXPECT_EQ(HudTestBed::TextOf(defeat.textCoinCollected), "37");
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalCoin), kWallet + 37) << "the coins picked up, once";
  EXPECT_EQ(defeat.btnContinue, nullptr) << "a defeat has no next level to go on to";
  EXPECT_TRUE(Shown(defeat.btnReplay));
  EXPECT_TRUE(Shown(defeat.btnHome));
}

TEST(VictoryDialogTest, WinningTheIntroStoresIntroGameAndNothingElse) {
  HudTestBed bed(0, 1, 0, kWallet);
  Win(bed, 50, 30);
  bed.world().StepSeconds(4);
  EXPECT_EQ(bed.store().GetString(ProgressKeys::IntroGame), "intro");
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalCoin), kWallet + 50) << "no count-up, no bonus";
  EXPECT_FALSE(bed.store().HasKey(ProgressKeys::NormalMaxLevel));
  EXPECT_FALSE(bed.store().HasKey(ProgressKeys::TutorialLevel1));
  EXPECT_EQ(GameContext::currentLevel, 0);
  EXPECT_FALSE(Victory(bed).rankPicture->activeSelf()) << "no rank for the intro";
  EXPECT_TRUE(Shown(Victory(bed).btnHome));
}

TEST(VictoryDialogTest, AVictoryOpensTheNextLevelAndEndsTheLevelsTutorial) {
  struct Case {
    int level;
    const char* tutorialKey;
  };
  for (const Case& c : {Case{1, ProgressKeys::TutorialLevel1}, Case{2, ProgressKeys::TutorialLevel2}}) {
    HudTestBed bed(c.level);
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, c.level);
    Win(bed, 0, 0);
    bed.world().Step();
    EXPECT_EQ(bed.store().GetInt(c.tutorialKey), 2) << "level " << c.level;
    EXPECT_EQ(GameContext::currentLevel, c.level + 1);
    EXPECT_EQ(bed.store().GetInt(ProgressKeys::NormalMaxLevel), c.level + 1);
  }
}

// Winning level 5 in Normal for the first time makes the best level 6, the
// moment the rating prompt asks to be seen before play goes on: once it has
// been answered, or shown and dismissed, the way on is open again.
TEST(VictoryDialogTest, WinningLevelFiveHidesContinueAndReplayUntilTheRatingWasShown) {
  struct Case {
    int rating, promptsShown;
    bool buttons;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 1, true}, Case{0, 1, true}}) {
    HudTestBed bed(5);
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, 5);
    bed.store().SetInt(ProgressKeys::StateRating, c.rating);
    bed.store().SetInt(ProgressKeys::NumberShowPopUpRate, c.promptsShown);
    Win(bed, 0, 0);
    bed.world().StepSeconds(4);
    EXPECT_EQ(bed.store().GetInt(ProgressKeys::NormalMaxLevel), 6);
    game::DialogVictory& v = Victory(bed);
    EXPECT_EQ(Shown(v.btnContinue), c.buttons) << "rating " << c.rating << ", shown " << c.promptsShown;
    EXPECT_EQ(Shown(v.btnReplay), c.buttons) << "rating " << c.rating << ", shown " << c.promptsShown;
    EXPECT_TRUE(Shown(v.btnHome));
    EXPECT_EQ(GameContext::needShowPopupRating, !c.buttons);
  }
}

TEST(VictoryDialogTest, ThePresentationShowsLinesThenRankThenButtons) {
  HudTestBed bed(3, 1, 0, kWallet);
  Win(bed, 100, 0);
  game::DialogVictory& v = Victory(bed);
  auto linesShown = [&v] {
    int n = 0;
    for (engine::Object* line : v.arrText) n += line->activeSelf() ? 1 : 0;
    return n;
  };
  bed.world().StepSeconds(0.1);
  EXPECT_EQ(linesShown(), 1);
  bed.world().StepSeconds(0.5);
  EXPECT_EQ(linesShown(), 4);
  EXPECT_FALSE(v.rankPicture->activeSelf());
  bed.world().StepSeconds(1.1);
  EXPECT_TRUE(v.rankPicture->activeSelf());
  EXPECT_EQ(HudTestBed::TextOf(v.textRank), "SS");
  EXPECT_FALSE(Shown(v.btnHome));
  bed.world().StepSeconds(0.8);
  EXPECT_TRUE(Shown(v.btnHome));
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalCoin), kWallet + 100) << "the count-up still runs";
  EXPECT_FALSE(bed.hud->isResultFinished());
  bed.world().StepSeconds(0.6);
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalCoin), kWallet + 150);
  EXPECT_TRUE(bed.hud->isResultFinished());
}

// The end buttons leave through the loading scene, aimed at the next level,
// the level just won, or home; the next level and the replay go through the
// loadout, whose play button leaves.
TEST(VictoryDialogTest, TheEndButtonsLeaveForTheNextLevelTheSameLevelOrHome) {
  struct Case {
    const char* button;
    int currentLevel;
    int sceneIndex;  ///< -1: whatever it was
    bool loadout;
  };
  const Case cases[] = {{"Continue", 4, 4 + 3, true}, {"Replay", 3, -1, true}, {"Home", 4, 2, false}};
  for (const Case& c : cases) {
    HudTestBed bed(3);
    bed.world().runtime().scenes().Add(game::SceneList::kLoading, game::LoadingScene::kName,
                                       game::LoadingScene::Build);
    // The next level is in the build (a stand-in).
    bed.world().runtime().scenes().Add(game::SceneList::LevelPosition(4), game::SceneList::LevelName(4),
                                       [](engine::SceneLoad&) {});
    game::ScenesIndex::sceneIndex = 6;
    Win(bed, 0, 0);
    bed.world().StepSeconds(4);
    engine::Object* button = bed.hud->objDialogVivctory->FindDeep(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    bed.Tap(button->GetComponent<engine::ui::Button>());
    EXPECT_EQ(GameContext::currentLevel, c.currentLevel) << c.button;
    game::LoadoutManager* loadout = game::LoadoutManager::current;
    ASSERT_NE(loadout, nullptr);
    EXPECT_EQ(loadout->isOpen(), c.loadout) << c.button;
    if (c.loadout) {
      bed.world().StepSeconds(0.5);
      EXPECT_EQ(HudTestBed::TextOf(loadout->textLevel), "关卡 1-" + std::to_string(c.currentLevel));
      EXPECT_EQ(bed.world().runtime().scenes().active()->name(), "Test") << "the loadout waits for play";
      bed.Tap(loadout->loadout->FindDeep("Play")->GetComponent<engine::ui::Button>());
    }
    ASSERT_TRUE(bed.world().StepUntil(
        [&bed] { return bed.world().runtime().scenes().active()->name() == game::LoadingScene::kName; }, 180))
        << c.button;
    EXPECT_EQ(game::ScenesIndex::sceneIndex, c.sceneIndex < 0 ? 6 : c.sceneIndex) << c.button;
  }
}

// The level after the last one in the build is still to come: continue says
// so, as the home screen's map does, and the dialog stays for home or replay.
TEST(VictoryDialogTest, ContinueToALevelNotInTheBuildYetSaysItIsComingAndStays) {
  HudTestBed bed(3);  // level 4 is not in the build
  bed.world().runtime().scenes().Add(game::SceneList::kLoading, game::LoadingScene::kName,
                                     game::LoadingScene::Build);
  Win(bed, 0, 0);
  bed.world().StepSeconds(4);
  bed.Tap(bed.hud->objDialogVivctory->FindDeep("Continue")->GetComponent<engine::ui::Button>());
  EXPECT_EQ(game::Notification::Instance()->text(), game::LevelManager::kComingSoon);
  EXPECT_FALSE(game::LoadoutManager::current->isOpen());
  bed.world().StepSeconds(2);
  EXPECT_EQ(bed.world().runtime().scenes().active()->name(), "Test");
  EXPECT_TRUE(bed.hud->objDialogVivctory->activeInHierarchy());
  EXPECT_TRUE(Shown(Victory(bed).btnHome));
}

// Bought in a level, potions and grenades go to the running session.
TEST(VictoryDialogTest, PacksBoughtInTheLevelsLoadoutGoToTheSession) {
  HudTestBed bed(3, 1, 100, 0, [](engine::Store& s) { s.SetInt(ProgressKeys::TotalHP, 1); });
  const int grenades = bed.session->numberBomb;
  game::LoadoutManager& loadout = *game::LoadoutManager::current;
  loadout.OpenLoadout();
  loadout.BuyHP(6);
  loadout.BuyGrenade(1);
  EXPECT_EQ(bed.session->numberHP, 1 + 6);
  EXPECT_EQ(bed.session->numberBomb, grenades + 1);
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalHP), 7);
  EXPECT_EQ(bed.store().GetInt(ProgressKeys::TotalGem), 100 - 45 - 9);
  EXPECT_EQ(HudTestBed::TextOf(bed.session->textGem), "46");
}

}  // namespace
