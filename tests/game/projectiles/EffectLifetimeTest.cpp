// Effect lifetimes: the hit spark goes back to "ObjectPool" after its time,
// and a particle effect of "EffectPool" plays when seen, drops its contact
// box first and goes back after its own time.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/GameUtil.h"
#include "game/projectiles/CombatTestBed.h"
#include "game/projectiles/DestroyEffect.h"
#include "game/projectiles/ProjectileArt.h"

namespace {

using testing_support::CombatTestBed;

// The two waits bracket the spark's time: it is still out after 0.25 s and back by 0.35 s. The
// second showing takes the same waits, so a timer that did not start over for a pooled spark would
// fail the first check.
TEST(EffectLifetimeTest, TheHitSparkReturnsAfterItsTimeEachTimeItIsShown) {
  CombatTestBed bed;
  for (int showing = 0; showing < 2; ++showing) {
    game::GameUtil::ObjectPoolSpawn(bed.scene(), "Effect 1", {0, 1}, 0);
    bed.world.StepSeconds(0.25);
    EXPECT_EQ(bed.Live("Effect 1"), 1);
    bed.world.StepSeconds(0.1);
    EXPECT_EQ(bed.Live("Effect 1"), 0);
  }
  EXPECT_EQ(bed.Problems(), "");
}

TEST(EffectLifetimeTest, AnEffectPoolEffectPlaysWhenSeenAndDropsItsBoxFirst) {
  CombatTestBed bed;
  bed.world.runtime().templates().Register("Burst", [](engine::Object& o) {
    engine::EmitterDef def = game::ProjectileArt::HitSparks();
    // Awake playback is off, so the emitter found playing later was started by DestroyEffect and
    // not by itself.
    def.playOnAwake = false;
    auto& sparks = o.AddComponent<engine::ParticleEmitter>(def);
    o.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1}).SetTrigger(true);
    auto& effect = o.AddComponent<game::DestroyEffect>();
    effect.particle = &sparks;
    effect.particlePool = true;
    // At 60 steps a second the checks fall at about 0.18 s, past the box's 0.1 s but short of this
    // 0.5 s, and at about 0.58 s, past both.
    effect.setTime = 0.5f;
    effect.healthBox = true;
  });
  engine::Object* o = game::GameUtil::objectPoolSpawn(bed.scene(), "EffectPool", "Burst", {0, 1}, 0);
  // The pointers stay usable to the end because going back to the pool only switches the object
  // off.
  auto* box = o->GetComponent<engine::BoxCollider>();
  bed.world.Step(2);
  EXPECT_TRUE(o->GetComponent<engine::ParticleEmitter>()->isPlaying()) << "seen: it plays";
  bed.world.StepSeconds(0.15);
  EXPECT_FALSE(box->enabled()) << "the box goes after 0.1 s";
  EXPECT_TRUE(o->activeSelf());
  bed.world.StepSeconds(0.4);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(bed.scene().pools().CountSpawned("EffectPool", "Burst"), 0);
  EXPECT_EQ(bed.Problems(), "");
}

}  // namespace
