// The game's launch reads every skeleton file: a sound folder fills the
// skeleton cache; a broken file, a deleted one that a template needs or a
// missing folder stops the launch with one line naming it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Runtime.h"
#include "engine/resources/TestAssetTree.h"
#include "game/GameEntry.h"
#include "game/data/CopiedAssetsLaunch.h"
#include "game/progress/ProgressTestBed.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

struct SkeletonLaunchTest : ::testing::Test, testing_support::CopiedAssetsLaunch {
  SkeletonLaunchTest() { CopyAssets("Resources"); }
  void CopySkeletons() { CopyAssets("skeletons"); }
};

TEST_F(SkeletonLaunchTest, TheSkeletonsAreReadyInTheCache) {
  CopySkeletons();
  ASSERT_EQ(Launch(), "");
  auto* cache = runtime.Service<engine::SkeletonCache>();
  ASSERT_TRUE(cache);
  EXPECT_TRUE(cache->Get("soldier"));
}

TEST_F(SkeletonLaunchTest, ABrokenSkeletonFileStopsTheLaunchWithItsLine) {
  CopySkeletons();
  TempDir::Write(assets / "skeletons/enemies/spider.json",
                 R"({"bones": [{"name": "root", "parent": "body"}]})");
  EXPECT_EQ(Launch(), "broken skeleton file: " + (assets / "skeletons/enemies/spider.json") +
                          ": /bones/0/parent: unknown bone \"body\" (parents come before their children)");
}

TEST_F(SkeletonLaunchTest, AMissingSkeletonFolderStopsTheLaunchWithItsLine) {
  EXPECT_EQ(Launch(), "skeleton folder not found: " + (assets / "skeletons"));
}

// A skeleton a template draws, deleted: the launch stops naming it instead of
// the figure playing unseen. One the templates do not need may go.
TEST_F(SkeletonLaunchTest, ADeletedSkeletonThatATemplateNeedsStopsTheLaunch) {
  CopySkeletons();
  for (const char* needed : {"meii", "enemies/spider", "flyboss/gunship", "pickups/coin"}) {
    SCOPED_TRACE(needed);
    const std::string file = assets / (std::string("skeletons/") + needed + ".json");
    const std::string good = TempDir::Read(file);
    auto launch = [&] {
      testing_support::ResetGameStatics();
      engine::Runtime fresh;
      fresh.log().SetConsoleEnabled(false);
      game::LaunchSettings settings;
      settings.dataDir = data.path();
      settings.assetsDir = assets.path();
      return game::Launch(fresh, settings);
    };
    // Deleted after the tree's index was made, and deleted from the index too.
    testing_support::WriteAssetIndex(assets.path());
    fs::remove(file);
    EXPECT_EQ(launch().rfind("broken skeleton file: " + file, 0), 0u);
    testing_support::WriteAssetIndex(assets.path());
    EXPECT_EQ(launch(), "missing skeleton file: " + file);
    TempDir::Write(file, good);
  }
  fs::remove(assets / "skeletons/soldier.json");
  EXPECT_EQ(Launch(), "");
}

}  // namespace
