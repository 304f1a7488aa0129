// The game's launch reads every skeleton file: a sound folder fills the
// skeleton cache, a broken file stops the launch with its line, and a missing
// folder is reported without stopping it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Runtime.h"
#include "engine/resources/TestAssetTree.h"
#include "game/GameEntry.h"
#include "game/progress/ProgressTestBed.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

struct SkeletonLaunchTest : ::testing::Test {
  SkeletonLaunchTest() {
    testing_support::ResetGameStatics();
    fs::copy(testing_support::SourceAssets() + "/Resources", assets / "Resources",
             fs::copy_options::recursive);
    runtime.log().SetConsoleEnabled(false);
    runtime.log().SetCapture(true);
  }
  ~SkeletonLaunchTest() override { testing_support::ResetGameStatics(); }
  // Only the sample soldier: whether every shipped file is sound is the anim tests' matter.
  void CopySoldier() {
    fs::create_directories(assets / "skeletons");
    fs::copy(testing_support::SourceAssets() + "/skeletons/soldier.json", assets / "skeletons/soldier.json");
  }
  std::string Launch() {
    testing_support::WriteAssetIndex(assets.path());
    game::LaunchSettings settings;
    settings.dataDir = data.path();
    settings.assetsDir = assets.path();
    return game::Launch(runtime, settings);
  }
  TempDir data, assets;
  engine::Runtime runtime;
};

TEST_F(SkeletonLaunchTest, TheSkeletonsAreReadyInTheCache) {
  CopySoldier();
  ASSERT_EQ(Launch(), "");
  auto* cache = runtime.Service<engine::SkeletonCache>();
  ASSERT_TRUE(cache);
  EXPECT_TRUE(cache->Get("soldier"));
}

TEST_F(SkeletonLaunchTest, ABrokenSkeletonFileStopsTheLaunchWithItsLine) {
  CopySoldier();
  TempDir::Write(assets / "skeletons/enemies/spider.json",
                 R"({"bones": [{"name": "root", "parent": "body"}]})");
  EXPECT_EQ(Launch(), "broken skeleton file: " + (assets / "skeletons/enemies/spider.json") +
                          ": /bones/0/parent: unknown bone \"body\" (parents come before their children)");
}

TEST_F(SkeletonLaunchTest, AMissingSkeletonFolderIsReportedButDoesNotStopTheLaunch) {
  EXPECT_EQ(Launch(), "");
  EXPECT_TRUE(runtime.log().Contains("No skeleton folder: " + (assets / "skeletons")));
  EXPECT_EQ(runtime.Service<engine::SkeletonCache>()->Get("soldier"), nullptr);
}

}  // namespace
