// The one reader of the asset tree, on the tree the build staged: every file
// it lists reads whole, and a missing file, a file cut short and a path that
// leaves the tree are refused with one line.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/AssetReader.h"
#include "engine/store/TempDir.h"

namespace fs = std::filesystem;
using engine::AssetFault;
using engine::AssetReader;
using testing_support::TempDir;

namespace {

const std::string kTree = SALVO_ASSET_TREE;

// Checks two known files before the loop, because an index with no entries would pass the loop
// without reading anything.
TEST(AssetReaderTest, EveryFileTheIndexListsReadsWhole) {
  AssetReader assets(kTree);
  ASSERT_TRUE(assets.index()) << assets.indexFault();
  ASSERT_TRUE(assets.Has("levels/stage-1-1.tmj"));
  ASSERT_TRUE(assets.Has("fonts/wqy-microhei.ttc"));
  for (const engine::AssetEntry& entry : assets.index()->entries()) {
    engine::AssetBytes file = assets.Read(entry.path);
    EXPECT_TRUE(file.ok()) << file.Line();
    EXPECT_EQ(file.bytes.size(), entry.size) << entry.path;
  }
}

TEST(AssetReaderTest, RefusesWhatIsNotThereOrLeavesTheTreeWithOneLine) {
  AssetReader assets(kTree);
  // A refused path is reported as it was asked for, without the tree's folder in front, while a
  // missing file is reported with its full path. For the empty path the line therefore starts at
  // the colon.
  const std::string leaves = ": refused: the path leaves the asset tree or is not plain";
  // Being refused doesn't depend on where a path ends up: "levels//stage-1-1.tmj" would open a
  // real file on most systems, but the doubled slash makes it not plain. Backslashes and a drive
  // letter are refused the same way.
  const struct {
    const char* path;
    AssetFault fault;
    std::string line;
  } cases[] = {
      {"levels/stage-9-9.tmj", AssetFault::Missing, kTree + "/levels/stage-9-9.tmj: not found"},
      {"../CMakeLists.txt", AssetFault::BadPath, "../CMakeLists.txt" + leaves},
      {"levels/../../CMakeLists.txt", AssetFault::BadPath, "levels/../../CMakeLists.txt" + leaves},
      {"/etc/passwd", AssetFault::BadPath, "/etc/passwd" + leaves},
      {"levels\\stage-1-1.tmj", AssetFault::BadPath, "levels\\stage-1-1.tmj" + leaves},
      {"C:/levels/stage-1-1.tmj", AssetFault::BadPath, "C:/levels/stage-1-1.tmj" + leaves},
      {"levels//stage-1-1.tmj", AssetFault::BadPath, "levels//stage-1-1.tmj" + leaves},
      {"", AssetFault::BadPath, leaves},
  };
  for (const auto& c : cases) {
    engine::AssetBytes file = assets.Read(c.path);
    EXPECT_EQ(file.fault, c.fault) << c.path;
    EXPECT_EQ(file.Line(), c.line) << c.path;
    EXPECT_TRUE(file.bytes.empty()) << c.path;
  }
}

// Only one map is copied beside the full index, so the other entries are listed without a file
// behind them, which the last check uses.
TEST(AssetReaderTest, AFileCutShortOrChangedAfterTheBuildIsRefused) {
  TempDir tree;
  fs::copy(kTree + "/index.txt", tree / "index.txt");
  fs::create_directories(tree / "levels");
  const std::string map = tree / "levels/stage-1-1.tmj";
  fs::copy(kTree + "/levels/stage-1-1.tmj", map);
  // Taken while the copy still agrees with the index, as the successful read below confirms; the
  // expected messages are worked out from it.
  const std::uintmax_t size = fs::file_size(map);
  AssetReader assets(tree.path());
  ASSERT_TRUE(assets.Read("levels/stage-1-1.tmj").ok());

  // The same reader is used throughout, so a read has to look at the file as it is now. For a map
  // of 1001 bytes the line would say "500 of 1001 bytes", and no partial content is handed out.
  fs::resize_file(map, size / 2);
  engine::AssetBytes cut = assets.Read("levels/stage-1-1.tmj");
  EXPECT_EQ(cut.fault, AssetFault::Truncated);
  EXPECT_EQ(cut.Line(),
            map + ": truncated (" + std::to_string(size / 2) + " of " + std::to_string(size) + " bytes)");
  EXPECT_TRUE(cut.bytes.empty());

  // Growing the file past its listed size gives the same fault as cutting it, so only the line
  // tells the two apart: 1001 listed bytes would be reported as 1004 found.
  fs::resize_file(map, size + 3);
  engine::AssetBytes longer = assets.Read("levels/stage-1-1.tmj");
  EXPECT_EQ(longer.fault, AssetFault::Truncated);
  EXPECT_EQ(longer.Line(), map + ": not the file the build made (" + std::to_string(size + 3) + " bytes, " +
                               std::to_string(size) + " in the asset index)");

  // Listed but gone: as missing as a file the index never knew.
  EXPECT_EQ(assets.Read("skeletons/soldier.json").fault, AssetFault::Missing);
}

// Without an index there is no size to compare, so Read returns what is on the disk. List answers
// from the index alone and stays empty even though the .json file is there.
TEST(AssetReaderTest, ATreeWithoutAnIndexReadsButListsNothing) {
  TempDir tree;
  TempDir::Write(tree / "skeletons/soldier.json", "{}");
  AssetReader assets(tree.path());
  EXPECT_FALSE(assets.index());
  EXPECT_EQ(assets.indexFault(), "asset index " + (tree / "index.txt") + ": not found");
  EXPECT_TRUE(assets.List("skeletons", ".json").empty());
  EXPECT_EQ(assets.Read("skeletons/soldier.json").bytes, "{}");
}

}  // namespace
