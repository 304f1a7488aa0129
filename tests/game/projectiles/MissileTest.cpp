// Homing missiles: they turn towards their target for 3 s and then fly on;
// a C plus missile's impact deals splash damage and releases two small
// missiles that pick random enemies near them and never burst again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/base/GameUtil.h"
#include "game/base/GunID.h"
#include "game/player/HomingMissile.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using testing_support::CombatTestBed;
using testing_support::HitLog;

class MissileTest : public ::testing::Test {
 protected:
  // The session supplies the player and gun that the first test fires through, placed left of the
  // targets.
  void SetUp() override { bed.Session(1, {-6, 0}); }
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }

  // Looks for an active object with exactly this name, so idle pooled copies are passed over and
  // "Bullet C" does not match "Bullet C Plus". Returns null if none is flying.
  game::HomingMissile* Launched(const char* templateName) {
    for (const auto& o : bed.scene().objects())
      if (o->activeInHierarchy() && o->name() == templateName) return o->GetComponent<game::HomingMissile>();
    return nullptr;
  }
  static float Heading(const game::HomingMissile& m) { return m.Forward().AngleDeg(); }

  CombatTestBed bed;
};

TEST_F(MissileTest, HomesForThreeSecondsThenFliesOn) {
  HitLog& target = bed.Enemy({6, 6.5f});
  bed.session->SetGun(game::GUN_C);
  // Set before firing, so the shot has this enemy to home on.
  bed.player().currentTarget = &target.object();
  bed.gun().Fire(0);
  game::HomingMissile* missile = Launched("Bullet C");
  ASSERT_NE(missile, nullptr);
  missile->speedMove = 2;  // slow enough to stay on screen and short of the target
  // This wait and the next one straddle the 3 s homing window, with checks at 2.9 s and 3.1 s.
  bed.world.StepSeconds(2.9);
  engine::Vec2 toTarget = target.object().transform().position() - missile->transform().position();
  // DeltaAngle takes the shortest way round, so headings on either side of 360 degrees still
  // compare as close.
  EXPECT_NEAR(engine::DeltaAngle(Heading(*missile), toTarget.AngleDeg()), 0, 10) << "it homed";
  EXPECT_TRUE(missile->needFollow);
  bed.world.StepSeconds(0.2);
  EXPECT_FALSE(missile->needFollow) << "the homing window is over";
  // The target moves behind the missile: a homing missile would turn round.
  target.object().transform().SetPosition(missile->transform().position() + engine::Vec2{-3, -3});
  // Taken after the target has moved to a bearing of 225 degrees from the missile, so any homing
  // left would show as a large turn within the next second.
  float before = Heading(*missile);
  bed.world.StepSeconds(1);
  EXPECT_LT(std::fabs(engine::DeltaAngle(before, Heading(*missile))), 10);
}

TEST_F(MissileTest, CPlusImpactSplashesAndReleasesTwoSmallMissilesThatNeverBurst) {
  // The shot comes down near (0, 0). This enemy's centre is 1.0 away, inside the splash; the next
  // is about 4.3 away, outside the splash but within the small missiles' 6; the last, at about
  // 9.9, is beyond both.
  HitLog& beside = bed.Enemy({0.8f, 0.6f}, "Enemy", {0.6f, 0.6f});
  HitLog& nearby = bed.Enemy({3.5f, 2.5f}, "Enemy", {0.6f, 0.6f});
  HitLog& distant = bed.Enemy({7.5f, 6.5f}, "Enemy", {0.6f, 0.6f});
  engine::Object* shot = game::GameUtil::objectPoolSpawn(bed.scene(), "Bullet C Plus", {0, 2}, -90);
  auto* missile = shot->GetComponent<game::HomingMissile>();
  // The missile comes straight from the pool and not from the gun, so the test sets these flags
  // itself.
  missile->gunCUnlocked = true;
  missile->isSmallMissile = false;
  missile->isTakeDame = false;
  const int damage = game::GunConfig::CPlus_damageBullet;
  ASSERT_TRUE(bed.world.StepUntil([&] { return !shot->activeSelf(); }, 120)) << "hit the ground";
  EXPECT_EQ(beside.Count("TakeDamage"), 1) << "splash within 1.1";
  EXPECT_FLOAT_EQ(beside.Total("TakeDamage"), damage);
  EXPECT_EQ(nearby.Count("TakeDamage"), 0);
  ASSERT_EQ(bed.Live("SmallMissile"), 2);
  for (const auto& o : bed.scene().objects()) {
    if (!o->activeInHierarchy() || o->name() != "SmallMissile") continue;
    // The pick is random, and both small missiles may choose the same enemy, so either one in
    // range is accepted.
    engine::Object* target = o->GetComponent<game::HomingMissile>()->target.get();
    EXPECT_TRUE(target == &beside.object() || target == &nearby.object()) << "an enemy within 6";
  }
  int most = 0;
  bed.world.StepUntil(
      [&] {
        // Keeps the highest number in flight at once; a small missile that burst into more could
        // push it above 2.
        most = std::max(most, bed.Live("SmallMissile"));
        return bed.Live("SmallMissile") == 0;
      },
      600);
  EXPECT_EQ(most, 2) << "small missiles do not burst";
  // The two enemies are summed because the random picks decide who is hit, and the splash is taken
  // off first. The halving is integer division: a damage of 7 would give 2 * 3 = 6.
  EXPECT_EQ(beside.Total("TakeDamage") + nearby.Total("TakeDamage") - damage, 2 * (damage / 2))
      << "each small missile hits for half the C plus damage";
  EXPECT_TRUE(distant.heard.empty());
}

TEST_F(MissileTest, AReusedMissileKeepsCurvingByItsLastSteering) {
  engine::Object* shot = game::GameUtil::objectPoolSpawn(bed.scene(), "Bullet C", {0, 3}, 0);
  auto* missile = shot->GetComponent<game::HomingMissile>();
  missile->value = 0.5f;  // left over from its last flight
  // With no target, the turn can come only from the leftover steering value.
  missile->target = {};
  float before = Heading(*missile);
  bed.world.StepSeconds(1);
  // The turn over one second is the no-target rate times the steering value: a rate of 100 would
  // give 50 degrees, within 1 degree.
  EXPECT_NEAR(engine::DeltaAngle(before, Heading(*missile)), missile->rotatingSpeedNotarget * 0.5f, 1);
}

}  // namespace
