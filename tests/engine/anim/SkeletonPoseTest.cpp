// Posing a skeleton: timelines at given times, world transforms and the
// mirror, skins, attachment swaps and pictures in slots.
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/anim/Skeleton.h"

using engine::Color;
using engine::Skeleton;
using engine::Vec2;

namespace {

class SkeletonPoseTest : public ::testing::Test {
 protected:
  void Pose(const char* animation, float time) {
    skeleton.BeginPose();
    skeleton.data().FindAnimation(animation)->Apply(skeleton, time, 1);
    skeleton.UpdateWorldTransform();
  }
  const engine::Bone& Bone(const char* name) { return *skeleton.FindBone(name); }
  const engine::Slot& Slot(const char* name) { return *skeleton.FindSlot(name); }
  const engine::Attachment* Shows(const char* slot) { return Slot(slot).Shown(); }
  const engine::Attachment* Named(const char* slot, const char* name) {
    const auto& d = skeleton.data();
    return d.skins[0].Find(d.FindSlot(slot), d.FindAttachmentName(name));
  }

  Skeleton skeleton{anim_test::Rig()};
};

struct RotationCase {
  const char* animation;
  float time;
  float angle;  // of the arm, degrees
};

class RotationAtTime : public SkeletonPoseTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationAtTime, FollowsTheKeysAndTheirCurves) {
  Pose(GetParam().animation, GetParam().time);
  EXPECT_NEAR(Bone("arm").rotation, GetParam().angle, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, RotationAtTime,
    ::testing::Values(RotationCase{"idle", 0.0f, 0.0f}, RotationCase{"idle", 0.5f, 45.0f},
                      RotationCase{"idle", 1.0f, 90.0f},
                      // Stepped: the key holds until the next one.
                      RotationCase{"steps", 0.99f, 0.0f}, RotationCase{"steps", 1.0f, 90.0f},
                      RotationCase{"eased", 0.5f, 25.0f},  // inQuad: 0.5² of 100
                      RotationCase{"bezier", 0.5f, 50.0f}, RotationCase{"bezier", 0.25f, 10.6f},
                      // A single key holds before and after itself.
                      RotationCase{"shoot", 0.3f, 45.0f}));

TEST_F(SkeletonPoseTest, TranslationAddsToAndScaleMultipliesTheSetupPose) {
  Pose("run", 0.25f);
  EXPECT_FLOAT_EQ(Bone("body").x, 1.0f);
  EXPECT_FLOAT_EQ(Bone("body").y, 1.0f);  // the setup height stays
  Pose("grow", 0.5f);
  EXPECT_FLOAT_EQ(Bone("body").scaleX, 2.0f);
  EXPECT_FLOAT_EQ(Bone("body").scaleY, 0.75f);
  // A new pose starts from the setup pose: nothing of "run" is left.
  EXPECT_FLOAT_EQ(Bone("body").x, 0.0f);
}

TEST_F(SkeletonPoseTest, ColourAndAttachmentTimelinesChangeSlots) {
  Pose("fade", 0.5f);
  EXPECT_EQ(Slot("torso").color, (Color{1, 0.5f, 0.5f, 0.5f}));

  Pose("shoot", 0.05f);
  EXPECT_EQ(Shows("flash"), Named("flash", "flash"));
  Pose("shoot", 0.2f);
  EXPECT_EQ(Shows("flash"), nullptr);
  Pose("swap", 0);
  EXPECT_EQ(Shows("gun"), Named("gun", "rifle"));
  Pose("holster", 0);
  EXPECT_EQ(Shows("gun"), nullptr);
  // Unkeyed, slots go back to their setup.
  Pose("idle", 0);
  EXPECT_EQ(Shows("gun"), Named("gun", "pistol"));
  EXPECT_EQ(Slot("torso").color, (Color{1, 1, 1, 1}));
}

TEST_F(SkeletonPoseTest, WorldTransformsChainThroughParentsAndFlipMirrorsThem) {
  Pose("idle", 1.0f);  // the arm points up
  EXPECT_NEAR(Bone("hand").worldPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(Bone("hand").worldPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(Bone("hand").worldRotation(), 90.0f, 1e-3f);

  skeleton.SetFlipX(true);
  EXPECT_TRUE(skeleton.flipX());
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(Bone("hand").worldPosition().x, -0.5f, 1e-5f);
  Pose("idle", 0.0f);  // the arm points forwards, which is now to the left
  EXPECT_NEAR(Bone("hand").worldPosition().x, -1.5f, 1e-5f);
  EXPECT_NEAR(Bone("hand").worldRotation(), 180.0f, 1e-3f);

  skeleton.SetFlipX(false);
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(Bone("hand").worldPosition().x, 1.5f, 1e-5f);
}

TEST_F(SkeletonPoseTest, BoundsCoverWhatIsShown) {
  Vec2 lo, hi;
  ASSERT_TRUE(skeleton.ComputeBounds(lo, hi));
  EXPECT_EQ(lo, (Vec2{-0.5f, 0.0f}));  // the torso
  EXPECT_NEAR(hi.x, 2.0f, 1e-5f);      // the pistol's muzzle
  EXPECT_NEAR(hi.y, 2.0f, 1e-5f);
}

TEST_F(SkeletonPoseTest, BlendingGoesPartWayAndTheShortWayRound) {
  skeleton.BeginPose();
  skeleton.data().FindAnimation("idle")->Apply(skeleton, 1.0f, 1);      // 90
  skeleton.data().FindAnimation("shoot")->Apply(skeleton, 0.0f, 0.5f);  // halfway to 45
  EXPECT_FLOAT_EQ(Bone("arm").rotation, 67.5f);
}

TEST_F(SkeletonPoseTest, SkinsReplaceAttachmentsAndFallBackToTheDefaultSkin) {
  ASSERT_TRUE(skeleton.SetSkin("red"));
  EXPECT_EQ(Shows("torso")->shapes[0].fill, Color::Hex(0xff0000));
  EXPECT_EQ(Shows("gun"), Named("gun", "pistol"));  // red has no gun of its own
  EXPECT_FALSE(skeleton.SetSkin("blue"));
  EXPECT_EQ(skeleton.skin().name, "red");
  ASSERT_TRUE(skeleton.SetSkin("default"));
  EXPECT_EQ(Shows("torso")->shapes[0].fill, Color::Hex(0xf0c090));
}

TEST_F(SkeletonPoseTest, SetAttachmentSwapsTheBaseUntilAnAnimationKeysTheSlot) {
  ASSERT_TRUE(skeleton.SetAttachment("gun", "rifle"));
  Pose("idle", 0.5f);
  EXPECT_EQ(Shows("gun"), Named("gun", "rifle"));  // survives every new pose
  Pose("holster", 0);
  EXPECT_EQ(Shows("gun"), nullptr);
  Pose("idle", 0);
  EXPECT_EQ(Shows("gun"), Named("gun", "rifle"));

  EXPECT_FALSE(skeleton.SetAttachment("gun", "flash"));  // another slot's attachment
  EXPECT_FALSE(skeleton.SetAttachment("cape", "torso"));
  EXPECT_EQ(Shows("gun"), Named("gun", "rifle"));

  ASSERT_TRUE(skeleton.SetAttachment("gun", ""));
  Pose("idle", 0);
  EXPECT_EQ(Shows("gun"), nullptr);
  skeleton.SetToSetupPose();
  EXPECT_EQ(Shows("gun"), Named("gun", "pistol"));
}

TEST_F(SkeletonPoseTest, APictureReplacesTheSlotsAttachmentsButHidesWithThem) {
  auto grenade = engine::SharePicture(skeleton.sharedData(), "grenade");
  ASSERT_TRUE(grenade);
  int gun = skeleton.data().FindSlot("gun"), flash = skeleton.data().FindSlot("flash");
  skeleton.SetPicture(gun, grenade);
  skeleton.SetPicture(flash, grenade);  // a slot with no setup attachment shows it too
  Pose("idle", 0);
  EXPECT_EQ(Shows("gun"), grenade.get());
  EXPECT_EQ(Shows("flash"), grenade.get());
  Pose("swap", 0);  // an animation's own attachment is replaced as well
  EXPECT_EQ(Shows("gun"), grenade.get());
  Pose("holster", 0);
  EXPECT_EQ(Shows("gun"), nullptr);

  skeleton.SetPicture(gun, nullptr);
  skeleton.SetPicture(flash, nullptr);
  Pose("idle", 0);
  EXPECT_EQ(Shows("gun"), Named("gun", "pistol"));
  EXPECT_EQ(Shows("flash"), nullptr);
}

}  // namespace
