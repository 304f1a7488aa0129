// The shared progress keys: best levels, gun unlocks, the wallet, consumables,
// the stored date-time, and the first values.
#include <gtest/gtest.h>

#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/progress/StoredDateTime.h"
#include "harness/ScopedTimeZone.h"

using game::CacheGame;
using game::StoredDateTime;

namespace {

// Checks CacheGame against the raw key store in both directions: the tests write keys and read
// them through CacheGame, or call CacheGame and look at the keys. CacheGame holds no copy of its
// own, so the store is the single source and the key names are part of the contract with existing
// saves. A new bed for each test gives an empty store, which several tests rely on. The date-time
// codec is tested on its own, without the bed.
struct CacheGameTest : ::testing::Test {
  testing_support::ProgressTestBed bed;
};

TEST_F(CacheGameTest, BestLevelByMode) {
  bed.store().SetInt("NormalMaxLevel", 6);
  bed.store().SetInt("HardMaxLevel", 3);
  bed.store().SetInt("HellMaxLevel", 2);
  // Modes 1 to 3 map to the three keys above; any other mode gives 0.
  const std::pair<int, int> cases[] = {{1, 6}, {2, 3}, {3, 2}, {0, 0}, {4, 0}, {-1, 0}};
  for (auto [mode, level] : cases)
    EXPECT_EQ(CacheGame::GetMaxLevel3Difficult(mode), level) << "mode " << mode;
  // Asking for an unknown mode must not leave a made-up key behind.
  EXPECT_FALSE(bed.store().HasKey("0MaxLevel"));
}

TEST_F(CacheGameTest, OnlyTheFiveBaseGunsHaveUnlockKeys) {
  // Runs past both ends of the gun numbers on an empty store. The emptiness check two lines down
  // covers these reads too.
  for (int id = -1; id <= 13; ++id) EXPECT_FALSE(CacheGame::GetStateUnlockGun(id)) << id;
  for (int id : {1, 3, 5, 8, 10, 11, 12, 0}) CacheGame::SetStateUnlockGun(id);
  EXPECT_TRUE(bed.store().Entries().empty()) << "M, the plus guns and unknown numbers write nothing";

  const std::pair<int, const char*> keys[] = {
      {2, "GunSUnlock"}, {4, "GunFUnlock"}, {6, "GunCUnlock"}, {7, "GunLUnlock"}, {9, "GunHUnlock"}};
  for (auto [id, key] : keys) {
    CacheGame::SetStateUnlockGun(id);
    EXPECT_EQ(bed.store().GetInt(key), 1) << key;
    EXPECT_TRUE(CacheGame::GetStateUnlockGun(id)) << id;
  }
  // Gun 2's key is set by now, but number 3 doesn't borrow it.
  EXPECT_FALSE(CacheGame::GetStateUnlockGun(3)) << "S plus is tested through its own key";
  bed.store().SetInt("GunSUnlock", 2);
  EXPECT_FALSE(CacheGame::GetStateUnlockGun(2)) << "only exactly 1 means owned";
}

TEST_F(CacheGameTest, WalletAndConsumablesGoStraightToTheStore) {
  CacheGame::SaveCoin(250);
  CacheGame::SaveGem(12);
  EXPECT_EQ(bed.store().GetInt("TotalCoin"), 250);
  EXPECT_EQ(CacheGame::GetTotalCoins(), 250);
  EXPECT_EQ(CacheGame::GetTotalGems(), 12);
  bed.store().SetInt("TotalCoin", 40);  // another part spent coins
  EXPECT_EQ(CacheGame::GetTotalCoins(), 40) << "nothing keeps its own copy of the wallet";

  bed.store().SetInt("TotalHP", 2);
  // The potions start from a stored 2 and end at 5, while the grenades start from a missing key,
  // which counts as 0, and end at 2.
  CacheGame::AddHealPotion(3);
  CacheGame::AddGrenade(2);
  EXPECT_EQ(bed.store().GetInt("TotalHP"), 5);
  EXPECT_EQ(bed.store().GetInt("TotalGrenade"), 2);
  // The notices name the amount added, 3 and 2, and not the new totals.
  EXPECT_EQ(bed.notices, "生命值3\n手榴弹数量+2\n");
}

TEST_F(CacheGameTest, TimeOfLeavingIsAStoredDateTime) {
  // Pins local time to UTC, so the clock value set below and the encoded UTC ticks describe the
  // same moment on any machine.
  testing_support::ScopedTimeZone zone("UTC0");
  bed.world.runtime().clock().Set({2026, 3, 4, 5, 6, 7, 0});
  const std::string now = StoredDateTime::Encode(engine::DateTime{2026, 3, 4, 5, 6, 7, 0}.Ticks());
  EXPECT_EQ(CacheGame::GetTimeQuitGame(), now) << "absent: now";
  EXPECT_FALSE(bed.store().HasKey("SaveTime")) << "reading writes nothing";
  CacheGame::SaveTimeQuitGame();
  // An hour later "now" no longer equals the saved time, so the last check proves that the stored
  // value is used.
  bed.world.runtime().clock().Advance(3600);
  EXPECT_EQ(bed.store().GetString("SaveTime"), now);
  EXPECT_EQ(CacheGame::GetTimeQuitGame(), now);
}

TEST(StoredDateTimeTest, UtcTicksWithTheLocalBitInDecimalText) {
  // Ticks are 100 ns steps from the start of year 1: 63933591845 s are 739972 whole days plus
  // 11045 s, and 11045 s is 03:04:05.
  const std::int64_t ticks = 639335918450000000LL;  // 2026-12-23 03:04:05 UTC
  ASSERT_EQ((engine::DateTime{2026, 12, 23, 3, 4, 5, 0}).Ticks(), ticks);
  const std::string text = StoredDateTime::Encode(ticks);
  EXPECT_EQ(text,
            std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (1ull << 63))));
  EXPECT_EQ(text.front(), '-') << "the top bit makes the signed number negative";
  EXPECT_EQ(StoredDateTime::Decode(text), ticks);
  EXPECT_EQ(StoredDateTime::Decode(std::to_string(ticks)), ticks)
      << "a value without the kind bit is read too";

  // The whole text has to be one decimal number that fits 64 bits: blanks around it, a fraction,
  // hex, a lone sign and 20 nines are all refused.
  for (const char* bad : {"", "abc", "12 ", " 12", "1.5", "0x10", "99999999999999999999", "-"})
    EXPECT_FALSE(StoredDateTime::Decode(bad)) << '"' << bad << '"';
  // This is 2^62 - 1, which parses well and fits the tick bits; it is turned down for its range
  // alone.
  EXPECT_FALSE(StoredDateTime::Decode("4611686018427387903")) << "beyond the year 9999";
}

