// The game's own data files: complete, well formed, and shaped as a progression
// (every upgrade step is felt and dearer than the one before, plus guns beat
// their base guns, the skill steps that revisit a value raise it further).
#include <gtest/gtest.h>

#include <map>

#include "engine/resources/Resources.h"
#include "game/data/DataFiles.h"
#include "game/data/DataJson.h"
#include "game/progress/ProgressTestBed.h"

using namespace game;

namespace {

// Loads the shipped data files and holds their numbers to the rules of the upgrade progression.
// Load is the common path: it reads an asset from the source tree and parses it into the requested
// container, reporting failures without stopping, so callers assert list sizes before indexing.
// The tests then check that the files agree with each other, that guns gain damage per second
// along their tracks and over their base guns, and that prices and percentages climb. Each test
// loads its own copies, so they share no state.
template <class C>
C Load(const std::string& path) {
  engine::Resources resources(testing_support::SourceAssets());
  engine::TextAsset asset = resources.LoadText(path);
  EXPECT_TRUE(asset.found) << path;
  C c;
  std::string error;
  EXPECT_TRUE(ReadContainer(asset.text, c, error)) << path << ": " << error;
  return c;
}

TEST(AuthoredDataTest, EveryFileIsPresentAndComplete) {
  engine::Resources resources(testing_support::SourceAssets());
  EXPECT_EQ(CheckAllDataFiles(resources), "");

  auto guns = Load<GunsContainer>("Data/guns");
  for (int id = 1; id <= 11; ++id) EXPECT_NE(FindGun(guns, id), nullptr) << "gun " << id;
  auto ammo = Load<AmmoContainer>("Data/AmmoData");
  // Starts at 2: gun 1 is not required to have an ammunition entry.
  for (int id = 2; id <= 11; ++id) {
    const AmmoData* a = FindAmmo(ammo, id);
    ASSERT_NE(a, nullptr) << "ammunition " << id;
    EXPECT_GT(a->BaseAmmo, 0);
    EXPECT_EQ(a->CurrentAmmo, a->BaseAmmo) << "the shipped file is the un-upgraded state";
  }
  auto players = Load<PlayersContainer>("Data/players");
  auto bases = Load<DataBaseCharacter>("Data/Base/BasePlayers");
  ASSERT_EQ(players.players.size(), 3u);
  ASSERT_EQ(bases.basePlayers.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const PlayerData& p = players.players[i];
    const BasePlayerData& b = bases.basePlayers[i];
    EXPECT_EQ(p.PlayerID, static_cast<int>(i) + 1);
    EXPECT_EQ(b.PlayerID, p.PlayerID) << "bases pair with characters by list position";
    // Rebuilds a base row from the character's own values, leaving out only the name. The
    // comparison covers the whole row, so a stat changed in one file must be changed in the other.
    EXPECT_EQ((BasePlayerData{p.PlayerID, p.Health, p.Speed, p.DamageSkill, p.SkillRadius, p.SkillDuration,
                              p.CoolDownSkill}),
              b);
  }
  EXPECT_EQ(players.players[0].Name, "Meii");
  EXPECT_EQ(players.players[1].Name, "Gordon");
  EXPECT_EQ(players.players[2].Name, "Sia");
}

// FireRate is the time between shots, so a smaller value is faster: one projectile of damage 2 at
// 0.2 gives 10 per second, three give 30.
double Dps(const GunUpgrade& step, int projectiles) {
  return projectiles * step.DamageBullet / step.FireRate;
}

TEST(AuthoredDataTest, DamageTracksAreAProgression) {
  struct Track {
    int gunID;
    const char* path;
    int projectiles;
  };
  // The projectile counts are stated here rather than loaded. The ids do not always follow the
  // file order: guns_c_plus is gun 11.
  const Track tracks[] = {{1, "guns_m", 1},      {2, "guns_s", 3}, {3, "guns_s_plus", 5},  {4, "guns_f", 1},
                          {5, "guns_f_plus", 1}, {6, "guns_c", 1}, {11, "guns_c_plus", 1}, {7, "guns_l", 1},
                          {8, "guns_l_plus", 1}, {9, "guns_h", 1}, {10, "guns_h_plus", 1}};
  auto guns = Load<GunsContainer>("Data/guns");
  std::map<int, std::vector<GunUpgrade>> byGun;
  for (const Track& t : tracks) {
    SCOPED_TRACE(t.path);
    auto steps = Load<GunUpgradeContainer>(std::string("Data/Upgrade/Guns/") + t.path).listGunUpgrade;
    // Step 0 plus ten upgrades; the loop below indexes up to 10, so a shorter list must stop the
    // test here.
    ASSERT_EQ(steps.size(), 11u);
    const Gun* gun = FindGun(guns, t.gunID);
    ASSERT_NE(gun, nullptr);
    // The id and name are taken from the gun itself, so only the three stats are really compared
    // with step 0.
    EXPECT_EQ((Gun{gun->GunID, gun->GunName, steps[0].FireRate, steps[0].SpeedBullet, steps[0].DamageBullet}),
              *gun)
        << "step 0 is the gun as shipped";
    EXPECT_EQ(steps[0].Price, 0);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_EQ(steps[k].NoUpgrade, k);
      EXPECT_GT(steps[k].Price, steps[k - 1].Price) << "step " << k;
      // Each step must add more than 4 percent. Ten such steps alone give only about 1.48 times
      // the start, so the check after the loop, for more than 2.5 times, needs about 9.6 percent a
      // step on average.
      EXPECT_GT(Dps(steps[k], t.projectiles), Dps(steps[k - 1], t.projectiles) * 1.04) << "step " << k;
      EXPECT_GE(steps[k].SpeedBullet, steps[k - 1].SpeedBullet) << "step " << k;
      EXPECT_FALSE(steps[k].UpgradeInfo.empty());
    }
    EXPECT_GT(Dps(steps[10], t.projectiles), 2.5 * Dps(steps[0], t.projectiles)) << "a full track matters";
    byGun[t.gunID] = steps;
  }
  const std::pair<int, int> plusOf[] = {{2, 3}, {4, 5}, {6, 11}, {7, 8}, {9, 10}};
  // Must agree with the counts in `tracks`; a gun missing here counts as one projectile.
  const std::map<int, int> projectiles = {{2, 3}, {3, 5}};
  for (auto [base, plus] : plusOf)
    for (int k = 0; k <= 10; ++k) {
      auto n = [&](int id) { return projectiles.count(id) ? projectiles.at(id) : 1; };
      // Compares both guns at the same step, so a plus gun must stay more than 10 percent ahead
      // along the whole track, not just at its end.
      EXPECT_GT(Dps(byGun[plus][k], n(plus)), 1.1 * Dps(byGun[base][k], n(base))) << plus << " at step " << k;
    }
  EXPECT_LT(Dps(byGun[1][0], 1), Dps(byGun[9][0], 1)) << "the starting gun is the weakest primary";
  EXPECT_LT(Dps(byGun[1][0], 1), Dps(byGun[7][0], 1));
}

