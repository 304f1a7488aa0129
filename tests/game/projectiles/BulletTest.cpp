// Straight shots: one hit per flight, the ground stops them without harm, and
// every shot goes back to its pool on a hit or once it leaves the screen.

#include <gtest/gtest.h>

#include "game/base/GameUtil.h"
#include "game/base/GunID.h"
#include "game/projectiles/BulletM.h"
#include "game/projectiles/CombatTestBed.h"
#include "game/projectiles/DestroyByTime.h"

namespace {

using testing_support::CombatTestBed;
using testing_support::HitLog;

class BulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GunConfig::M_damageBullet = 3;
    game::GunConfig::M_speedBullet = 15;
  }
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }

  game::BulletM& Fire(engine::Vec2 at, bool left = false) {
    engine::Object* o = game::GameUtil::objectPoolSpawn(bed.scene(), "Bullet M", at, 0);
    auto* bullet = o->GetComponent<game::BulletM>();
    bullet->SetFlipBullet(left);
    return *bullet;
  }

  CombatTestBed bed;
};

TEST_F(BulletTest, HitsTheFirstEnemyOnlyAndReturnsToThePool) {
  HitLog& near = bed.Enemy({2, 1});
  HitLog& far = bed.Enemy({2, 1.3f});  // overlapping the first: both touched in the same step
  Fire({0, 1});
  bed.world.StepSeconds(1);
  EXPECT_EQ(near.Count("TakeDamage") + far.Count("TakeDamage"), 1);
  EXPECT_FLOAT_EQ(near.Total("TakeDamage") + far.Total("TakeDamage"), 3);
  EXPECT_EQ(bed.Live("Bullet M"), 0);
}

TEST_F(BulletTest, GroundStopsTheShotWithASparkAndNoDamage) {
  bed.Block("Wall", {2, 1}, {0.5f, 3}, "Ground", game::GameLayers::Ground);
  HitLog& behind = bed.Enemy({4, 1});
  Fire({0, 1});
  bed.world.Step(20);
  EXPECT_EQ(behind.Count("TakeDamage"), 0);
  EXPECT_EQ(bed.Live("Bullet M"), 0);
  EXPECT_EQ(bed.Live("Effect 1"), 1);
}

TEST_F(BulletTest, TheHitSparkBurstsWhereTheShotMetTheEnemy) {
  // The enemy's box spans x 2.6 .. 3.4 and y 0.2 .. 1.8.
  const struct {
    engine::Vec2 from;
    bool left;
    float faceX;
  } shots[] = {{{0, 1.2f}, false, 2.6f}, {{6, 0.5f}, true, 3.4f}};
  for (const auto& shot : shots) {
    HitLog& enemy = bed.Enemy({3, 1});
    Fire(shot.from, shot.left);
    ASSERT_TRUE(bed.world.StepUntil([&] { return enemy.Count("TakeDamage") == 1; }, 60));
    auto sparks = bed.scene().FindObjectsOfType<game::DestroyByTime>();
    ASSERT_EQ(sparks.size(), 1u);
    const engine::Vec2 at = sparks.front()->transform().position();
    EXPECT_NEAR(at.x, shot.faceX, 1e-3f) << "on the face it came from";
    EXPECT_NEAR(at.y, shot.from.y, 1e-3f) << "at the height it flew";
    bed.world.StepSeconds(1);  // the spark goes back to its pool
    enemy.object().SetActive(false);
  }
}

TEST_F(BulletTest, BossZonesAreHitAfterAnEnemyWasHitInTheFlight) {
  HitLog& zone = bed.Enemy({2, 1}, "HealthBoneBoss");
  game::BulletM& bullet = Fire({0, 1});
  bullet.isTriggerEnemy = true;  // as if an enemy was hit earlier in this flight
  bed.world.StepSeconds(0.5);
  EXPECT_EQ(zone.Count("TakeDamage"), 1);
}

TEST_F(BulletTest, LeavingTheScreenReturnsTheShotEitherWay) {
  for (bool left : {false, true}) {
    Fire({0, 1}, left);
    bed.world.StepSeconds(0.3);
    EXPECT_EQ(bed.Live("Bullet M"), 1) << "still on screen";
    bed.world.StepSeconds(1.2);  // 15 units/s: past the view's edge, 9 units out
    EXPECT_EQ(bed.Live("Bullet M"), 0) << (left ? "left" : "right");
  }
}

}  // namespace