TEST_F(CacheGameTest, FirstValuesOfTheSharedKeys) {
  game::ProgressKeys::WriteFirstValues(bed.store());
  auto& s = bed.store();
  EXPECT_EQ(CacheGame::GetTotalCoins(), 0);
  EXPECT_EQ(CacheGame::GetTotalGems(), 0);
  EXPECT_EQ(s.GetInt("TotalHP"), 2);
  EXPECT_EQ(s.GetInt("TotalGrenade"), 3);
  // Each mode starts with level 1 as its best, not 0, which is what an unknown mode returns.
  for (int mode = 1; mode <= 3; ++mode) EXPECT_EQ(CacheGame::GetMaxLevel3Difficult(mode), 1);
  EXPECT_EQ(s.GetInt("StateMusic"), 1);
  EXPECT_EQ(s.GetInt("StateSound"), 1);
  EXPECT_EQ(s.GetFloat("VolumeMusic"), 1.0f);
  EXPECT_EQ(s.GetFloat("VolumeSound"), 1.0f);
  // The second argument is the fallback, so a missing key and a stored 1 read the same here.
  EXPECT_EQ(s.GetInt("CurrentCharacterEquip", 1), 1);
  EXPECT_EQ(s.GetInt("GunEquip", 1), 1);
}

}  // namespace