TEST(AuthoredDataTest, PercentTracksRiseAndSkillStepsThatRevisitAValueRaiseIt) {
  auto ammo = Load<AmmoUpgradeContainer>("Data/Upgrade/Guns/ammo").listAmmoUpgrade;
  auto hp =
      Load<HPPlayerUpgradeContainer>("Data/Upgrade/Characters/HPCharacterUpgradeData").hpCharacterUpgrade;
  ASSERT_EQ(ammo.size(), 11u);
  ASSERT_EQ(hp.size(), 11u);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_GT(ammo[k].PercentIncrease, ammo[k - 1].PercentIncrease) << k;
    EXPECT_GT(ammo[k].Price, ammo[k - 1].Price) << k;
    EXPECT_GT(hp[k].PercentIncrease, hp[k - 1].PercentIncrease) << k;
    EXPECT_GT(hp[k].Price, hp[k - 1].Price) << k;
  }
  for (const char* who : {"Meii", "Gordon", "Sia"}) {
    auto skill = Load<DataSkillUpgradeCharacter>(std::string("Data/Upgrade/Characters/") + who).listDataSkill;
    ASSERT_EQ(skill.size(), 6u) << who;
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(skill[k].NoUgrade, k) << who;
      // Only prices are compared between neighbours: successive steps can improve different
      // values, so their percentages are compared further down, between steps that raise the same
      // one.
      EXPECT_GT(skill[k].Price, skill[k - 1].Price) << who << " " << k;
    }
  }
  auto meii = Load<DataSkillUpgradeCharacter>("Data/Upgrade/Characters/Meii").listDataSkill;
  EXPECT_GT(meii[4].PercentIncrease, meii[1].PercentIncrease) << "damage again at step 4";
  EXPECT_GT(meii[5].PercentIncrease, meii[3].PercentIncrease) << "duration again at step 5";
  auto gordon = Load<DataSkillUpgradeCharacter>("Data/Upgrade/Characters/Gordon").listDataSkill;
  EXPECT_GT(gordon[3].PercentIncrease, gordon[1].PercentIncrease) << "cooldown again at step 3";
  EXPECT_GT(gordon[4].PercentIncrease, gordon[2].PercentIncrease) << "duration again at step 4";
  auto bases = Load<DataBaseCharacter>("Data/Base/BasePlayers").basePlayers;
  // The casts drop the fraction, so the cut has to cross a whole second: 15 less 10 percent is
  // 13.5 and counts as 13, but 15.9 less 5 percent is 15.1 and would still count as 15.
  EXPECT_LT(static_cast<int>(bases[1].BaseCoolDownSkill * (100 - gordon[1].PercentIncrease) / 100),
            static_cast<int>(bases[1].BaseCoolDownSkill))
      << "Gordon's first skill step shortens the whole-second cooldown";
}

}  // namespace
