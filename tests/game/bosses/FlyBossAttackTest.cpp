// What the boss's attacks do to the player, and that each is announced before
// it can hurt: the laser sights before the beams, the ground marks under the
// falling rockets, the cannon's sight and count of shells, the pattern
// volleys' warm-up and their pooled bullets, and the arena volume that starts it all.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/laser/Laser.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/patterns/PatternBullet.h"
#include "game/bosses/CheckActiveFlyBoss.h"
#include "game/bosses/CheckDamageLazeBossFly.h"
#include "game/bosses/FlyBoss.h"
#include "game/bosses/FlyBossArena.h"
#include "game/bosses/FlyBossSuper.h"
#include "game/bosses/RocketWarning.h"

namespace {

using game::FlyBoss;
using game::FlyBossSuper;
using testing_support::FlyBossArena;
using testing_support::ShownLog;
using Names = game::BossTemplateNames;

// Events fall on ticks, so a measured interval may be off by a tick; the time checks below allow
// for that.
constexpr double kTick = engine::Time::kTick;

class FlyBossAttackTest : public testing::Test {
 protected:
  // Gives a boss that is past its intro and hangs in place, so that its muzzles and beams stay
  // over known spots. health is a share of full health, set after the intro.
  FlyBoss& Still(float health = 1.0f) {
    auto& b = arena.Spawn<FlyBoss>(Names::kFlyBoss);
    arena.SkipIntro(b);
    b.speed = 0;
    FlyBossArena::SetHealth(b, health);
    return b;
  }
  /// Writes down the game time at which `object` is shown.
  std::vector<double>& WhenShown(engine::Object* object) {
    // The log keeps a pointer to this vector and the caller a reference. A deque does not move its
    // elements when it grows at the end, so both stay valid when another object is watched; a
    // vector of vectors could break them.
    times_.emplace_back();
    object->AddComponent<ShownLog>(names_, object->name(), arena.world.time(), &times_.back());
    return times_.back();
  }
  FlyBossArena arena;

