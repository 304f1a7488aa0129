// Text assets by path inside the resource folder, and the paths that are refused.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/store/TempDir.h"

using testing_support::TempDir;

// Callers leave the extension out and the loader finds it: Data/guns gives guns.json,
// Data/Tips/first gives first.txt.
TEST(ResourcesTest, ReadsTextAssetsByPathWithTheirExtension) {
  TempDir assets;
  TempDir::Write(assets / "Resources/Data/guns.json", R"({"guns":[]})");
  TempDir::Write(assets / "Resources/Data/Tips/first.txt", "你好");
  // An empty file still counts as found, so callers must look at `found`, not at whether the text
  // is empty.
  TempDir::Write(assets / "Resources/Data/empty.json", "");
  // With both extensions present the .json file is taken and the .txt file is ignored.
  TempDir::Write(assets / "Resources/Data/both.json", "json wins");
  TempDir::Write(assets / "Resources/Data/both.txt", "txt");
  engine::Resources resources(assets.path());
  struct Case {
    const char* path;
    const char* text;
  } cases[] = {{"Data/guns", R"({"guns":[]})"},
               {"Data/Tips/first", "你好"},
               {"Data/empty", ""},
               {"Data/both", "json wins"}};
  for (const auto& c : cases) {
    engine::TextAsset asset = resources.LoadText(c.path);
    EXPECT_TRUE(asset.found) << c.path << ": " << asset.error;
    EXPECT_EQ(asset.text, c.text) << c.path;
  }
  EXPECT_EQ(resources.LoadText("Data/guns").file, assets / "Resources/Data/guns.json");
}

TEST(ResourcesTest, MissingAssetsAndBadPathsGiveNoText) {
  TempDir assets;
  // This file really exists one level above Resources, so "../secret" would find it if the path
  // were simply joined. In the same way guns.json exists for "Data//guns" and "Data/./guns": these
  // are refused for their form, not for want of a file.
  TempDir::Write(assets / "secret.json", "outside the resource folder");
  TempDir::Write(assets / "Resources/Data/guns.json", "{}");
  engine::Resources resources(assets.path());
  engine::TextAsset missing = resources.LoadText("Data/players");
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.error, "not found");
  // With neither extension present, the .json name is the one reported.
  EXPECT_EQ(missing.file, assets / "Resources/Data/players.json") << "the error names the file looked for";
  for (const char* path : {"../secret", "/etc/passwd", "Data/../../secret", "Data//guns", "Data/./guns",
                           "Data\\guns", "", "Data/"}) {
    engine::TextAsset asset = resources.LoadText(path);
    EXPECT_FALSE(asset.found) << path;
    // A malformed path has its own error, distinct from the "not found" of a well-formed path with
    // no file.
    EXPECT_EQ(asset.error, "bad path") << path;
  }
  EXPECT_FALSE(resources.LoadText("Data").found) << "a folder is not a text asset";
}
