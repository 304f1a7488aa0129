// The core data loader on a real store: resource files into the cache, the cache
// into the holders and the live gun stats, re-enabling, re-creation (which puts
// the steps bought back), and the rules of the live-stat fill.
#include <gtest/gtest.h>

#include "game/data/DataJson.h"
#include "game/data/LoadDataManager.h"
#include "game/progress/ProgressTestBed.h"

using namespace game;
using testing_support::TempDir;

namespace {

// A loader component added to a scene object does its work at once, without a tick, and the tests
// then look at three layers: the text cached in the store, the records in the static holders, and
// the live stats in GunConfig. A change can reach one layer and not the next, so they are checked
// separately. Two tests skip parts of that path and call the fill or the cache reading directly.
struct LoadDataTest : ::testing::Test {
  // Each call adds another loader object and leaves earlier ones in place, so a second call in a
  // test plays the part of re-creation.
  LoadDataManager& CreateLoader() {
    return bed.world.scene().CreateObject("Loader").AddComponent<LoadDataManager>();
  }
  std::string ResourceText(const char* path) { return bed.resources().LoadText(path).text; }
  testing_support::ProgressTestBed bed;
};

TEST_F(LoadDataTest, FirstLaunchFillsTheCacheTheHoldersAndTheLiveStats) {
  // The keys must be absent first; otherwise text already in the cache could pass for the loader's
  // work.
  for (const char* key : {"GunData", "PlayerData", "EnemysData", "AmmoData"})
    EXPECT_FALSE(bed.store().HasKey(key));
  CreateLoader();
  const std::pair<const char*, const char*> files[] = {{"GunData", "Data/guns"},
                                                       {"PlayerData", "Data/players"},
                                                       {"EnemysData", "Data/enemys"},
                                                       {"AmmoData", "Data/AmmoData"}};
  for (auto [key, path] : files) EXPECT_EQ(bed.store().GetString(key), ResourceText(path)) << key;

  // The file is parsed here a second time, apart from the loader, so the whole list can be
  // compared record by record.
  GunsContainer guns;
  std::string error;
  ASSERT_TRUE(ReadContainer(ResourceText("Data/guns"), guns, error)) << error;
  EXPECT_EQ(SaveDataGun::gunContainer, guns);
  EXPECT_EQ(SaveDataPlayer::playerContainer.players.size(), 3u);
  EXPECT_FALSE(SaveDataEnemy::enemyContainer.enemys.empty());
  EXPECT_EQ(SaveDataAmmo::ammoDataContainer.ammos.size(), 10u);

  // The 9 is a gun number that FindGun looks up, not a place in the list.
  const Gun& h = *FindGun(guns, 9);
  EXPECT_EQ(GunConfig::H_fireRate, h.FireRate);
  EXPECT_EQ(GunConfig::H_speedBullet, h.SpeedBullet);
  EXPECT_EQ(GunConfig::H_damageBullet, h.DamageBullet);
  EXPECT_EQ(GunConfig::C_Ammo, FindAmmo(SaveDataAmmo::ammoDataContainer, 6)->CurrentAmmo);
  EXPECT_TRUE(bed.world.log().Contains("Load success, number guns loaded: 11"));
  EXPECT_TRUE(bed.world.log().Contains("Load success, number players loaded: 3"));
  EXPECT_TRUE(bed.world.log().Contains("Load success, number enemys loaded: "));
  EXPECT_TRUE(bed.world.log().Contains("Load success, number ammo loaded: 10"));
}

TEST_F(LoadDataTest, ReEnablingReparsesTheCacheAndRecreatingReplacesIt) {
  LoadDataManager& loader = CreateLoader();
  // An upgrade writes a changed record back to the cache.
  GunsContainer upgraded = SaveDataGun::gunContainer;
  upgraded.guns[0].DamageBullet = 77;
  // This writes the cache but not the live stats, as the check two lines below shows; they change
  // only when the loader is enabled again.
  SaveDataGun::SaveOverideGun(upgraded);
  // The counter plays no part in re-enabling, where the cached 77 is used as it stands. It matters
  // for the new loader further down.
  bed.store().SetInt("NumberDamageUpgradeGunM", 4);
  EXPECT_NE(GunConfig::M_damageBullet, 77);

  loader.object().SetActive(false);
  loader.object().SetActive(true);
  EXPECT_EQ(GunConfig::M_damageBullet, 77) << "enabling again reads the cache with the write-back";
  EXPECT_EQ(SaveDataGun::gunContainer.guns[0].DamageBullet, 77);

  CreateLoader();
  // A new loader puts the files back, then the four steps of gun M bought.
  GunsContainer expected;
  std::string error;
  ASSERT_TRUE(ReadContainer(ResourceText("Data/guns"), expected, error)) << error;
  GunUpgradeContainer track;
  ASSERT_TRUE(ReadContainer(ResourceText("Data/Upgrade/Guns/guns_m"), track, error)) << error;
  // The counter is also the place in the upgrade list: entry 0 is the gun with nothing bought, so
  // four steps bought means entry 4.
  const GunUpgrade& step = track.listGunUpgrade.at(4);
  // The number and name stay those of the file; the step supplies only fire rate, bullet speed and
  // damage. The 77 is lost, because the file replaced the cached copy first.
  expected.guns[0] = {1, expected.guns[0].GunName, step.FireRate, step.SpeedBullet, step.DamageBullet};
  EXPECT_EQ(SaveDataGun::gunContainer, expected);
  GunsContainer cached;
  ASSERT_TRUE(ReadContainer(bed.store().GetString("GunData"), cached, error)) << error;
  // Compared as records, not as text, because a cache written back by the game need not keep the
  // file's layout.
  EXPECT_EQ(cached, expected);
  EXPECT_EQ(GunConfig::M_damageBullet, step.DamageBullet);
  EXPECT_EQ(bed.store().GetInt("NumberDamageUpgradeGunM"), 4) << "step counters are not touched";
}

TEST_F(LoadDataTest, LiveStatFillTakesEveryRecordInOrder) {
  engine::Log& log = bed.world.log();
  // The list mixes a repeated number (1), two numbers that belong to no gun (12 and 0) and the
  // highest valid one (11), to show that a bad record does not stop those after it.
  GunsContainer guns{{{1, "M", 0.3f, 10, 3},
                      {12, "none", 9, 9, 9},
                      {0, "zero", 8, 8, 8},
                      {1, "M again", 0.25f, 11, 4},
                      {11, "C Plus", 0.7f, 9, 20}}};
  LoadDataManager::InitGuns(guns, log);
  EXPECT_EQ(GunConfig::M_fireRate, 0.25f) << "the last record of a number wins";
  EXPECT_EQ(GunConfig::M_damageBullet, 4);
  EXPECT_EQ(GunConfig::CPlus_damageBullet, 20);
  EXPECT_EQ(FindGun(guns, 1)->GunName, "M") << "look-ups still take the first";
  // No record for H: it keeps its placeholders; 0 and 12 feed nothing.
  EXPECT_EQ(GunConfig::H_fireRate, 0.2f);
  EXPECT_EQ(GunConfig::H_damageBullet, 2);
  EXPECT_EQ(GunConfig::HPlus_fireRate, 0.1f);
  EXPECT_EQ(GunConfig::HPlus_damageBullet, 4);
  EXPECT_EQ(GunConfig::F_speedBullet, 0);

  LoadDataManager::InitGuns(GunsContainer{}, log);
  EXPECT_TRUE(log.Contains("arr gun is null"));
  EXPECT_EQ(GunConfig::M_damageBullet, 4) << "an empty list changes nothing";

  // The last number of each record becomes the live amount, so gun 2 gives S 195 and not 150.
  // Number 12 feeds SPlus here, although a gun record of that number feeds nothing.
  LoadDataManager::InitAmmo(AmmoContainer{{{1, 50, 60}, {2, 150, 195}, {11, 36, 40}, {12, 1, 1}}});
  EXPECT_EQ(GunConfig::S_Ammo, 195);
  EXPECT_EQ(GunConfig::CPlus_Ammo, 40);
  EXPECT_EQ(GunConfig::SPlus_Ammo, 1);
}

TEST_F(LoadDataTest, ABrokenCachedCopyLeavesTheHeldRecords) {
  CreateLoader();
  // A copy, so that the later comparison is with the values from before the failed read.
  const GunsContainer held = SaveDataGun::gunContainer;
  // The value after "GunID" is missing, so parsing fails inside the first record, after the list
  // has already begun.
  bed.store().SetString("GunData", "{\"guns\": [ {\"GunID\": }");
  EXPECT_FALSE(SaveDataGun::LoadDataGuns(bed.world.log()));
  EXPECT_EQ(SaveDataGun::gunContainer, held);
  EXPECT_TRUE(bed.world.log().Contains("cached data GunData cannot be read"));
}

}  // namespace
