// The start of the game with its data and progress: broken or missing data
// files stop it with one line, a broken store is set aside and the game starts,
// a second instance is refused, and the store dump prints every value.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resources/TestAssetTree.h"
#include "engine/store/Store.h"
#include "game/GameEntry.h"
#include "game/data/CopiedAssetsLaunch.h"
#include "game/data/ProgressSetup.h"
#include "game/data/SaveDataGun.h"
#include "game/level/GameScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GunConfig.h"
#include "game/progress/ProgressTestBed.h"
#include "game/progress/StoredDateTime.h"
#include "harness/ScopedTimeZone.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// The game is started on copied asset folders and a temporary data folder, and a start is judged
// by the returned text: empty for success, otherwise the error line. Tests that need a second
// runtime or other settings call game::Launch themselves instead of the fixture's Launch. Where a
// store must already hold values, it is opened in an inner block and closed at the block's end,
// before the launch or the dump opens the same folder.
struct LaunchTest : ::testing::Test, testing_support::CopiedAssetsLaunch {
  LaunchTest() {
    for (const char* folder : {"Resources", "skeletons"}) CopyAssets(folder);
  }
};

TEST_F(LaunchTest, LoadsTheDataBeforeTheFirstScene) {
  ASSERT_EQ(Launch(), "");
  EXPECT_TRUE(game::CacheGame::bound());
  EXPECT_EQ(game::SaveDataGun::gunContainer.guns.size(), 11u);
  // Checked before the first Tick, so both the held records and the live stats come from the
  // launch itself.
  EXPECT_EQ(game::GunConfig::M_damageBullet, game::SaveDataGun::gunContainer.guns[0].DamageBullet);
  runtime.Tick();
  EXPECT_EQ(runtime.Service<engine::Store>()->GetString("GunData").empty(), false);
}

TEST_F(LaunchTest, ABrokenOrMissingDataFileStopsTheStartWithOneLine) {
  // The four rows cover different stages of reading: text that is not JSON, a file that is gone, a
  // value of the wrong type, and well-formed data with too few entries (two upgrade steps where
  // eleven, 0 to 10, are needed).
  const struct {
    const char* file;
    const char* text;  // null: remove the file
    const char* says;
  } cases[] = {
      {"Resources/Data/guns.json", "{\"guns\": [ {\"GunID\": 1,, } ]}", "guns.json: line 1, column "},
      {"Resources/Data/Upgrade/Characters/Sia.json", nullptr, "Sia.json: not found"},
      {"Resources/Data/AmmoData.json", "{\"ammos\": [{\"GunID\": \"two\"}]}",
       "AmmoData.json: ammos[0].GunID"},
      {"Resources/Data/Upgrade/Guns/guns_h.json", "{\"listGunUpgrade\": [{}, {}]}", "needs steps 0 to 10"},
  };
  // One file is spoiled per round and its good text is put back at the end, so the error can only
  // be about the file of this round.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = assets / c.file;
    const std::string good = TempDir::Read(file);
    if (c.text)
      TempDir::Write(file, c.text);
    else
      fs::remove(file);
    // A new runtime for each round keeps anything a failed start left behind out of the next one.
    engine::Runtime fresh;
    fresh.log().SetConsoleEnabled(false);
    game::LaunchSettings settings;
    settings.dataDir = data.path();
    settings.assetsDir = assets.path();
    // The index is written after the file was changed or removed, so that it describes the folder
    // as the launch will find it.
    testing_support::WriteAssetIndex(assets.path());
    std::string error = game::Launch(fresh, settings);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(assets / c.file), std::string::npos) << "the line names the file: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    TempDir::Write(file, good);
  }
}

TEST_F(LaunchTest, ABrokenStoreIsSetAsideAndTheGameStarts) {
  // 8192 equal bytes cannot be read as a store, yet the file exists and is not empty, so this is
  // damage and not a first start.
  TempDir::Write(data / "progress.db", std::string(8192, '\x5a'));
  ASSERT_EQ(Launch(), "");
  bool setAside = false;
  // The name goes on after "broken-", so only its beginning is compared: rfind with position 0 can
  // match nowhere else.
  for (const auto& e : fs::directory_iterator(data.path()))
    setAside = setAside || e.path().filename().string().rfind("progress.db.broken-", 0) == 0;
  EXPECT_TRUE(setAside);
  EXPECT_TRUE(runtime.log().Contains("and started a fresh store"));
  // Writing and reading back a value shows that progress works on the replacement store, not just
  // that the start got through.
  game::CacheGame::SaveCoin(10);
  EXPECT_EQ(game::CacheGame::GetTotalCoins(), 10);
}

TEST_F(LaunchTest, ASecondInstanceGetsAClearError) {
  ASSERT_EQ(Launch(), "");
  // The fixture's runtime is still alive and keeps the data folder in use while this one tries to
  // start on it.
  engine::Runtime second;
  second.log().SetConsoleEnabled(false);
  game::LaunchSettings settings;
  settings.dataDir = data.path();
  settings.assetsDir = assets.path();
  std::string error = game::Launch(second, settings);
  EXPECT_NE(error.find("in use by another running instance"), std::string::npos) << error;
}

