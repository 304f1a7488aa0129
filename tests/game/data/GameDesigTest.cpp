// The data authoring tool's command line: checking, showing and editing a data
// file (edits that do not fit are refused and the file stays as it was), and
// the loads that fill the store's cached copy and the live stats.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/data/GameDesig.h"
#include "game/progress/GunConfig.h"
#include "game/progress/ProgressTestBed.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// Each test works on its own copy of the Resources folder and an empty data folder, so edits and
// deliberately broken files never reach the source assets. A command line goes through Run, which
// keeps the exit code and the text of both streams; the tests then compare these with the bytes on
// disk, or with the store and the live stats that a load has filled. Gun stats are static members,
// so the game statics are reset before and after each test to keep values from leaking between
// them.
struct GameDesigTest : ::testing::Test {
  GameDesigTest() {
    testing_support::ResetGameStatics();
    fs::copy(testing_support::SourceAssets() + "/Resources", assets / "Resources",
             fs::copy_options::recursive);
  }
  ~GameDesigTest() override { testing_support::ResetGameStatics(); }
  // Both texts belong to the latest call only, since each run overwrites them. Temporary files
  // stand in for the console because the tool writes to C streams.
  int Run(std::vector<std::string> args) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    int code = game::GameDesig::RunCommand(args, assets.path(), data.path(), out, err);
    output = Slurp(out);
    errors = Slurp(err);
    return code;
  }
  // The rewind is needed because writing left the position at the end. At most 65536 bytes are
  // read, and the string is cut to what arrived. The stream is closed here, which also deletes the
  // temporary file, so the caller must not use it again.
  static std::string Slurp(std::FILE* f) {
    std::rewind(f);
    std::string text(1 << 16, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
  }
  TempDir assets, data;
  std::string output, errors;
};

// The lines of `after` that differ from those of `before` at the same place.
std::vector<std::string> ChangedLines(const std::string& before, const std::string& after) {
  // Lines are paired by position with no attempt to realign, so one inserted line makes the
  // shifted lines after it count as changed too. Once `before` runs out, its line is taken as
  // empty, so extra non-empty lines are reported. Lines that `after` lacks at its end are not.
  std::istringstream a(before), b(after);
  std::vector<std::string> changed;
  std::string x, y;
  while (std::getline(b, y)) {
    if (!std::getline(a, x)) x.clear();
    if (x != y) changed.push_back(y);
  }
  return changed;
}

TEST_F(GameDesigTest, ChecksShowsAndEditsDataFiles) {
  EXPECT_EQ(Run({"check"}), 0) << errors;
  EXPECT_NE(output.find("all 21 data files are good"), std::string::npos);
  EXPECT_EQ(Run({"show", "Data/guns"}), 0) << errors;
  EXPECT_NE(output.find("\"GunName\": \"H Plus\""), std::string::npos);

  const std::string gunsFile = assets / "Resources/Data/guns.json";
  const std::string written = TempDir::Read(gunsFile);
  // The number is a zero-based place in the list, not a GunID: 1 means the second record.
  EXPECT_EQ(Run({"set", "Data/guns", "1", "DamageBullet", "5"}), 0) << errors;
  EXPECT_EQ(ChangedLines(written, TempDir::Read(gunsFile)),
            std::vector<std::string>{"            \"DamageBullet\": 5"})
      << "the file's other numbers stay as they were written";
  EXPECT_EQ(Run({"set", "Data/guns", "0", "DamageBullet", "5"}), 0) << errors;
  EXPECT_NE(TempDir::Read(gunsFile).find("\"DamageBullet\": 5\n"), std::string::npos);
  EXPECT_EQ(Run({"set", "Data/guns", "0", "GunName", "Mk II"}), 0) << errors;
  EXPECT_NE(TempDir::Read(gunsFile).find("\"GunName\": \"Mk II\""), std::string::npos);

  // Taken after the successful edits, so one comparison after the loop covers all the refusals
  // together.
  const std::string before = TempDir::Read(gunsFile);
  // Each row spoils one thing: a fraction for a whole number, an unknown field, a place past the
  // 11 guns, a place that is no number, an unknown file, then the command line itself.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } refused[] = {
      {{"set", "Data/guns", "0", "DamageBullet", "2.5"}, "expected a whole number"},
      {{"set", "Data/guns", "0", "Damage", "3"}, "no field 'Damage'"},
      {{"set", "Data/guns", "99", "DamageBullet", "3"}, "beyond the list"},
      {{"set", "Data/guns", "x", "DamageBullet", "3"}, "is not a number"},
      {{"set", "Data/nothing", "0", "DamageBullet", "3"}, "no data file 'Data/nothing'"},
      {{"show"}, "wrong arguments"},
      {{"fly"}, "unknown design command 'fly'"},
      {{"load-guns", "--data-dir", "/tmp/x"}, "takes no arguments"},
  };
  for (const auto& r : refused) {
    EXPECT_EQ(Run(r.args), 1) << r.says;
    EXPECT_NE(errors.find(r.says), std::string::npos) << errors;
  }
  EXPECT_EQ(TempDir::Read(gunsFile), before) << "refused edits leave the file as it was";

  TempDir::Write(assets / "Resources/Data/Upgrade/Guns/ammo.json", "{\"listAmmoUpgrade\": [}");
  EXPECT_EQ(Run({"check"}), 1);
  EXPECT_NE(errors.find("ammo.json: line 1"), std::string::npos) << errors;
}

TEST_F(GameDesigTest, LoadGunFillsTheCacheAndOnlyTheFirstEightLiveStats) {
  EXPECT_EQ(Run({"set", "Data/guns", "0", "DamageBullet", "6"}), 0) << errors;  // gun M
  // Place 8 holds gun number 9, which is past the eight guns whose live stats this command fills.
  EXPECT_EQ(Run({"set", "Data/guns", "8", "DamageBullet", "9"}), 0) << errors;  // gun H
  EXPECT_EQ(Run({"load-guns"}), 0) << errors;
  EXPECT_EQ(game::GunConfig::M_damageBullet, 6);
  EXPECT_EQ(game::GunConfig::H_damageBullet, 2) << "guns 9 to 11 are left as they are";
  EXPECT_EQ(Run({"load-player"}), 0) << errors;
  engine::Log log;
  log.SetConsoleEnabled(false);
  std::string error;
  auto store = engine::Store::Open(data.path(), log, error);
  ASSERT_TRUE(store) << error;
  // The cache takes the whole file text, so it holds the 9 for gun H while the live stat above
  // stays at 2.
  EXPECT_EQ(store->GetString("GunData"), TempDir::Read(assets / "Resources/Data/guns.json"));
  EXPECT_FALSE(store->GetString("PlayerData").empty());
}

}  // namespace
