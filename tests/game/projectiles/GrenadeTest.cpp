// The grenade: an arc to the thrower's side, an explosion on the first enemy
// or the ground, and radius damage that only enemies in range receive (once
// per collider).

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/base/GameUtil.h"
#include "game/projectiles/Bomb.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using testing_support::CombatTestBed;
using testing_support::HitLog;

class GrenadeTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }

  // The side is set on each throw, before ThrowBomb, because a pooled grenade can still carry the
  // side of its last flight. The returned reference stays readable after the burst, since the pool
  // only deactivates the object.
  engine::Object& Throw(bool left, engine::Vec2 from = {0, 1}) {
    engine::Object* o = game::GameUtil::objectPoolSpawn(bed.scene(), "Grenade", from, 0);
    auto* bomb = o->GetComponent<game::Bomb>();
    bomb->playerIsLeft = left;
    bomb->ThrowBomb();
    return *o;
  }

  CombatTestBed bed;
};

TEST_F(GrenadeTest, FliesUpAndToTheThrowersSideThenBurstsOnTheGround) {
  for (bool left : {false, true}) {
    engine::Object& grenade = Throw(left);
    // Starts at the throwing height of 1 and keeps the highest point seen after each step, so the
    // later check for more than 2 asks for a climb of over one unit.
    float top = 1;
    bed.world.StepUntil(
        [&] {
          top = std::max(top, grenade.transform().position().y);
          return !grenade.activeSelf();
        },
        240);
    EXPECT_FALSE(grenade.activeSelf()) << "exploded and back in the pool";
    EXPECT_GT(bed.world.runtime().device().haptics().lastPulse().strength, 0) << "the blast is felt";
    EXPECT_GT(top, 2) << "an arc";
    // The pooled grenade keeps its last position, which is where it burst; it was thrown from x 0.
    float side = grenade.transform().position().x;
    EXPECT_TRUE(left ? side < -2 : side > 2) << (left ? "left" : "right") << " landed at " << side;
    EXPECT_EQ(bed.Live("Explosion3"), 1) << "the ground explosion";
    // Without this wait the first explosion could still be out in the second round, and the count
    // of 1 would fail.
    bed.world.StepSeconds(2);  // the explosion burns out and goes back
    EXPECT_EQ(bed.Live("Explosion3"), 0);
  }
}

TEST_F(GrenadeTest, BurstsOnAnEnemyAndHurtsOnlyEnemiesInRange) {
  // This box reaches from y 0 to 4 at x 2.6 to 3.4, a wall across the arc, so the grenade bursts
  // here and not on the floor.
  HitLog& struck = bed.Enemy({3, 2}, "Enemy", {0.8f, 4});
  HitLog& near = bed.Enemy({3.6f, 3});
  // A second collider on the same object makes the blast find this enemy twice, hence the two
  // messages expected below.
  near.object().AddComponent<engine::BoxCollider>(engine::Vec2{0.4f, 0.4f}).SetTrigger(true);
  HitLog& far = bed.Enemy({6.5f, 3});
  // It sits on the enemy layer and within reach like the others; only its tag keeps it from being
  // hurt.
  HitLog& prop = bed.Enemy({3.5f, 2.5f}, "Untagged");
  HitLog& zone = bed.Enemy({2.6f, 3.6f}, "HealthBoneBoss", {0.4f, 0.4f});
  engine::Object& grenade = Throw(false);
  ASSERT_TRUE(bed.world.StepUntil([&] { return !grenade.activeSelf(); }, 120));
  // What the grenade struck decides which explosion template is shown.
  EXPECT_EQ(bed.Live("Explosion1"), 1) << "the enemy explosion";
  EXPECT_EQ(bed.Live("Explosion3"), 0);
  EXPECT_EQ(struck.Count("TakeDamage"), 1);
  EXPECT_FLOAT_EQ(struck.Total("TakeDamage"), 10);
  EXPECT_EQ(near.Count("TakeDamage"), 2) << "one message per collider in range";
  EXPECT_EQ(far.Count("TakeDamage"), 0);
  EXPECT_TRUE(prop.heard.empty());
  EXPECT_EQ(zone.Count("TakeDamageBoss"), 1);
}

TEST_F(GrenadeTest, AGrenadeFallingOutOfViewGoesBackUnexploded) {
  // With no floor and no enemies there is nothing to burst on, so leaving the view is the only way
  // back to the pool.
  bed.floor->SetActive(false);  // a pit
  engine::Object& grenade = Throw(false);
  bed.world.StepSeconds(3);
  EXPECT_FALSE(grenade.activeSelf());
  EXPECT_EQ(bed.Live("Grenade"), 0);
  EXPECT_EQ(bed.Live("Explosion3") + bed.Live("Explosion1"), 0);
}

}  // namespace
