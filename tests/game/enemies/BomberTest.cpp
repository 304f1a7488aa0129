// The shielded bomber from its templates in "EnemyPool" on a small level:
// the walk-in, the throw with the shield lowered, the lobbed bomb landing on
// the player, what the raised shield blocks, and the lob arc itself.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "game/enemies/BomBomber.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/LobArc.h"
#include "game/enemies/ThrowSimulation.h"

namespace {

using game::GameContext;
using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

// The bomber runs through a cycle of flags that the tests wait on: it walks in until `stopStart`,
// begins a throw with `sttshot`, drops `sttShield` as the bomb leaves, and raises it again after a
// pause. Hits are sent as "TakeDamage" messages and judged by the change in health, while pool
// counts show whether a bomb is in use. The lob is also tested alone, because the bombs and
// ThrowSimulation depend on the same arc.
struct BomberFight : ::testing::Test {
  EnemyTestWorld w;
  const std::string& Default(game::EnemyGeneral& e) { return e.skeAnimGeneral->AnimationName(); }
  // A bomber that keeps its place, so the test alone decides on which side of it the player
  // stands.
  game::Bomber& Standing(engine::Vec2 at) {
    return w.Spawn<game::Bomber>(Kind::Bomber, at, false, 1, /*canMove=*/false);
  }
};

TEST(LobArc, AThrowTwoUnitsDownRisesAtSqrt58Point8AndLandsAfterOnePointSevenNineSeconds) {
  // The arc peaks 3 above its start: vy is the root of 2 * 9.8 * 3 = 58.8, about 7.668. Rising
  // takes 7.668 / 9.8 = 0.782 s, and falling 3 + 2 = 5 units takes the root of 10 / 9.8 = 1.010 s,
  // together about 1.79 s.
  game::LobArc arc = game::LobArc::Towards({0, 2}, {4, 0}, 3, 9.8f);
  EXPECT_NEAR(arc.vy, std::sqrt(58.8f), 1e-4f);
  EXPECT_NEAR(arc.duration, 7.668f / 9.8f + std::sqrt(10 / 9.8f), 2e-3f);
  // Stepped as the bombs step it, the flight ends on the target.
  engine::Vec2 at{0, 2};
  const float dt = 1.0f / 600;
  // Ending half a step early keeps rounding in `t` from adding one step too many, which would
  // carry the bomb past the target.
  for (float t = 0; t < arc.duration - dt / 2; t += dt) at += arc.Step(t, dt);
  EXPECT_NEAR(at.x, 4, 0.02f);
  EXPECT_NEAR(at.y, 0, 0.02f);
}

TEST_F(BomberFight, ItWalksInThrowsWithTheShieldDownAndTheBombLandsOnThePlayer) {
  auto& b = w.Spawn<game::Bomber>(Kind::Bomber, {6, 0});
  EXPECT_GT(b.transform().localScale().x, 0);  // from the right: faces left
  ASSERT_TRUE(w.StepUntil([&] { return b.stopStart; }, 600));
  EXPECT_NEAR(b.transform().position().x, 6 - b.xmove, 0.1f);
  ASSERT_TRUE(w.StepUntil([&] { return b.sttshot; }, 900));
  EXPECT_LT(std::fabs(b.transform().position().x - w.player->transform().position().x), b.distance);
  EXPECT_EQ(Default(b), "throw");
  EXPECT_FALSE(b.boxShield->enabled());
  // The shield's collider is already off when the throw begins; the flag is waited for separately,
  // and the bomb is out of its pool at that moment.
  ASSERT_TRUE(w.StepUntil([&] { return !b.sttShield; }, 120));
  double thrown = w.Now();
  ASSERT_EQ(w.Handed("BulletEnemyPool", "BomBomber"), 1);
  // Open for `timeidle` after the throw animation, then the shield is raised again.
  ASSERT_TRUE(w.StepUntil([&] { return Default(b) == "openshield"; }, 120));
  // The pause is timed from the change to "openshield", not from the throw, so the rest of the
  // throw animation does not count towards `timeidle`.
  double opened = w.Now();
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 240));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
  EXPECT_GT(w.Now() - thrown, 0.5);                        // a lob, not a shot
  EXPECT_EQ(w.Handed("BulletEnemyPool", "BomBomber"), 0);  // exploded, back in its pool
  ASSERT_TRUE(w.StepUntil([&] { return b.sttShield; }, 900));
  EXPECT_NEAR(w.Now() - opened, b.timeidle, 0.05);
  EXPECT_TRUE(b.boxShield->enabled());
  EXPECT_EQ(Default(b), "idle");
}

