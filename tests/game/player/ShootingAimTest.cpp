// Aiming: the thirteen 15-degree sectors of each facing with their poses and
// bullet-origin rotations, and what a real character does with them.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "game/base/GunID.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PosSpawBullet.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/projectiles/BulletM.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using game::PlayerShooting;
using game::PosSpawBullet;
using testing_support::CombatTestBed;

// Checks aiming twice, first as a plain choice over a table of angles and then on a character that
// really fires. ChooseAim turns an angle and a facing into a pose, a rotation for the bullet
// origins and a flag telling whether a sector was found. On the character, the facing, the
// origins' transform, the animation and the flight of the bullet have to agree with that choice.
struct AimCase {
  float angle;
  bool left;
  bool changed;
  int pose;
  float rotation;
};

TEST(ShootingAimTest, SectorsOfBothFacings) {
  // Sectors are centred on multiples of 15, so they meet at halves: facing right, 7.5 still gives
  // 0 and 7.6 gives 15, and -10 counts as 350 and falls to 345. Facing left, the pose is the angle
  // mirrored, 180 - 135 = 45, with the rotation negated. Beyond its sectors the right facing falls
  // back to pose 0, as at 262.4, while the left one reports no change, as at 60.
  const AimCase cases[] = {
      // facing right
      {0, false, true, 0, 0},
      {7.5f, false, true, 0, 0},
      {7.6f, false, true, 15, 15},
      {22.5f, false, true, 15, 15},
      {22.6f, false, true, 30, 30},
      {90, false, true, 90, 90},
      {97.5f, false, true, 90, 90},
      {352.5f, false, true, 0, 0},
      {352.4f, false, true, 345, 345},
      {-10, false, true, 345, 345},
      {285, false, true, 285, 288.76f},
      {277.5f, false, true, 285, 288.76f},
      {262.5f, false, true, 270, 270},
      {262.4f, false, true, 0, 0},
      // facing left: mirrored rotations
      {180, true, true, 0, 0},
      {172.5f, true, true, 15, -15},
      {172.6f, true, true, 0, 0},
      {82.6f, true, true, 90, -90},
      {135, true, true, 45, -45},
      {187.5f, true, true, 0, 0},
      {187.6f, true, true, 345, -345},
      {255, true, true, 285, -288.76f},
      {262.4f, true, true, 285, -288.76f},
      {277.4f, true, true, 270, -270},
      {60, true, false, 0, 0},
      {285, true, false, 0, 0},
      {82.5f, true, false, 0, 0},
      {277.5f, true, false, 0, 0},
  };
  for (const AimCase& c : cases) {
    PlayerShooting::AimChoice aim = PlayerShooting::ChooseAim(c.angle, c.left, PosSpawBullet::posGunM);
    SCOPED_TRACE(testing::Message() << c.angle << (c.left ? " facing left" : " facing right"));
    EXPECT_EQ(aim.changed, c.changed);
    // Without a sector the pose and rotation carry no meaning and are not compared.
    if (!c.changed) continue;
    EXPECT_EQ(aim.pose, c.pose);
    EXPECT_FLOAT_EQ(aim.rotation, c.rotation);
  }
}

class ShootingAimOnCharacter : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.Session(1, {-4, 0});
    bed.session->SetGun(game::GUN_M);
  }
  // A test whose own checks passed still fails here if the bed has a problem to report.
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }
  engine::Object& group() { return *bed.gun().groupPosBullet; }
  /// The heading of the shot just fired: its own axis, reversed when it flies left.
  float ShotHeading() {
    // Returns the first active bullet it meets, so it suits a test that has fired a single shot.
    for (const auto& o : bed.scene().objects())
      if (o->activeInHierarchy() && o->name() == "Bullet M") {
        auto* bullet = o->GetComponent<game::BulletM>();
        // The sign of vectorMove.x turns the axis round: a bullet rotated to -45 with a negative x
        // heads for 135.
        return (engine::Vec2::FromAngle(o->transform().rotation()) * bullet->vectorMove.x).AngleDeg();
      }
    ADD_FAILURE() << "no shot";
    return 0;
  }
  CombatTestBed bed;
};

TEST_F(ShootingAimOnCharacter, AimingAt285TurnsTheShotsBy288Point76WithTheSectorsPose) {
  bed.gun().Fire(285);
  EXPECT_FALSE(bed.player().faceIsLeft());
  EXPECT_FLOAT_EQ(group().transform().localRotation(), 288.76f);
  EXPECT_EQ(bed.gun().spineAnimationPlayer->currentAnimation,
            bed.gun().spineAnimationPlayer->fireAnimation285);
  // The difference is taken round the circle, so a heading given as -71.24 equals 288.76.
  EXPECT_NEAR(engine::DeltaAngle(ShotHeading(), 288.76f), 0, 0.5f);
}

TEST_F(ShootingAimOnCharacter, AimingBackTurnsThePlayerAndMirrorsTheOrigins) {
  bed.gun().Fire(135);
  EXPECT_TRUE(bed.player().faceIsLeft());
  EXPECT_LT(group().transform().localScale().x, 0);
  // The negative x scale mirrors the origins, so a rotation of -45 points up and to the left, at
  // 135.
  EXPECT_FLOAT_EQ(group().transform().localRotation(), -45);
  EXPECT_NEAR(engine::DeltaAngle(ShotHeading(), 135), 0, 0.5f);
}

TEST_F(ShootingAimOnCharacter, AnAngleOutsideTheFacingsSectorsLeavesPoseAndRotation) {
  // Turns the player left and picks pose 30, since 180 - 150 = 30, with rotation -30. That is the
  // state the angle of 60 must leave untouched.
  bed.gun().Fire(150);
  std::string pose = bed.gun().spineAnimationPlayer->currentAnimation;
  bed.gun().SetAnimFire(60, PosSpawBullet::posGunM);  // facing left: no sector
  EXPECT_FLOAT_EQ(group().transform().localRotation(), -30);
  EXPECT_EQ(bed.gun().spineAnimationPlayer->currentAnimation, pose);
}

}  // namespace
