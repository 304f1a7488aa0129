// The flame of gun F: damage ticks at its rate, one round per tick, each
// enemy burnt once per tick however many rays cross it, cut by platforms,
// and a tail after the trigger is let go in which it burns nothing.

#include <gtest/gtest.h>

#include "game/base/GunID.h"
#include "game/projectiles/BoxBulletF.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using testing_support::CombatTestBed;
using testing_support::HitLog;

class FlameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GunConfig::F_fireRate = 0.2f;
    game::GunConfig::F_damageBullet = 4;
    bed.Session(1, {-4, 0});
    bed.session->SetGun(game::GUN_F);
  }
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }
  void Press() {
    bed.player().OnJoystickFireTouchStart();
    bed.world.Step();
  }
  void Release() { bed.player().OnJoystickFireTouchUp(); }
  engine::Object& Flame() { return *bed.gun().objBulletF; }
  /// A tall enemy `ahead` units in front of the nozzle, crossed by all three rays.
  HitLog& EnemyAhead(float ahead) {
    engine::Vec2 nozzle = Flame().transform().position();
    return bed.Enemy({nozzle.x + ahead, nozzle.y}, "Enemy", {0.6f, 3});
  }

  CombatTestBed bed;
};

TEST_F(FlameTest, BurnsFiveTimesASecondTakingARoundEachTick) {
  HitLog& enemy = EnemyAhead(2.5f);
  int rounds = bed.session->currentNumberBullet;
  Press();
  bed.world.Step(59);  // the first second of burning
  EXPECT_EQ(enemy.Count("TakeDamage"), 5) << "once per tick, though three rays cross it";
  EXPECT_FLOAT_EQ(enemy.Total("TakeDamage"), 5 * 4.0f);
  EXPECT_EQ(bed.session->currentNumberBullet, rounds - 5);
}

TEST_F(FlameTest, BossZonesAreBurntByTheirOwnMessage) {
  HitLog& zone =
      bed.Enemy({Flame().transform().position().x + 2, Flame().transform().position().y}, "HealthBoneBoss");
  Press();
  bed.world.Step(30);
  EXPECT_GT(zone.Count("TakeDamageBoss"), 0);
  EXPECT_EQ(zone.Count("TakeDamage"), 0);
}

TEST_F(FlameTest, PlatformsCutTheRaysOtherTerrainKeepsTheirLastLength) {
  engine::Vec2 nozzle = Flame().transform().position();
  engine::Object& wall =
      bed.Block("Platform", {nozzle.x + 1.5f, nozzle.y}, {0.4f, 4}, "CanJump", game::GameLayers::OneWay);
  HitLog& behind = EnemyAhead(3.5f);
  Press();
  bed.world.Step(30);
  EXPECT_EQ(behind.Count("TakeDamage"), 0) << "behind a platform";
  wall.SetTag("Ground");
  bed.world.Step(30);
  EXPECT_EQ(behind.Count("TakeDamage"), 0) << "the rays keep the length they had";
  wall.SetActive(false);
  bed.world.Step(30);
  EXPECT_GT(behind.Count("TakeDamage"), 0) << "nothing in the way: full length";
}

TEST_F(FlameTest, TheTailBurnsNothingUntilTheFlameWasHiddenAndLitAgain) {
  HitLog& enemy = EnemyAhead(2);
  Press();
  bed.world.Step(10);
  Release();
  int burnt = enemy.Count("TakeDamage");
  Press();  // again at once, within the tail
  bed.world.StepSeconds(0.45);
  EXPECT_TRUE(Flame().activeSelf()) << "still shown";
  EXPECT_EQ(enemy.Count("TakeDamage"), burnt) << "but dying out";
  bed.world.StepSeconds(0.3);  // hidden at 0.521 s, lit again by the held trigger
  EXPECT_TRUE(Flame().activeSelf());
  EXPECT_GT(enemy.Count("TakeDamage"), burnt);
}

TEST_F(FlameTest, LetGoTheFlameDiesOutAndHides) {
  Press();
  bed.world.Step(10);
  Release();
  bed.world.StepSeconds(0.5);
  EXPECT_TRUE(Flame().activeSelf());
  EXPECT_TRUE(bed.gun().bulletF->isDisable);
  bed.world.StepSeconds(0.05);
  EXPECT_FALSE(Flame().activeSelf());
  EXPECT_FALSE(bed.gun().bulletF->isDisable);
}

}  // namespace
