// The boss's skill cycle as its animations and delayed calls play it out in
// real time: the order of the skills, the branches at half health, the second
// movement phase of the strongest form, and its skeleton having every
// animation and event the templates name.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/SkeletonData.h"
#include "game/bosses/FlyBoss.h"
#include "game/bosses/FlyBossArena.h"
#include "game/bosses/FlyBossSuper.h"

namespace {

using game::FlyBoss;
using game::FlyBossSuper;
using testing_support::FlyBossArena;
using testing_support::ShownLog;
using Seq = std::vector<std::string>;

/// `played` up to (not including) the second start of `until`. An emitter shown in
/// the same step as an animation is set is written down first: the animation's
/// start is announced when the skeleton next advances.
Seq Cycle(const Seq& played, const std::string& until) {
  // Counting is by name, so "openSkill1" as `until` turns openSkill1, a, openSkill1, b into
  // openSkill1, a. Entries before the first start are kept as well, and a log with fewer than two
  // starts comes back whole, so the callers first wait until the second start has been logged.
  Seq out;
  int seen = 0;
  for (const std::string& name : played) {
    // The counter moves only on a matching name, because && skips the increment otherwise.
    if (name == until && ++seen == 2) break;
    out.push_back(name);
  }
  return out;
}

class FlyBossCycleTest : public testing::Test {
 protected:
  // Health is lowered only after the intro has been skipped, so the cycle under test runs at the
  // given fraction from its first skill.
  FlyBossSuper& Super(float health) {
    auto& b = arena.SpawnSuper();
    // Both emitters write into the same list as the animations, which is what lets one sequence
    // check their order against each other. The capitalised "Skill5" and "Skill52" in the expected
    // lists are these objects being shown; lower-case "skill5" is an animation.
    for (auto* o : {b.objSkill5, b.objSkill52})
      o->AddComponent<ShownLog>(arena.played, o->name(), arena.world.time());
    arena.SkipIntro(b);
    FlyBossArena::SetHealth(b, health);
    return b;
  }
  FlyBossArena arena;
};

TEST_F(FlyBossCycleTest, SuperCyclesLasersRocketsVolleyBigLaserThenAttacksFromItsStopAndReturns) {
  FlyBossSuper& b = Super(1.0f);
  bool stopped = false, climbed = false;
  // Both flags have dropped again by the time the second cycle starts, so they are latched on
  // every step; reading them only after the wait would miss the second phase. The limit is 7200
  // steps, 120 s at 60 steps a second.
  ASSERT_TRUE(arena.world.StepUntil(
      [&] {
        stopped |= b.stPath2;
        climbed |= b.stBoss2;
        return std::count(arena.played.begin(), arena.played.end(), "openSkill1") == 2;
      },
      60 * 120));
  // At full health the volley appears once, in the first phase, and "Skill52" not at all.
  EXPECT_EQ(Cycle(arena.played, "openSkill1"),
            (Seq{"openSkill1", "shotSpine1", "openSkill2", "shotSpine2", "closeSkill2", "Skill5", "skill5",
                 "closeSkill1", "openSkill4", "shotSpine4", "closeSkill4",
                 // the second phase: rockets from the stop, then the cannon
                 "openSkill2", "shotSpine2", "closeSkill2", "openSkill3", "shotSpine3", "closeSkill3"}));
  // The wait ended on the first skill of the next cycle, so the flags and the speed are read here
  // just after the return to the first phase.
  EXPECT_TRUE(climbed && stopped);
  EXPECT_FALSE(b.stBoss2 || b.stPath2) << "back in the first phase";
  EXPECT_NEAR(b.speed, b.speedStart, 1e-4f);
}

TEST_F(FlyBossCycleTest, SuperBelowHalfHealthFiresBothVolleysInEachPhase) {
  // At 0.45 two things change against the full-health list: "Skill52" follows each "skill5", and
  // the volley pair also comes in the second phase, between the rockets and the cannon.
  Super(0.45f);
  ASSERT_TRUE(arena.world.StepUntil(
      [&] { return std::count(arena.played.begin(), arena.played.end(), "openSkill1") == 2; }, 60 * 140));
  EXPECT_EQ(Cycle(arena.played, "openSkill1"),
            (Seq{"openSkill1", "shotSpine1", "openSkill2",  "shotSpine2", "closeSkill2", "Skill5",
                 "skill5",     "Skill52",    "closeSkill1", "openSkill4", "shotSpine4",  "closeSkill4",
                 "openSkill2", "shotSpine2", "closeSkill2", "Skill5",     "skill5",      "Skill52",
                 "openSkill3", "shotSpine3", "closeSkill3"}));
}

TEST_F(FlyBossCycleTest, FlyBossBelowHalfHealthGoesFromRocketsToTheCannonAndEndsItsCycleInPlace) {
  auto& b = arena.Spawn<FlyBoss>(game::BossTemplateNames::kFlyBoss);
  arena.SkipIntro(b);
  FlyBossArena::SetHealth(b, 0.45f);
  // Taken after the intro, so the movement of the intro does not count. Only the height is
  // compared at the end; the boss is free to move sideways.
  const engine::Vec2 start = b.transform().position();
  ASSERT_TRUE(arena.world.StepUntil(
      [&] { return std::count(arena.played.begin(), arena.played.end(), "openSkill1") == 2; }, 60 * 90));
  // Rockets and cannon both run here, where above half health only one of them does. The small
  // lasers opened at the start stay open through both and close just before openSkill4.
  EXPECT_EQ(Cycle(arena.played, "openSkill1"),
            (Seq{"openSkill1", "shotSpine1", "openSkill2", "shotSpine2", "closeSkill2", "openSkill3",
                 "shotSpine3", "closeSkill3", "closeSkill1", "openSkill4", "shotSpine4", "closeSkill4"}));
  EXPECT_NEAR(b.transform().position().y, start.y, 1e-3f) << "it never leaves its height";
}

TEST_F(FlyBossCycleTest, FlyBossAboveHalfHealthClosesItsLasersAfterWhicheverSkillItPicked) {
  // Health is left as spawned, which keeps the boss above half. Its pick between rockets and
  // cannon is not fixed by the test, so either complete list passes, but a mix of the two does
  // not.
  auto& b = arena.Spawn<FlyBoss>(game::BossTemplateNames::kFlyBoss);
  arena.SkipIntro(b);
  ASSERT_TRUE(arena.world.StepUntil(
      [&] { return std::count(arena.played.begin(), arena.played.end(), "openSkill1") == 2; }, 60 * 90));
  const Seq rockets{"openSkill1",  "shotSpine1", "openSkill2", "shotSpine2", "closeSkill2",
                    "closeSkill1", "openSkill4", "shotSpine4", "closeSkill4"};
  const Seq cannon{"openSkill1",  "shotSpine1", "openSkill3", "shotSpine3", "closeSkill3",
                   "closeSkill1", "openSkill4", "shotSpine4", "closeSkill4"};
  const Seq cycle = Cycle(arena.played, "openSkill1");
  EXPECT_TRUE(cycle == rockets || cycle == cannon) << testing::PrintToString(cycle);
}

TEST_F(FlyBossCycleTest, TheBigLaserSpeedsTheBossUpAndTheSkillTimerWaitsForTheCycle) {
  auto& b = arena.Spawn<FlyBoss>(game::BossTemplateNames::kFlyBoss);
  arena.SkipIntro(b);
  FlyBossArena::SetHealth(b, 0.5f);
  // The speed is read on the very step the big laser's damage object appears. At half health that
  // is 1 × 2 + (1 − 0.5) × 0.5 = 2.25.
  ASSERT_TRUE(arena.world.StepUntil([&] { return b.damageBig->activeSelf(); }, 60 * 60));
  EXPECT_NEAR(b.speed, 1 * 2 + 0.5f * 0.5f, 1e-4f);  // speed × xSpeed + (1 − h) × xSpeedSum
  EXPECT_TRUE(b.stSkill1);
  ASSERT_TRUE(arena.world.StepUntil([&] { return !b.stSkill1; }, 60 * 10));
  // Ending the skill halves the whole speed, health bonus included: 2.25 / 2 = 1.125, not the 1 it
  // had before the laser.
  EXPECT_NEAR(b.speed, 2.25f / 2, 1e-4f);
}

TEST(FlyBossSkeleton, HasEveryAnimationAndEventTheTemplatesName) {
  FlyBossArena arena;
  for (const char* form : {game::BossTemplateNames::kFlyBoss, game::BossTemplateNames::kFlyBossSuper}) {
    engine::Object* o = arena.scene().Instantiate(form, {0, 6});
    // Fetched through the common base, so one loop body can read the names both forms have; the
    // casts further down add those that belong to one form.
    auto& b = *o->GetComponent<game::FlyBossGeneral>();
    const engine::SkeletonData& data = b.skeletonAnimation->state()->data();
    std::vector<std::string> animations{b.idle,        b.shotSpine1,  b.shotSpine2,  b.shotSpine3,
                                        b.shotSpine4,  b.openSkill1,  b.openSkill2,  b.openSkill3,
                                        b.openSkill4,  b.closeSkill1, b.closeSkill2, b.closeSkill3,
                                        b.closeSkill4, b.introSpine,  b.dieSpine};
    std::vector<std::string> events{b.endSkill2,      b.endOpenSkill1,    b.endOpenSkill2,  b.endOpenSkill3,
                                    b.endOpenSkill4,  b.endCloseSkill1,   b.endCloseSkill2, b.endCloseSkill3,
                                    b.endCloseSkill4, b.shotSkill2Event,  b.endDieEvent,    b.startDieEvent,
                                    b.endIntro,       b.startSkill2Event, b.endSkill2Event};
    // The pointer cast gives null for the plain form and selects the else branch. The reference
    // cast there throws std::bad_cast for a boss that is neither type, so a third form in the loop
    // needs its own branch.
    if (auto* s = dynamic_cast<FlyBossSuper*>(&b)) {
      animations.insert(animations.end(), {s->skill5, s->die2});
      events.insert(events.end(), {s->endSkill5, s->shakeSpine});
    } else {
      events.push_back(dynamic_cast<FlyBoss&>(b).shakeSpine);
    }
    // EXPECT rather than ASSERT keeps the loop going, so one run reports each missing name
    // together with its form.
    for (const std::string& a : animations) EXPECT_TRUE(data.FindAnimation(a)) << form << ": " << a;
    for (const std::string& e : events) EXPECT_TRUE(data.FindEvent(e)) << form << ": " << e;
  }
  // Checked after the loop so that the log covers the loading of both forms.
  EXPECT_FALSE(arena.world.log().Contains("error")) << "the skeleton files load cleanly";
}

}  // namespace
