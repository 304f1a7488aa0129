// The opening story: shown once, captions on their timetable, the second page
// with the sixth caption, the skip button from 3 s, and the way on to "Splash".
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/home/StoryManager.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/scenes/SceneList.h"
#include "game/scenes/StoryScene.h"

namespace {

using game::StoryManager;
using game::StoryScene;

// Plays the opening story frame by frame and reads the result out of whichever scene is active.
// SetUp registers the skeleton cache and the scene list, Open loads the story and runs its first
// frame, and StepTo then moves to a time counted from that frame. The helpers look objects up
// afresh at each call, because the story hands over to another scene and its objects are not to be
// relied on after that.
class StoryManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.runtime().SetService(std::make_unique<engine::SkeletonCache>(
        engine::AssetReader(testing_support::SourceAssets()), world.log()));
    game::SceneList::Register(world.runtime());
  }
  std::string Active() { return world.runtime().scenes().active()->name(); }
  // Null once the active scene has no "Story" object. Caption uses the result unchecked, so call
  // it only while the story is running.
  StoryManager* Manager() {
    engine::Object* director = world.runtime().scenes().active()->Find("Story");
    return director ? director->GetComponent<StoryManager>() : nullptr;
  }
  std::string Caption() { return Manager()->textDisplay->text; }
  // False for a name that is not found as well as for an object that is switched off, itself or
  // through a parent.
  bool Shown(const char* name) {
    engine::Object* o = world.runtime().scenes().active()->Find(name);
    return o && o->activeInHierarchy();
  }
  // Steps on to `seconds` after the story's first frame.
  void StepTo(double seconds) {
    // At 60 frames a second 4.9 s is frame 294, plus the one Open has run: 295. Rounding keeps a
    // product just under a whole number from losing a frame. Times must not go backwards, or the
    // step count turns negative.
    int target = static_cast<int>(std::lround(seconds * 60)) + 1;
    world.Step(target - ticks);
    ticks = target;
  }
  void Open() {
    world.runtime().scenes().LoadScene(StoryScene::kName);
    world.Step();
    ticks = 1;
  }

  testing_support::ProgressTestBed bed;
  // A reference into bed, so bed must stay declared above it.
  testing_support::TestWorld& world = bed.world;
  // Frames run since Open. StepUntil does not add to it, so a StepTo after a StepUntil would land
  // late.
  int ticks = 0;
};

TEST_F(StoryManagerTest, FirstLaunchMarksTheStoryAndPlaysTheCaptionsOnTheirTimetable) {
  Open();
  ASSERT_EQ(Active(), StoryScene::kName);
  EXPECT_EQ(bed.store().GetString(game::ProgressKeys::StoryGame), "story") << "written as the story starts";

  // When each caption shows, counted from the first one.
  const double shownAt[] = {0, 5, 10, 15, 21.7, 24.2, 26.7, 30, 35};
  const std::vector<std::string> captions = StoryScene::Captions();
  ASSERT_EQ(captions.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    if (i > 0) {
      // Looks 0.1 s, or six frames, to either side of each change: the fifth caption, due at 21.7,
      // is checked at 21.6 and 21.8.
      StepTo(shownAt[i] - 0.1);
      EXPECT_EQ(Caption(), captions[i - 1]) << "caption " << i << " still stands";
    }
    StepTo(shownAt[i] + 0.1);
    EXPECT_EQ(Caption(), captions[i]) << "caption " << i + 1;
    bool secondPage = Manager()->skeletonComic2->object().activeInHierarchy();
    // The index counts from zero while the messages count from one.
    EXPECT_EQ(secondPage, i >= StoryManager::kSecondPageCaption) << "caption " << i + 1;
  }
  // The last caption stands, then the story leads on by itself.
  StepTo(35 + Manager()->lastCaptionSeconds - 0.1);
  EXPECT_EQ(Active(), StoryScene::kName);
  EXPECT_TRUE(world.StepUntil([&] { return Active() == "Splash"; }, 30));
}

TEST_F(StoryManagerTest, FiguresActWhenTheirPanelsAppear) {
  Open();
  StepTo(4.9);
  EXPECT_FALSE(Shown("ship")) << "the gunship waits for the second panel";
  StepTo(5.2);
  EXPECT_TRUE(Shown("ship"));
  // Between the sixth caption at 24.2 s and the seventh at 26.7 s, so the second page is already
  // up.
  StepTo(25);
  EXPECT_FALSE(Shown("walker1")) << "page 1's figures go once page 2 covers it";
  EXPECT_TRUE(Shown("meiiStand"));
  EXPECT_FALSE(Shown("gordonStand"));
  StepTo(35.1);
  EXPECT_FALSE(Shown("meiiStand"));
  EXPECT_TRUE(Shown("charge1"));
}

TEST_F(StoryManagerTest, SkipButtonAppearsAfterThreeSecondsAndLeavesForTheSplash) {
  Open();
  StoryManager* manager = Manager();
  ASSERT_NE(manager->btnSkip, nullptr);
  StepTo(2.9);
  EXPECT_FALSE(manager->btnSkip->activeInHierarchy());
  StepTo(3.1);
  ASSERT_TRUE(manager->btnSkip->activeInHierarchy());
  engine::ui::RectTransform& rect = engine::ui::RectOf(*manager->btnSkip);
  // The tap point is worked out from the button's own bounds, so the test holds wherever the
  // button is placed.
  world.Tap(1, rect.canvas()->CanvasToScreen(rect.CanvasBounds().center()));
  EXPECT_TRUE(world.StepUntil([&] { return Active() == "Splash"; }, 10));
}

TEST_F(StoryManagerTest, LaterLaunchesPassStraightToTheSplash) {
  // Must be stored before the scene loads, so that this run counts as a later launch.
  bed.store().SetString(game::ProgressKeys::StoryGame, "story");
  world.runtime().scenes().LoadScene(StoryScene::kName);
  ASSERT_TRUE(world.StepUntil([&] { return Active() == "Splash"; }, 3));
  EXPECT_FALSE(world.runtime().log().Contains("error"));
}

}  // namespace
