// The characters' skills: Meii's slow-motion energy shot and its field,
// Gordon's extra health, shield and heal, and Sia, who has no skill of her own.

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/data/SaveDataPlayer.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/HealPlayerManager.h"
#include "game/player/PlayerGordon.h"
#include "game/player/PlayerMeii.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using game::GameContext;
using testing_support::CombatTestBed;
using testing_support::HitLog;

/// The held character record of `id` (the data files are loaded by the bed).
game::PlayerData& Record(int id) {
  // Looks the record up by its PlayerID and not by its place in the list. The reference points
  // into the shared container, so writing through it changes the data that a later Session starts
  // from.
  for (game::PlayerData& p : game::SaveDataPlayer::playerContainer.players)
    if (p.PlayerID == id) return p;
  // Thrown out of a test body, this fails that test with a message instead of handing back a bad
  // reference.
  throw std::runtime_error("no record");
}

// There is no common session here: each test starts the character it needs, and a call to Session
// has to come before the player or gun is used.
class ShootingSkillTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }

  /// Meii on the floor, turned left with nothing to aim at.
  void MeiiFacingLeft() {
    bed.Session(1, {2, 0});
    // The angle is in degrees, and 180 points left.
    bed.gun().CheckFlipPlayer(180);
  }
  float timeScale() { return bed.world.time().timeScale(); }

  CombatTestBed bed;
};

TEST_F(ShootingSkillTest, MeiisShotChargesInSlowMotionFliesLeftAndLeavesAFieldThatHurtsOnceASecond) {
  MeiiFacingLeft();
  engine::Vec2 origin = bed.gun().posBullet->transform().position();
  // The box is 0.6 wide, so its near side is 3.3 units from the muzzle. The shot bursts after 3
  // units, before touching the enemy, and the damage counted below comes from the field.
  HitLog& enemy = bed.Enemy(origin + engine::Vec2{-3.6f, 0}, "Enemy", {0.6f, 0.6f});
  bed.player().ActiveSkill();
  EXPECT_TRUE(GameContext::playingSkill);
  bed.world.StepSeconds(0.15);  // 0.075 s of game time
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  EXPECT_EQ(bed.Live("BulletSkillMeii"), 0) << "still charging";
  // 0.25 s have now passed since the skill began, and the charge has ended somewhere in the last
  // 0.1 s.
  bed.world.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(GameContext::playingSkill) << "the skill gun went back";
  EXPECT_NE(bed.GunPicture(), bed.gun().changeWeapons->sprSuperGun.get());
  ASSERT_TRUE(bed.world.StepUntil([&] { return bed.Live("EnergyOb") == 1; }, 60)) << "burst after 3 units";
  EXPECT_EQ(bed.Live("BulletSkillMeii"), 0);
  bed.world.StepSeconds(2.5);
  // 2.5 s after the burst, hits at about 0, 1 and 2 s make three.
  EXPECT_EQ(enemy.Count("TakeDamage"), 3) << "once a second";
  EXPECT_FLOAT_EQ(enemy.Total("TakeDamage"), 3 * static_cast<float>(Record(1).DamageSkill));
  bed.world.StepSeconds(1);  // the skill's duration (3 s) is over
  EXPECT_EQ(bed.Live("EnergyOb"), 0);
  int hurt = enemy.Count("TakeDamage");
  // Longer than the one-second beat, so a field still at work would have added a hit.
  bed.world.StepSeconds(1.5);
  EXPECT_EQ(enemy.Count("TakeDamage"), hurt);
}

TEST_F(ShootingSkillTest, MeiiDyingWhileChargingStillShootsClearsTheSkillAndKeepsTheSkillGun) {
  MeiiFacingLeft();
  bed.player().ActiveSkill();
  // One tick puts the death inside the charge, which the test above shows still running after 0.15
  // s.
  bed.world.Step();
  GameContext::playerDie = true;
  bed.world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  // The sum accepts either object, as long as there is exactly one of the two.
  EXPECT_EQ(bed.Live("BulletSkillMeii") + bed.Live("EffectSkillMeii"), 1) << "the shot left";
  EXPECT_FALSE(GameContext::playingSkill);
  EXPECT_FALSE(GameContext::isShooting);
  EXPECT_TRUE(GameContext::isDisableShooting);
  // Unlike the living Meii, who gets her own gun back after the shot, a dead one is left with the
  // skill gun and with shooting disabled.
  EXPECT_EQ(bed.GunPicture(), bed.gun().changeWeapons->sprSuperGun.get());
}

TEST(ShootingGordonTest, TwentyMoreHealthAndAHealOfAFifthOfItFromUpgradeFive) {
  // Upgrades 4 and 5 sit on either side of the step at which the heal begins. Each needs its own
  // bed, because the session reads the upgrade when it starts.
  for (int upgrade : {4, 5}) {
    CombatTestBed gordon;
    // Written after the bed has loaded the records and before Session, so the expected 120 is this
    // 100 plus 20.
    Record(2).Health = 100;
    gordon.store().SetInt("NumberSkillCharacterGordonUpgrade", upgrade);
    gordon.Session(2, {0, 0});
    game::HealPlayerManager& health = *gordon.player().healManager;
    EXPECT_FLOAT_EQ(health.healPlayer, 120);
    EXPECT_FLOAT_EQ(gordon.session->totalHPPlayer, 120);
    health.TakeDamage(60);
    gordon.world.StepSeconds(1);
    gordon.player().ActiveSkill();
    EXPECT_TRUE(gordon.player().isImmortal);
    // 120 - 60 leaves 60. A fifth of the full 120 is 24, which gives 84 at upgrade 5; at upgrade 4
    // the skill only shields.
    EXPECT_FLOAT_EQ(health.healPlayer, upgrade == 5 ? 84 : 60) << "upgrade " << upgrade;
    gordon.world.StepSeconds(Record(2).SkillDuration + 0.1f);
    EXPECT_FALSE(gordon.player().isImmortal);
    // Checked by hand, as a plain TEST has no fixture teardown to do it.
    EXPECT_EQ(gordon.Problems(), "");
  }
}

TEST_F(ShootingSkillTest, SiaHasNoSkillComponent) {
  bed.Session(3, {0, 0});
  engine::Object& sia = bed.player().object();
  EXPECT_EQ(sia.GetComponent<game::PlayerMeii>(), nullptr);
  EXPECT_EQ(sia.GetComponent<game::PlayerGordon>(), nullptr);
  // An ASSERT, since the next line dereferences the result.
  ASSERT_NE(sia.GetComponent<game::Player>(), nullptr);
  EXPECT_EQ(sia.GetComponent<game::Player>()->playerID, 3);
  // The call has to be harmless without a skill: no slow motion, no shield and no shot.
  bed.player().ActiveSkill();
  bed.world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(bed.player().isImmortal);
  EXPECT_EQ(bed.Live("BulletSkillMeii"), 0);
}

}  // namespace