 private:
  std::vector<std::string> names_;
  std::deque<std::vector<double>> times_;
};

TEST_F(FlyBossAttackTest, TheSmallBeamsHurtOnlyTwoSecondsAfterTheirSightsShowWhereTheyWillStrike) {
  arena.hurtBox->AddComponent<game::CheckDamageLazeBossFly>();
  FlyBoss& b = Still();
  arena.player->transform().SetPosition({-1.9f, 0});  // under the left pod
  std::vector<double>& sight = WhenShown(b.fireSmallLeft);
  ASSERT_TRUE(arena.world.StepUntil([&] { return !sight.empty(); }, 60 * 5));
  auto* sightLaser = b.fireSmallLeft->GetComponent<engine::Laser>();
  arena.world.Step();
  EXPECT_NEAR(sightLaser->endPoint().y, 0, 1e-3f) << "the sight ends on the floor";
  ASSERT_TRUE(arena.world.StepUntil([&] { return !arena.hurt().hits.empty(); }, 60 * 5));
  const auto& first = arena.hurt().hits.front();
  EXPECT_EQ(first.amount, 20) << "the relay's laser damage";
  EXPECT_GE(first.at - sight.front(), 2.0 - kTick);
  // Hits come at least 0.5 s apart, so 1.2 s after the first leaves room for those at about 0.5
  // and 1.0 s: three together.
  arena.world.StepSeconds(1.2);
  const auto& hits = arena.hurt().hits;
  std::vector<double> beamHits;  // the cannon may join in; its shells deal 10
  for (const auto& h : hits)
    if (h.amount == 20) beamHits.push_back(h.at);
  ASSERT_GE(beamHits.size(), 3u) << "standing in the beam keeps hurting";
  for (std::size_t i = 1; i < beamHits.size(); ++i) EXPECT_GE(beamHits[i] - beamHits[i - 1], 0.5 - kTick);
}

TEST_F(FlyBossAttackTest, TheBigBeamFollowsItsSightAfterASecondAndStopsAtTheFloor) {
  FlyBoss& b = Still(0.4f);
  std::vector<double>& sight = WhenShown(b.fireBig);
  std::vector<double>& beam = WhenShown(b.damageBig);
  ASSERT_TRUE(arena.world.StepUntil([&] { return !beam.empty(); }, 60 * 60));
  ASSERT_EQ(sight.size(), 1u);
  EXPECT_NEAR(beam.front() - sight.front(), 1.0, kTick + 1e-9);
  arena.world.Step();
  auto* laser = b.damageBig->GetComponent<engine::Laser>();
  EXPECT_EQ(laser->state(), engine::Laser::State::Firing);
  EXPECT_NEAR(laser->endPoint().y, 0, 1e-3f);
  ASSERT_NE(laser->blocker(), nullptr);
  EXPECT_EQ(laser->blocker()->object().name(), "Floor");
}

TEST_F(FlyBossAttackTest, AtFullHealthTheRackDropsTenRocketsLeftToRightEachMarkedOnTheGround) {
  auto& b = arena.Spawn<FlyBossSuper>(Names::kFlyBossSuper);  // its first cycle always fires the rack
  arena.SkipIntro(b);
  b.speed = 0;
  b.timeRateSpaw = 0.2f;  // one rocket per 0.2 s: all ten are out before the first lands
  std::vector<engine::Object*> released;
  std::vector<float> xs;
  auto* rockets = FlyBossArena::Pools().rocket;
  bool marked = true;
  // The condition takes a rocket as new when its pointer has not been seen. One reused from the
  // pool would be missed, so the ten must be out before the first returns. The wait ends once ten
  // were seen and none is out any more.
  arena.world.StepUntil(
      [&] {
        for (engine::Object* r : FlyBossArena::Out(rockets))
          if (std::find(released.begin(), released.end(), r) == released.end()) {
            released.push_back(r);
            xs.push_back(r->transform().position().x);
            auto* warning = r->GetComponentInChildren<game::RocketWarning>();
            // The floor's top is at y 0 (centre -0.5, height 1), and the mark must lie straight
            // below the rocket, at its own x.
            marked &= warning && warning->hasImpact() && std::fabs(warning->impactPoint().y) < 1e-3f &&
                      std::fabs(warning->impactPoint().x - xs.back()) < 1e-3f;
          }
        return released.size() >= 10 && FlyBossArena::Out(rockets).empty();
      },
      60 * 60);
  ASSERT_EQ(xs.size(), 10u);
  // Ten columns divide the width into eleven gaps of 18 / 11 = 1.64, so the first rocket is at
  // -7.36, the tenth at 7.36 and none on a boundary.
  for (int i = 0; i < 10; ++i)
    EXPECT_NEAR(xs[static_cast<std::size_t>(i)],
                FlyBossArena::kLeft + (FlyBossArena::kRight - FlyBossArena::kLeft) / 11 * (i + 1), 1e-3f)
        << "column " << i + 1;
  EXPECT_TRUE(marked) << "each rocket marks where it will strike";
  EXPECT_EQ(b.addNumberRocket, 10);
}

TEST_F(FlyBossAttackTest, TheCannonAimsWithItsSightAndFiresMoreShellsAsTheBossWeakens) {
  FlyBoss& b = Still(0.4f);
  arena.player->transform().SetPosition({-8, 0});  // far enough that each shell is out before the next
  std::vector<double> shots;
  auto* shells = FlyBossArena::Pools().bulletFlyBoss;
  std::vector<engine::Object*> before;
  bool sightWhileFiring = true, atThePlayer = true;
  // Compares the shells out now with those of the tick before. Unlike the list of released rockets
  // above, before is replaced on each call, so a shell that went back to the pool and is fired
  // again counts as a new shot.
  auto watch = [&] {
    std::vector<engine::Object*> now = FlyBossArena::Out(shells);
    for (engine::Object* s : now)
      if (std::find(before.begin(), before.end(), s) == before.end()) {
        shots.push_back(arena.world.time().time());
        sightWhileFiring &= b.aimSight->activeSelf();
        // A shell flies along its -x axis, from the muzzle at the player's body.
        engine::Vec2 flight = -s->transform().right();
        // 0.9 above the player's root is the centre of the hurt box. A dot product above 0.95
        // allows about 18 degrees between flight and aim.
        engine::Vec2 aim =
            (arena.player->transform().position() + engine::Vec2{0, 0.9f} - s->transform().position())
                .Normalized();
        atThePlayer &= engine::Vec2::Dot(flight, aim) > 0.95f;
      }
    before = now;
  };
  std::vector<int> volleys;
  for (int cycle = 0; cycle < 2; ++cycle) {
    // setRotateGun turning true and then false brackets one volley, after which addNumberShot
    // holds its count. watch runs in both waits, because a shell that came and went unobserved
    // would be missing from shots.
    ASSERT_TRUE(arena.world.StepUntil(
        [&] {
          watch();
          return b.setRotateGun;
        },
        60 * 60));
    ASSERT_TRUE(arena.world.StepUntil(
        [&] {
          watch();
          return !b.setRotateGun;
        },
        60 * 30));
    volleys.push_back(b.addNumberShot);
  }
  // The boss has lost 0.6 of its health: 0.6 x 3 = 1.8 rounds down to 1, giving 4 shells, and 0.6
  // x 4 = 2.4 rounds down to 2, giving 6.
  EXPECT_EQ(volleys, (std::vector<int>{4, 6})) << "3 + ⌊0.6 × 3⌋, then 4 + ⌊0.6 × 4⌋";
  EXPECT_TRUE(sightWhileFiring);
  EXPECT_TRUE(atThePlayer);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_NEAR(shots[1] - shots[0], 1.0, kTick + 1e-9);
}

TEST_F(FlyBossAttackTest, PatternVolleysWarmUpFirstAndTheirBulletsComeBackToThePoolForTheNext) {
  auto& b = arena.SpawnSuper();
  arena.SkipIntro(b);
  FlyBossArena::SetHealth(b, 0.45f);  // both volleys in both phases
  auto& ring = *b.objSkill5->GetComponent<engine::BulletEmitter>();
  ASSERT_TRUE(arena.world.StepUntil([&] { return b.objSkill5->activeSelf(); }, 60 * 30));
  EXPECT_TRUE(ring.isWarmingUp());
  arena.world.StepSeconds(0.75);
  EXPECT_EQ(ring.activeCount(), 0) << "nothing flies during the warm-up";
  const std::size_t made = ring.instances().size();
  // Three volleys of 16 bullets make 48. With these made in advance, firing needs no new objects,
  // which the last check confirms for the second phase.
  EXPECT_EQ(made, 48u) << "its three volleys are made before the first leaves";
  arena.world.StepSeconds(0.2);
  EXPECT_EQ(ring.activeCount(), 16);
  // The second phase fires the ring again from the same bullets.
  ASSERT_TRUE(arena.world.StepUntil([&] { return b.stPath2 && b.objSkill5->activeSelf(); }, 60 * 60));
  arena.world.StepSeconds(1.9);
  EXPECT_GT(ring.activeCount(), 0);
  EXPECT_EQ(ring.instances().size(), made) << "the pool was reused, not grown";
}

TEST_F(FlyBossAttackTest, WalkingIntoTheArenaWakesTheBossWhichHandsTheControlsBackAfterItsIntro) {
  engine::Object* boss = arena.scene().Instantiate(Names::kFlyBoss, {0, 6});
  engine::Object& controls = arena.scene().CreateObject("Controls");
  engine::Object* volume = arena.scene().Instantiate(Names::kCheckActiveFlyBoss, {-3, 2});
  auto& check = *volume->GetComponent<game::CheckActiveFlyBoss>();
  check.boss = boss;
  check.uiGame = &controls;
  // The volume is wired up before the first step, and five steps with the player still at x -6
  // must not wake the boss.
  arena.world.Step(5);
  EXPECT_FALSE(boss->activeSelf()) << "dormant until the player arrives";
  arena.player->transform().SetPosition({-3, 0});
  arena.world.Step(2);
  EXPECT_TRUE(boss->activeSelf());
  EXPECT_FALSE(controls.activeSelf()) << "no controls during the intro";
  // The volume is off after this one use, so walking through it again cannot start the intro
  // twice.
  EXPECT_FALSE(volume->activeSelf());
  auto& b = *boss->GetComponent<FlyBoss>();
  EXPECT_FALSE(b.targetEnemy->activeSelf()) << "not targetable during the intro";
  arena.SkipIntro(b);
  EXPECT_TRUE(controls.activeSelf());
  EXPECT_TRUE(b.targetEnemy->activeSelf());
  EXPECT_TRUE(b.parenthealthBar->activeSelf());
}

}  // namespace
