// The start-up road: splash → loading → the scene the loading target names.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/base/ScenesIndex.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressTestBed.h"
#include "game/scenes/LevelLoader.h"
#include "game/scenes/SceneList.h"

namespace {

class BootScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::SceneList::Register(world.runtime());
    auto& scenes = world.runtime().scenes();
    // Stand-ins at the positions the loading scene reaches.
    scenes.Add(game::SceneList::kHome, "Home", [](engine::SceneLoad&) {});
    // Position 8 is where a target of 7 leads, as loading adds one. The five parts give this load
    // several steps to go through.
    scenes.Add(8, "Stage 1-4", [](engine::SceneLoad& load) {
      for (int i = 0; i < 5; ++i) load.Step("part", [&load] { load.scene().CreateObject("part"); });
    });
    scenes.Add(game::SceneList::kTryRoom, "Try Room", [](engine::SceneLoad&) {});
  }
  std::string Active() { return world.runtime().scenes().active()->name(); }
  testing_support::ProgressTestBed bed;  // the music settings read the progress store
  // A reference into bed, so bed has to be declared first.
  testing_support::TestWorld& world = bed.world;
};

TEST_F(BootScenesTest, SplashLeadsThroughLoadingToHome) {
  world.runtime().scenes().LoadScene("Splash");
  world.Step();
  EXPECT_EQ(Active(), "Splash");
  ASSERT_TRUE(world.StepUntil([&] { return Active() == "Loading"; }, 400));
  // Home is reached from target 2, one below its list position.
  EXPECT_EQ(game::ScenesIndex::sceneIndex, 2);
  ASSERT_TRUE(world.StepUntil([&] { return Active() == "Home"; }, 60));
}

TEST_F(BootScenesTest, LoadingOpensTheTargetPlusOneOrTheTryRoomAndResetsTheLevelState) {
  struct Case {
    int sceneIndex;
    bool tryRoom;
    const char* expected;
  };
  // The first two cases share target 7, which shows that the try room flag overrides the index.
  for (const Case& c : {Case{7, false, "Stage 1-4"}, Case{7, true, "Try Room"}, Case{2, false, "Home"}}) {
    game::ScenesIndex::sceneIndex = c.sceneIndex;
    game::GameContext::isTryRoom = c.tryRoom;
    // Any value other than 10 would do; it makes the reset checked below visible.
    game::GameContext::GEM_REVIVE = 40;
    // Starting frozen shows that loading still finishes at time scale zero and puts the scale back
    // to 1.
    world.time().SetTimeScale(0.0f);
    world.runtime().scenes().LoadScene("Loading");
    world.Step();
    ASSERT_EQ(Active(), "Loading");
    ASSERT_TRUE(world.StepUntil([&] { return Active() == c.expected; }, 60)) << c.expected;
    EXPECT_EQ(game::GameContext::GEM_REVIVE, 10) << "the per-level state is reset";
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  }
}

// A list position this build does not hold (past the last level) is an
// error line, and the player lands on the home screen.
TEST_F(BootScenesTest, LoadingAnEmptyListPositionOpensTheHomeScreen) {
  // Capture has to be on before the load, or the error line would not be there to find.
  world.log().SetCapture(true);
  game::ScenesIndex::sceneIndex = 30;  // no scene is listed at 31
  world.runtime().scenes().LoadScene("Loading");
  ASSERT_TRUE(world.StepUntil([&] { return Active() == "Home"; }, 60)) << Active();
  EXPECT_TRUE(world.log().Contains("no scene at list position 31; opening the home screen"));
  // The target is rewritten too, so it agrees with the home screen that opened.
  EXPECT_EQ(game::ScenesIndex::sceneIndex, 2);
}

TEST(LevelLoaderTest, ProgressTextLooksLikeAFloatPercent) {
  EXPECT_EQ(game::LevelLoader::ProgressText(0.0f), "0%");
  EXPECT_EQ(game::LevelLoader::ProgressText(0.2f), "20%");
  // One ninth is shown with seven significant digits, while whole percentages carry no decimals.
  EXPECT_EQ(game::LevelLoader::ProgressText(1.0f / 9.0f), "11.11111%");
  EXPECT_EQ(game::LevelLoader::ProgressText(1.0f), "100%");
}

TEST(SceneListTest, LevelNamesAndPositions) {
  EXPECT_EQ(game::SceneList::LevelName(4), "Stage 1-4");
  // Five levels make a stage: level 15 is the fifth of the third. Names end there, so 16 gives an
  // empty string.
  EXPECT_EQ(game::SceneList::LevelName(15), "Stage 3-5");
  EXPECT_EQ(game::SceneList::LevelName(0), "Stage 0");
  EXPECT_EQ(game::SceneList::LevelName(16), "");
  // Positions run four ahead of level numbers: 12 gives 16, just as level 4 stands at 8.
  EXPECT_EQ(game::SceneList::LevelPosition(12), 16);
}

}  // namespace
