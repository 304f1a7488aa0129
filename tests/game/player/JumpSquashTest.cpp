// The squash and stretch of a real character's jump on the motor: stretched
// at take-off with its dust left where the feet were, squashed on landing
// and back to its shape within a fifth of a second.
#include <gtest/gtest.h>

#include "PlayerTestBed.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleEmitter.h"
#include "game/player/JumpSquash.h"

using testing_support::PlayerTestBed;

namespace {

TEST(JumpSquashTest, StretchesOnTakeOffSquashesOnLandingAndSpringsBackOnlyInTheDrawing) {
  PlayerTestBed bed;
  bed.Spawn();
  bed.Land();
  engine::SkeletonAnimation& skeleton = bed.skeleton();
  engine::Object* dust = nullptr;
  for (const auto& o : bed.scene().objects())
    if (o->name() == "EffectJumpStart") dust = o.get();
  ASSERT_NE(dust, nullptr);
  const float feet = bed.position().x;

  bed.movement().JumpNow();
  bed.world().Step(2);
  EXPECT_GT(skeleton.drawScale.y, 1.03f) << "stretched as it leaves the ground";
  EXPECT_TRUE(dust->activeInHierarchy());
  EXPECT_NEAR(dust->transform().position().x, feet, 0.3f) << "the dust stays where it jumped";
  EXPECT_GT(dust->GetComponent<engine::ParticleEmitter>()->particleCount(), 0);

  bed.world().StepUntil([&] { return bed.grounded(); }, 600);
  bed.world().Step();
  EXPECT_LT(skeleton.drawScale.y, 0.9f) << "a full jump lands with a deep squash";
  EXPECT_GT(skeleton.drawScale.x, 1.05f) << "and spreads as it squashes";
  bed.world().StepSeconds(game::JumpSquash::kLandSeconds);
  EXPECT_FLOAT_EQ(skeleton.drawScale.x, 1.0f);
  EXPECT_FLOAT_EQ(skeleton.drawScale.y, 1.0f);
}

}  // namespace