TEST_F(BomberFight, TheRaisedShieldBlocksOnlySmallFrontalHits) {
  struct Case {
    const char* what;
    float playerX;  // the bomber stands at 0 facing the player
    bool turnedAway;
    int damage;
    bool shieldDown;
    bool counts;
  };
  // A hit is blocked only if it is small, comes from the front and meets a raised shield. Each row
  // that counts breaks just one of these: 20 is stopped from the front while 30 gets through. The
  // last two rows mirror the first two with the player on the right.
  const Case cases[] = {
      {"small hit from the front", -3, false, 20, false, false},
      {"small hit from behind", -3, true, 20, false, true},
      {"heavy hit from the front", -3, false, 30, false, true},
      {"small hit from the front, shield down", -3, false, 20, true, true},
      {"small hit from the front on the other side", 3, false, 20, false, false},
      {"small hit from behind on the other side", 3, true, 20, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.player->transform().SetPosition({c.playerX, 0});
    auto& b = Standing({0, 0});
    w.Step(2);
    // Turned after the last step and right before the hit, because the next step would turn the
    // bomber back to the player.
    if (c.turnedAway) b.ChangeLocalScale();
    b.sttShield = !c.shieldDown;
    float before = b.healthEnemy;
    b.object().SendMessage("TakeDamage", c.damage);
    EXPECT_EQ(b.healthEnemy < before, c.counts);
    // Clears the field for the next row: 1000 is far above what the shield stops, and the wait
    // lets the body go back before another bomber is spawned.
    b.object().SendMessage("TakeDamage", 1000);
    b.sttShield = true;
    b.object().SendMessage("TakeDamage", 1000);
    ASSERT_TRUE(w.StepUntil([&] { return !b.object().activeSelf(); }, 300));
  }
}

TEST_F(BomberFight, AShotAtTheShieldReachesTheBomberThroughIt) {
  auto& b = Standing({0, 0});
  w.Step(2);
  float before = b.healthEnemy;
  // The shield passes its hits on to the bomber, where the same rule applies: 35 is taken off in
  // full, and the 5 that follows is blocked.
  b.shield->SendMessage("TakeDamage", 35);
  EXPECT_FLOAT_EQ(b.healthEnemy, before - 35);
  b.shield->SendMessage("TakeDamage", 5);
  EXPECT_FLOAT_EQ(b.healthEnemy, before - 35);
}

TEST_F(BomberFight, ABomberThatMayNotMoveNeverWalksButTurnsAndThrows) {
  w.player->transform().SetPosition({2, 0});
  auto& b = Standing({0, 0});
  w.Step();
  EXPECT_TRUE(b.notMove);
  // A negative x scale faces right and a positive one left, as the second half of the test shows
  // from the other side.
  EXPECT_LT(b.transform().localScale().x, 0);  // turned to the player on its right
  ASSERT_TRUE(w.StepUntil([&] { return !b.sttShield; }, 900));
  EXPECT_NEAR(b.transform().position().x, 0, 1e-4f);
  w.player->transform().SetPosition({-2, 0});
  w.Step();
  EXPECT_GT(b.transform().localScale().x, 0);
  EXPECT_NEAR(b.transform().position().x, 0, 1e-4f);
}

TEST_F(BomberFight, AKilledBomberComesBackFromItsPoolShieldedAndWalkingInAgain) {
  auto& b = w.Spawn<game::Bomber>(Kind::Bomber, {6, 0});
  // Killed with the shield down and a throw behind it, so the flags differ from their starting
  // values and the reuse has something to reset.
  ASSERT_TRUE(w.StepUntil([&] { return !b.sttShield; }, 1200));
  b.object().SendMessage("TakeDamage", 1000);
  EXPECT_TRUE(b.die);
  ASSERT_TRUE(w.StepUntil([&] { return !b.object().activeSelf(); }, 300));
  auto& again = w.Spawn<game::Bomber>(Kind::Bomber, {6, 0});
  // The pool hands out the very same object, so any flag that was not reset would show in the
  // checks below.
  EXPECT_EQ(&again, &b);
  EXPECT_FALSE(again.die || again.stopStart || again.sttshot || again.isShot);
  EXPECT_TRUE(again.sttShield);
  EXPECT_TRUE(again.boxShield->enabled());
  EXPECT_FLOAT_EQ(again.healthEnemy, again.healthEnemyStart);
  ASSERT_TRUE(w.StepUntil([&] { return again.stopStart; }, 600));
  EXPECT_NEAR(again.transform().position().x, 6 - again.xmove, 0.1f);
}

TEST_F(BomberFight, AThrowSimulationLobsItsObjectOntoItsTargetAfterOneSecond) {
  engine::Object& target = w.scene.CreateObject("Target");
  target.transform().SetPosition({4, 0});
  engine::Object& thrown = w.scene.CreateObject("Thrown");
  thrown.transform().SetPosition({0, 2});
  auto& sim = thrown.AddComponent<game::ThrowSimulation>();
  sim.Target = &target;
  // After 0.9 of the one second of waiting the object must not have moved. The next wait allows 30
  // more frames, half a second, for the flight to begin.
  w.StepSeconds(0.9);
  EXPECT_FALSE(sim.flying());
  EXPECT_NEAR(thrown.transform().position().x, 0, 1e-5f);
  ASSERT_TRUE(w.StepUntil([&] { return sim.flying(); }, 30));
  game::LobArc arc = game::LobArc::Towards({0, 2}, {4, 0}, 5, 9.8f);
  w.StepSeconds(arc.duration);
  // Stepped by whole frames, it lands within what one frame's stepping can miss by.
  const float frame = 1.0f / 60;
  // With a peak of 5 the flight lasts about 2.2 s, so the margins come to roughly 0.06 sideways
  // and 0.36 in height. Height gets more room because the speed changes during each frame, and
  // that error adds up over the flight.
  EXPECT_NEAR(thrown.transform().position().x, 4, std::fabs(arc.vx) * frame * 2);
  EXPECT_NEAR(thrown.transform().position().y, 0, arc.g * frame * arc.duration);
  ASSERT_TRUE(w.StepUntil([&] { return !sim.flying(); }, 200));
}

}  // namespace
