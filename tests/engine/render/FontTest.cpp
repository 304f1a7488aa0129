// The font travels in the asset tree and is read through its reader: the
// staged tree's font opens, and a tree whose font is missing, cut short or no
// font at all is refused with one line that names the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Font.h"
#include "engine/resources/AssetIndex.h"
#include "engine/store/TempDir.h"

namespace {

using testing_support::TempDir;

TEST(FontTest, TheTreesFontOpens) {
  std::string error;
  auto font = engine::Font::Open(engine::AssetReader(SALVO_ASSET_TREE), error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->path(), std::string(SALVO_ASSET_TREE) + "/" + engine::Font::kTreePath);
  EXPECT_GT(font->Measure("准备", 32).x, 40);
}

TEST(FontTest, AMissingCutOrBrokenFontIsRefusedWithItsFile) {
  const std::uint64_t fullSize = std::filesystem::file_size(SALVO_FONT_FILE);
  const std::string head = TempDir::Read(SALVO_FONT_FILE).substr(0, 100);
  const struct {
    const char* name;
    std::string bytes;  // empty: no font file
    std::uint64_t listed;
    std::string says;
  } cases[] = {
      {"missing", "", 0, "font not found: TREE/fonts/wqy-microhei.ttc (the build copies it"},
      {"cut short", head, fullSize,
       "font TREE/fonts/wqy-microhei.ttc: truncated (100 of " + std::to_string(fullSize) + " bytes)"},
      {"no font", "not a font at all", 17, "cannot read the font TREE/fonts/wqy-microhei.ttc: "},
  };
  for (const auto& c : cases) {
    TempDir tree;
    std::vector<engine::AssetEntry> entries;
    if (!c.bytes.empty()) {
      TempDir::Write(tree / engine::Font::kTreePath, c.bytes);
      entries.push_back({engine::Font::kTreePath, c.listed});
    }
    TempDir::Write(tree / engine::AssetIndex::kFileName, engine::AssetIndex::Format(entries));
    std::string error;
    EXPECT_FALSE(engine::Font::Open(engine::AssetReader(tree.path()), error)) << c.name;
    std::string says = c.says;
    says.replace(says.find("TREE"), 4, tree.path());
    EXPECT_EQ(error.rfind(says, 0), 0u) << c.name << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
  }
}

}  // namespace