TEST_F(LaunchTest, TheStoreDumpPrintsEveryValueAsJson) {
  {
    engine::Log log;
    log.SetConsoleEnabled(false);
    std::string error;
    auto store = engine::Store::Open(data.path(), log, error);
    ASSERT_TRUE(store) << error;
    // One value of each kind is stored, plus a string whose quotes and line break need escaping.
    // They are not written in key order, while the dump expected below is sorted by key.
    store->SetInt("TotalCoin", 120);
    store->SetFloat("VolumeMusic", 0.7f);
    store->SetString("IntroGame", "intro");
    store->SetString("Quote", "a \"b\"\n");
  }
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(game::ProgressSetup::DumpStore(data.path(), out, err), 0);
  std::rewind(out);
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), out));
  // The float must come out as 0.7, the short form, and not as the longer decimal expansion of the
  // nearest float.
  EXPECT_EQ(text,
            "{\n  \"IntroGame\": \"intro\",\n  \"Quote\": \"a \\\"b\\\"\\n\",\n  \"TotalCoin\": 120,\n"
            "  \"VolumeMusic\": 0.7\n}\n");
  std::fclose(out);
  std::fclose(err);
}

// Stores from before times were kept as instants hold local wall-clock ticks.
TEST_F(LaunchTest, TimesStoredAsLocalWallClockTicksAreRewrittenAsInstantsOnce) {
  // The zone must be set before the launch, because the rewriting depends on the local offset. In
  // this notation the sign is reversed: -8 means eight hours ahead of UTC.
  testing_support::ScopedTimeZone zone("CST-8");  // UTC+8
  // Builds the old stored form: the ticks with bit 63 set, printed as a signed number and
  // therefore negative. The bit is set on an unsigned value so that the sign does not get in the
  // way.
  const auto wallClock = [](const engine::DateTime& at) {
    return std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(at.Ticks()) | (1ull << 63)));
  };
  {
    std::string error;
    auto store = engine::Store::Open(data.path(), runtime.log(), error);
    ASSERT_TRUE(store) << error;
    store->SetString("SaveTime", wallClock({2026, 12, 23, 19, 27, 53, 0}));
    store->SetString("LastTimeInSceneHome", "not a time");
  }
  ASSERT_EQ(Launch(), "");
  engine::Store& store = *runtime.Service<engine::Store>();
  // 19:27:53 on a clock eight hours ahead of UTC is the instant 11:27:53.
  const std::int64_t instant = engine::DateTime{2026, 12, 23, 11, 27, 53, 0}.Ticks();
  EXPECT_EQ(game::StoredDateTime::Decode(store.GetString("SaveTime")), instant);
  EXPECT_EQ(store.GetString("LastTimeInSceneHome"), "not a time") << "a broken value is left for its reader";
  EXPECT_EQ(store.GetInt("DateTimesInUtc"), 1);
  // A second pass must find nothing to do. If it shifted again, the time would move another eight
  // hours back, to 03:27:53.
  EXPECT_EQ(game::StoredDateTime::UpgradeWallClockValues(store, runtime.log()), 0);
  EXPECT_EQ(game::StoredDateTime::Decode(store.GetString("SaveTime")), instant) << "rewritten once only";
}

// Opening a level straight from the command line carries the stored rounds
// in, as the loadout does, so that the level's end stores what is left of them.
TEST_F(LaunchTest, ALevelOpenedByNameCarriesTheStoredRoundsInAndBackOut) {
  {
    std::string error;
    auto store = engine::Store::Open(data.path(), runtime.log(), error);
    ASSERT_TRUE(store) << error;
    store->SetInt("CurrentAmmorGunS", 100);
    store->SetInt("CurrentAmmorGunF", 60);
    store->SetInt("CurrentAmmorGunC", 12);
  }
  game::LaunchSettings settings;
  settings.dataDir = data.path();
  // The source assets are used directly, as this test changes none of them; only the data folder
  // is temporary.
  settings.assetsDir = testing_support::SourceAssets();
  settings.headless = true;
  settings.scene = "Stage 1-1";
  ASSERT_EQ(game::Launch(runtime, settings), "");
  // The level takes some ticks to open. The loop ends as soon as its session exists, and the limit
  // of 600 turns a level that never opens into a failed assertion instead of a hang.
  for (int tick = 0; tick < 600 && !game::GameScreenManager::current; ++tick) runtime.Tick();
  game::GameScreenManager* session = game::GameScreenManager::current;
  ASSERT_NE(session, nullptr);
  runtime.Tick();
  std::vector<int> carried;
  for (const game::GameScreenManager::Gun* gun : session->arrGuns) carried.push_back(gun->numberBullet);
  // M's 10000 does not come from the store; the other three are the amounts written above, in the
  // order S, F, C.
  EXPECT_EQ(carried, (std::vector<int>{10000, 100, 60, 12})) << "M, then S, F and C with their rounds";
  // Nothing was fired, so saving must give back the same amounts. Guns that had started without
  // their stored rounds would overwrite the player's stock here.
  session->SaveBullet();
  engine::Store& store = *runtime.Service<engine::Store>();
  EXPECT_EQ(store.GetInt("CurrentAmmorGunS"), 100);
  EXPECT_EQ(store.GetInt("CurrentAmmorGunF"), 60);
  EXPECT_EQ(store.GetInt("CurrentAmmorGunC"), 12);
}

}  // namespace
