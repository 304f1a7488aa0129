// Hurting the boss and its death: the player's real shots through the hull's
// hit box, the hit gate, the flash and the segmented bar, the shield of the
// attack stop, and the death that stops every attack and completes the level.
#include <gtest/gtest.h>

#include "engine/patterns/BulletEmitter.h"
#include "engine/patterns/PatternBullet.h"
#include "game/base/GameUtil.h"
#include "game/bosses/FlyBoss.h"
#include "game/bosses/FlyBossArena.h"
#include "game/bosses/FlyBossSuper.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"
#include "game/projectiles/BulletM.h"

namespace {

using game::FlyBoss;
using game::FlyBossGeneral;
using game::FlyBossSuper;
using testing_support::FlyBossArena;
using Names = game::BossTemplateNames;

class FlyBossDamageTest : public testing::Test {
 protected:
  /// A boss past its intro that holds still at (0, 6).
  template <class Boss>
  Boss& Ready(const char* form, const std::function<void(Boss&)>& set = {}) {
    // `set` is handed on to Spawn, for fields that must be in place before the intro is played.
    // The speed is zeroed only after the intro; the tests that place shots or the player by
    // coordinates rely on the boss staying at (0, 6).
    Boss& b = arena.Spawn<Boss>(form, {0, 6}, set);
    arena.SkipIntro(b);
    b.speed = 0;
    return b;
  }
  // Damage is sent as a message to the target object instead of calling the boss, so the link
  // between the two is exercised too.
  void Hit(FlyBossGeneral& b, int amount) { b.targetEnemy->SendMessage("TakeDamage", amount); }
  // Each active segment adds 1, since activeSelf() converts from bool.
  int Shown(const FlyBossGeneral& b) {
    int n = 0;
    for (engine::Object* s : b.listHealthBoss) n += s->activeSelf();
    return n;
  }
  FlyBossArena arena;
};

TEST_F(FlyBossDamageTest, APlayerShotOnTheHullHurtsTheBossAndFlashesItRed) {
  auto& b = Ready<FlyBoss>(Names::kFlyBoss);
  ASSERT_TRUE(b.targetEnemy->activeSelf()) << "targetable once the intro is over";
  EXPECT_TRUE(b.parenthealthBar->activeSelf()) << "its health shows on screen";
  game::GunConfig::M_damageBullet = 7;
  game::GunConfig::M_speedBullet = 15;
  // The shot starts 8 units to the left at the boss's own height, so it flies straight into the
  // hull. At speed 15 that takes about half a second, well inside the limit of 120 steps.
  engine::Object* shot = game::GameUtil::objectPoolSpawn(arena.scene(), "Bullet M", {-8, 6}, 0);
  shot->GetComponent<game::BulletM>()->SetFlipBullet(false);
  // The wait ends on the step the health drops, while the flash still shows; a quarter of a second
  // later its alpha is back to 0.
  ASSERT_TRUE(arena.world.StepUntil([&] { return b.healthEnemy < b.healthEnemyStart; }, 120));
  EXPECT_FLOAT_EQ(b.healthEnemyStart - b.healthEnemy, 7);
  engine::Color flash = b.skeletonAnimation->flash();
  EXPECT_GT(flash.a, 0.0f) << "red flash";
  EXPECT_LT(flash.g, 0.5f);
  arena.world.StepSeconds(0.25);
  EXPECT_EQ(b.skeletonAnimation->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(b.skeletonAnimation->flash().a, 0.0f);
}

TEST_F(FlyBossDamageTest, HitsWithinTheGateAreLost) {
  struct Case {
    int ticksApart;
    float lost;
  };
  for (Case c : {Case{2, 10}, Case{4, 20}}) {  // 0.033 s: the second is lost; 0.067 s: both count
    // A new arena for each case keeps the first case's damage and gate time out of the second.
    FlyBossArena fresh;
    auto& b = fresh.Spawn<FlyBoss>(Names::kFlyBoss);
    fresh.SkipIntro(b);
    Hit(b, 10);
    // The gate's length lies between the two gaps: two steps are too short for a second hit to
    // count, four are enough.
    fresh.world.Step(c.ticksApart);
    Hit(b, 10);
    EXPECT_FLOAT_EQ(b.healthEnemyStart - b.healthEnemy, c.lost) << c.ticksApart << " ticks apart";
  }
}

TEST_F(FlyBossDamageTest, TheBarLosesItsSegmentsFromTheRightAndHealthStopsAtZero) {
  auto& b = Ready<FlyBoss>(Names::kFlyBoss);
  // The segment counts below hold only for 20 segments and 320 health, so the test stops here if
  // either changes.
  ASSERT_EQ(b.listHealthBoss.size(), 20u);
  ASSERT_FLOAT_EQ(b.healthEnemyStart, 320);
  FlyBossArena::SetHealth(b, 0.5f);
  // Half of 320 is 160, and 160 − 16 = 144, which is 0.45 of the full bar. Segment 8 stays because
  // 8 / 20 = 0.40 is below that; segment 9 sits exactly at 0.45 and goes out.
  Hit(b, 16);  // down to 45 %
  EXPECT_EQ(Shown(b), 9) << "segments 0 to 8: i / 20 < 0.45";
  EXPECT_TRUE(b.listHealthBoss.front()->activeSelf());
  EXPECT_FALSE(b.listHealthBoss[9]->activeSelf());
  // Four steps let the gate reopen; without them the second hit would be lost.
  arena.world.Step(4);
  Hit(b, 100000);
  EXPECT_EQ(b.healthEnemy, 0);
  // At zero health even segment 0 fails the test 0 / 20 < 0.
  EXPECT_EQ(Shown(b), 0);
}

TEST_F(FlyBossDamageTest, TouchingTheHullHurtsThePlayer) {
  auto& b = Ready<FlyBoss>(Names::kFlyBoss);
  // Standing 1.2 below the boss's centre puts the player's hurt box inside the hull.
  arena.player->transform().SetPosition({0, 4.8f});
  arena.world.Step(2);
  ASSERT_FALSE(arena.hurt().hits.empty());
  EXPECT_EQ(arena.hurt().hits.front().amount, b.damageEnemyStart);
}

TEST_F(FlyBossDamageTest, InItsAttackStopAtLowHealthTheSuperShrugsOffEveryHitUntilItReturns) {
  // Ready is not used here: it would zero the speed, and this boss has to travel to its stop and
  // back.
  auto& b = arena.SpawnSuper();
  arena.SkipIntro(b);
  FlyBossArena::SetHealth(b, 0.15f);
  const float low = b.healthEnemy;
  ASSERT_TRUE(arena.world.StepUntil([&] { return b.stPath2; }, 60 * 60));
  Hit(b, 10);
  EXPECT_FLOAT_EQ(b.healthEnemy, low) << "no damage at all in the stop";
  // Both flags must clear before the boss can be hurt again. The final value, exactly 10 below the
  // starting one, also shows that the hit in the stop was not saved up and applied later.
  ASSERT_TRUE(arena.world.StepUntil([&] { return !b.stPath2 && !b.stBoss2; }, 60 * 60));
  Hit(b, 10);
  EXPECT_FLOAT_EQ(b.healthEnemy, low - 10);
}

// ---- death ----

struct DeathCase {
  const char* form;
  // True for the form that falls to the floor before blowing up, false for the one that explodes
  // at its own height.
  bool crashes;
};

class FlyBossDeathTest : public FlyBossDamageTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(FlyBossDeathTest, DeathStopsEveryAttackExplodesTheBombsAndCompletesTheLevel) {
  const DeathCase& c = GetParam();
  // Taken as the base type so the same body serves both forms.
  auto& b = Ready<FlyBossGeneral>(c.form);
  b.numberCoin = 3;
  // The kill counter is static and outlives a single boss, so the test compares against its value
  // before the hit.
  const int killsBefore = game::GameContext::totalEnemyDieInStage;
  // A shell in flight, and a pattern bullet out of an emitter of the boss's.
  engine::Object* shell = FlyBossArena::Pools().bulletFlyBoss->GetPooledObject();
  // The pool hands the shell over without showing it, so it is placed first and then activated by
  // hand.
  shell->transform().SetPosition({-5, 3});
  shell->SetActive(true);
  auto& emitter = arena.scene().CreateObject("Emitter").AddComponent<engine::BulletEmitter>();
  emitter.bulletTemplate = Names::kPatternBullet;
  // With no speed the bullet stays at (5, 3), where it can still be checked after the death.
  emitter.pattern.speed = 0;
  engine::Object* orb = emitter.Spawn({5, 3}, 0);
  arena.world.Step();

  Hit(b, 100000);
  // No step runs between the hit and these checks, so the flags, lasers, kill count and coins must
  // all change within the hit itself. The shell's explosion is checked after one more step.
  EXPECT_TRUE(b.die);
  EXPECT_EQ(arena.world.runtime().device().haptics().lastPulse().milliseconds, 700) << "the long buzz";
  EXPECT_FALSE(b.targetEnemy->activeSelf());
  for (engine::Object* laser : {b.fireSmallLeft, b.fireSmallRight, b.fireBig, b.damageLeft, b.damageRight})
    EXPECT_FALSE(laser->activeSelf());
  EXPECT_EQ(game::GameContext::totalEnemyDieInStage, killsBefore + 1) << "the kill is reported";
  EXPECT_EQ(arena.scene().pools().CountSpawned("Coin", "Coin"), 3);
  arena.world.Step();
  EXPECT_FALSE(shell->activeSelf()) << "every live bomb explodes at once";
  EXPECT_FALSE(FlyBossArena::Out(FlyBossArena::Pools().expbullet).empty());
  EXPECT_TRUE(orb->activeSelf()) << "pattern bullets fly on";
  // Still closed one step after the death; it opens once the boss's own object has been switched
  // off.
  EXPECT_FALSE(arena.door->activeSelf());

  ASSERT_TRUE(arena.world.StepUntil([&] { return !b.object().activeSelf(); }, 60 * 15));
  EXPECT_TRUE(arena.door->activeSelf()) << "the level is complete: its exit opens";
  EXPECT_FALSE(b.parenthealthBar->activeSelf());
  if (c.crashes) {
    EXPECT_TRUE(dynamic_cast<FlyBossSuper&>(b).checkGround);
    EXPECT_LT(b.transform().position().y, 2.5f) << "it fell to the floor before it blew up";
  } else {
    EXPECT_NEAR(b.transform().position().y, 6, 1e-3f) << "it blew up in the air";
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, FlyBossDeathTest,
                         testing::Values(DeathCase{Names::kFlyBoss, false},
                                         DeathCase{Names::kFlyBossSuper, true}),
                         [](const testing::TestParamInfo<DeathCase>& i) {
                           // The form's name becomes the test's suffix. GoogleTest accepts only
                           // letters, digits and underscores there, and each suffix must be
                           // unique.
                           return std::string(i.param.form);
                         });

TEST_F(FlyBossDamageTest, SkillStepsStillPendingAtDeathDoNothing) {
  auto& b = Ready<FlyBoss>(Names::kFlyBoss);
  FlyBossArena::SetHealth(b, 0.4f);  // below half health the cycle always takes the rocket rack
  auto* rockets = FlyBossArena::Pools().rocket;
  // Stops as soon as the first rocket is out, in the middle of the skill.
  ASSERT_TRUE(arena.world.StepUntil([&] { return !FlyBossArena::Out(rockets).empty(); }, 60 * 20));
  // Shows that delayed calls really are queued when the boss dies; with none pending, the checks
  // below would pass without testing anything.
  EXPECT_TRUE(b.IsInvoking());
  Hit(b, 100000);
  arena.world.Step();
  EXPECT_TRUE(FlyBossArena::Out(rockets).empty());
  bool anyRocket = false, anyShell = false;
  arena.world.StepUntil(
      [&] {
        // Latched on each step, because a rocket or shell that came out and vanished again during
        // the death would not be seen by one look at the end.
        anyRocket |= !FlyBossArena::Out(rockets).empty();
        anyShell |= !FlyBossArena::Out(FlyBossArena::Pools().bulletFlyBoss).empty();
        return !b.object().activeSelf();
      },
      60 * 10);
  EXPECT_FALSE(anyRocket || anyShell);
  EXPECT_FALSE(b.damageBig->activeSelf());
}

TEST_F(FlyBossDamageTest, AFlyBossThatDoesNotEndTheMapShowsItsCameraObjectInstead) {
  engine::Object& next = arena.scene().CreateObject("NextCamera");
  next.SetActive(false);
  // Both fields are set at spawn. The camera object was hidden beforehand, so finding it active
  // later can only come from the death.
  auto& b = Ready<FlyBoss>(Names::kFlyBoss, [&](FlyBoss& f) {
    f.stWinMap = false;
    f.objCamera = &next;
  });
  Hit(b, 100000);
  ASSERT_TRUE(arena.world.StepUntil([&] { return !b.object().activeSelf(); }, 60 * 10));
  EXPECT_TRUE(next.activeSelf());
  EXPECT_FALSE(arena.door->activeSelf());
}

}  // namespace
