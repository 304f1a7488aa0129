// The asset index the build writes lists exactly the files of the source
// tree's assets (the authoring scripts and notes stay behind) and the font it
// copies from the font package, each with its size.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/AssetIndex.h"
#include "engine/resources/AssetReader.h"

namespace fs = std::filesystem;
using engine::AssetEntry;
using engine::AssetIndex;

namespace {

// Holds the reader's index against a list built here from the disk. The whole vectors are
// compared, so a file too many, a file too few, a wrong size or another order fails.
TEST(AssetIndexTest, TheBuiltIndexMatchesTheSourceTreeAndTheFont) {
  std::vector<AssetEntry> expected;
  const fs::path source = fs::path(SALVO_SOURCE_DIR) / "assets";
  for (const auto& item : fs::recursive_directory_iterator(source)) {
    // The walk also yields folders, which is_regular_file() drops; paths are kept relative with
    // forward slashes, the spelling the index uses.
    std::string extension = item.path().extension().string();
    if (item.is_regular_file() && extension != ".py" && extension != ".md")
      expected.push_back({fs::relative(item.path(), source).generic_string(), item.file_size()});
  }
  // The font lies outside the assets folder, so the walk above can't find it; it is added under
  // the path it has in the staged tree.
  expected.push_back(
      {"fonts/" + fs::path(SALVO_FONT_FILE).filename().string(), fs::file_size(SALVO_FONT_FILE)});
  // A directory walk has no defined order, and entries() is compared item by item, so the expected
  // list must be sorted by path first.
  std::sort(expected.begin(), expected.end(),
            [](const AssetEntry& a, const AssetEntry& b) { return a.path < b.path; });

  engine::AssetReader assets(SALVO_ASSET_TREE);
  ASSERT_TRUE(assets.index()) << assets.indexFault();
  EXPECT_EQ(assets.index()->entries(), expected);
}

TEST(AssetIndexTest, ListsAFolderByExtensionAndFindsFiles) {
  std::string error;
  // Entries go through Format and back through Parse, deliberately out of path order: soldier.json
  // comes before enemies/spider.json here and after it in the listing below. The folder name must
  // match up to a slash, so skeletonsextra/x.json stays out though it begins with "skeletons",
  // while files in subfolders count.
  auto index = AssetIndex::Parse(AssetIndex::Format({{"skeletons/soldier.json", 10},
                                                     {"levels/stage-0.tmj", 5},
                                                     {"skeletons/enemies/spider.json", 7},
                                                     {"skeletons/notes.txt", 1},
                                                     {"skeletonsextra/x.json", 2}}),
                                 error);
  ASSERT_TRUE(index) << error;
  EXPECT_EQ(index->List("skeletons", ".json"),
            (std::vector<std::string>{"skeletons/enemies/spider.json", "skeletons/soldier.json"}));
  ASSERT_TRUE(index->Find("levels/stage-0.tmj"));
  EXPECT_EQ(index->Find("levels/stage-0.tmj")->size, 5u);
  EXPECT_FALSE(index->Find("levels/stage-1.tmj"));
}

TEST(AssetIndexTest, AMalformedIndexIsRefusedWithItsLine) {
  // A comment counts as a line, so the bad third line of the first case is reported as 3, and the
  // good entry before it doesn't save the index. A size must be digits only: "-4" and "4x" are
  // refused, not wrapped or cut to 4.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"# comment\n12 levels/a.tmj\nlevels/b.tmj\n", "line 3: expected '<size> <path>'"},
      {"-4 levels/a.tmj\n", "line 1: expected '<size> <path>'"},
      {"4x levels/a.tmj\n", "line 1: expected '<size> <path>'"},
      {"4 ../secret\n", "line 1: not a path inside the tree: '../secret'"},
      {"4 /etc/passwd\n", "line 1: not a path inside the tree: '/etc/passwd'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AssetIndex::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
