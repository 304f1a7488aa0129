// Falling crates, crumbling platforms and the fixed-interval spawner.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/GameLayers.h"
#include "game/level/EnemyManager.h"
#include "game/stage/BarrierScript.h"
#include "game/stage/PlatformBreak.h"
#include "harness/TestWorld.h"

namespace {

class LevelFixturesTest : public ::testing::Test {
 protected:
  // The layer set-up is applied to the runtime before any test creates a collider, so bodies never
  // meet under other layer rules.
  LevelFixturesTest() {
    game::GameLayers::Apply(world.runtime());
    engine::PhysicsWorld::Of(world.scene());
  }
  // The position is the centre of the box, so the surface lies half the height above it: centre
  // -0.5 with height 1 puts the top at 0.
  engine::Object& Ground(engine::Vec2 centre, engine::Vec2 size) {
    engine::Object& g = world.scene().CreateObject("ground");
    g.transform().SetPosition(centre);
    g.SetLayer(game::GameLayers::Ground);
    g.AddComponent<engine::BoxCollider>(size);
    return g;
  }
  testing_support::TestWorld world;
};

TEST_F(LevelFixturesTest, FallingCrateRestsWhileItsProbeFindsGroundAndFallsWhenItIsGone) {
  engine::Object& ground = Ground({0, -0.5f}, {10, 1});
  engine::Object& crate = world.scene().CreateObject("crate");
  // The collider is shifted up by half its height, so the crate's bottom is at its own position,
  // 0.05 above the ground. The probe below it sits at 0.05 - 0.2 = -0.15, inside the ground box.
  crate.transform().SetPosition({0, 0.05f});
  crate.SetLayer(game::GameLayers::Ground);
  crate.AddComponent<engine::Rigidbody>();
  crate.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1}, engine::Vec2{0, 0.5f});
  engine::Object& probe = world.scene().CreateObject("probe", &crate);
  probe.transform().SetLocalPosition({0, -0.2f});
  auto& barrier = crate.AddComponent<game::BarrierScript>();
  barrier.groundProbe = &probe;
  barrier.OnBecameVisible();

  world.StepSeconds(1.0);
  // The small gap is what makes this check work: a crate that was falling would settle about 0.05
  // lower, far outside the tolerance of 0.001.
  EXPECT_NEAR(crate.transform().position().y, 0.05f, 1e-3) << "held still while ground is under it";
  ground.SetActive(false);
  world.StepSeconds(0.5);
  EXPECT_LT(crate.transform().position().y, -1.0f) << "it falls once the ground is gone";
}

TEST_F(LevelFixturesTest, CrumblingPlatformBreaksOnceAfterItsDelay) {
  engine::Object& platform = Ground({0, 0}, {3, 0.3f});
  auto& crumble = platform.AddComponent<game::PlatformBreak>();
  crumble.timeBreak = 0.5f;
  // Being a child of the platform is the only link the sensor is given to the PlatformBreak it
  // sets off.
  engine::Object& sensor = world.scene().CreateObject("sensor", &platform);
  auto& check = sensor.AddComponent<game::PlatformCheckPlayer>();
  engine::Object& player = world.scene().CreateObject("player");
  player.SetTag("Player");
  auto& body = player.AddComponent<engine::BoxCollider>(engine::Vec2{1, 2});

  engine::Object& stranger = world.scene().CreateObject("crate");
  // The handler is called directly with a collider, so no overlap has to be arranged. The untagged
  // crate goes first, because the sensor disables itself once the player has touched it.
  check.OnTriggerEnter2D(stranger.AddComponent<engine::BoxCollider>());
  EXPECT_FALSE(crumble.broken) << "only the player breaks it";
  check.OnTriggerEnter2D(body);
  EXPECT_TRUE(crumble.broken);
  EXPECT_FALSE(check.enabled()) << "the sensor switches itself off";
  // The two waits bracket the 0.5 s delay: at 0.45 s the platform still carries, at 0.55 s it is
  // gone.
  world.StepSeconds(0.45);
  EXPECT_TRUE(platform.GetComponent<engine::Collider>()->enabled());
  world.StepSeconds(0.1);
  EXPECT_FALSE(platform.activeSelf()) << "with no break animation to play it goes at once";
}

TEST_F(LevelFixturesTest, FixedIntervalSpawnerSendsASpiderAfterOneSecondThenEveryTwo) {
  // An empty builder will do, as the spawner needs only a template of this name and the test only
  // counts the spawned objects.
  world.runtime().templates().Register("EnemySpider", [](engine::Object&) {});
  world.scene().CreateObject("EnemyManager").AddComponent<game::EnemyManager>();
  auto spiders = [&] { return world.scene().pools().CountSpawned("EnemyPool", "EnemySpider"); };
  // The checks fall at 0.9, 1.1, 3.1 and 5.1 s, just around the spawns due at 1, 3 and 5 s.
  world.StepSeconds(0.9);
  EXPECT_EQ(spiders(), 0);
  world.StepSeconds(0.2);
  EXPECT_EQ(spiders(), 1);
  world.StepSeconds(2.0);
  EXPECT_EQ(spiders(), 2);
  world.StepSeconds(2.0);
  EXPECT_EQ(spiders(), 3);
}

}  // namespace
