// The soldier that walks in, takes its stance inside the view and fires
// bursts of three in one of eight directions.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/BulletEnemyNormal.h"
#include "game/enemies/EnemyShooter1.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/SpineAnimationEnemy.h"

namespace {

using game::EnemyShooter1;
using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using Pose = EnemyShooter1::Pose;
using testing_support::EnemyTestWorld;

// Runs one shooting soldier against a motionless player and checks the chain from distance and
// angle to stance, pose, muzzle rotation and bullet flight. The fixture sends the soldier through
// the enemy test world and gives it a known stance distance; each test then moves the player, the
// camera or the scenery and steps the world. Bullets are judged either by the damage notes the
// player collects or by how far they move over a few steps. The sector table is tested apart from
// the fixture, on a bare soldier.
struct Shooter : ::testing::Test {
  EnemyTestWorld w;
  EnemyShooter1& Spawn(engine::Vec2 at, bool canMove = true) {
    // The side comes from the positions: a soldier at x 2 with the player at -3 gives 2 < -3,
    // false, so it is sent from the right.
    auto& s = w.Spawn<EnemyShooter1>(Kind::EnemyShooter1, at, at.x < w.player->transform().position().x, 1,
                                     canMove);
    // Set after the spawn, so it replaces whatever distance the soldier came with; the positions
    // in the tests below are chosen around 5.
    s.distanceAttack = 5;
    return s;
  }
  std::vector<game::BulletEnemyNormal*> Bullets() {
    return w.scene.FindObjectsOfType<game::BulletEnemyNormal>();
  }
};

TEST(ShooterSectors, EachAngleHasItsPoseAndMuzzleRotationOnBothSides) {
  EnemyShooter1 s;  // the table needs no scene
  struct Case {
    bool left;
    float angle;
    Pose pose;
    float muzzle;
  };
  // The rows sit on both sides of the sector edges, and an upper edge belongs to the lower sector:
  // 22.5 is still Straight, 22.6 is Up45. On the left the rotation is 360 minus the right side's,
  // so Up90 turns from 90 to 270 and Down315 from 315 to 45. Some left angles, such as 157.5 and
  // 247.5, select no pose.
  const Case cases[] = {
      {false, 0, Pose::Straight, 0},       {false, 22.5f, Pose::Straight, 0},
      {false, 22.6f, Pose::Up45, 45},      {false, 67.5f, Pose::Up45, 45},
      {false, 67.6f, Pose::Up90, 90},      {false, 90, Pose::Up90, 90},
      {false, 247.6f, Pose::Down270, 270}, {false, 292.5f, Pose::Down270, 270},
      {false, 292.6f, Pose::Down315, 315}, {false, 337.5f, Pose::Down315, 315},
      {false, 337.6f, Pose::Straight, 0},  {true, 100, Pose::Up90, 270},
      {true, 112.5f, Pose::Up90, 270},     {true, 112.6f, Pose::Up45, 315},
      {true, 157.5f, Pose::None, 0},       {true, 180, Pose::Straight, 0},
      {true, 225, Pose::Down315, 45},      {true, 247.5f, Pose::None, 0},
      {true, 270, Pose::Down270, 90},      {true, 292.5f, Pose::Down270, 90},
      {true, 300, Pose::None, 0},
  };
  for (const Case& c : cases) {
    EnemyShooter1::Sector sector = s.ChooseSector(c.left, c.angle);
    EXPECT_EQ(sector.pose, c.pose) << (c.left ? "left " : "right ") << c.angle;
    // The 0 in a None row only fills the column, so the rotation is not compared there.
    if (c.pose != Pose::None) {
      EXPECT_FLOAT_EQ(sector.muzzleZ, c.muzzle) << c.angle;
    }
  }
}

TEST_F(Shooter, TakesItsStanceAtExactlyItsDistanceAndWalksWhenFarther) {
  auto& s = Spawn({2, 0});  // the player stands at -3: 5 away
  w.StepSeconds(0.5);
  EXPECT_TRUE(s.needFire);
  EXPECT_FLOAT_EQ(s.normalizedHorizontalSpeed, 0);
  EXPECT_TRUE(s.faceIsLeft);

  // Exactly the stance distance away: it stays.
  float gap = std::fabs(w.player->transform().position().x - s.transform().position().x);
  // Using the measured gap as the limit tests equality itself, which a hard-coded 5 would miss if
  // the soldier had shifted slightly.
  s.distanceAttack = gap;
  w.Step();
  EXPECT_TRUE(s.needFire);
  // Farther: it leaves the stance and walks in.
  w.player->transform().SetPosition({s.transform().position().x - gap - 0.5f, 0});
  w.Step();
  EXPECT_FALSE(s.needFire);
  EXPECT_FLOAT_EQ(s.normalizedHorizontalSpeed, -1);
  float x = s.transform().position().x;
  w.StepSeconds(0.3);
  EXPECT_LT(s.transform().position().x, x);  // walking in
}

TEST_F(Shooter, FiresBurstsOfThreeThenRestsHalfASecondPlusItsDelay) {
  auto& s = Spawn({2, 0});
  ASSERT_TRUE(w.StepUntil([&] { return w.hurtNotes->Damages().size() == 3; }, 240));
  std::vector<testing_support::MessageNotes::Note> hits = w.hurtNotes->Of("TakeDamage");
  // These are the times the hits land, not the times of firing; with both sides standing still the
  // flight time largely cancels out of the difference between bursts.
  double firstBurstEnd = hits.back().time;
  EXPECT_LT(hits.back().time - hits.front().time, 0.75);
  EXPECT_FALSE(s.isFire);
  ASSERT_TRUE(w.StepUntil([&] { return w.hurtNotes->Damages().size() == 4; }, 400));
  double nextBurst = w.hurtNotes->Of("TakeDamage").back().time;
  EXPECT_GE(nextBurst - firstBurstEnd, 0.5 + s.timeDelayShoot);
  EXPECT_LT(nextBurst - firstBurstEnd, 0.5 + s.timeDelayShoot + 0.4);
  ASSERT_TRUE(w.StepUntil([&] { return w.hurtNotes->Damages().size() == 6; }, 120));
  // Round brackets make this six elements of value 6, the count first and the damage second.
  EXPECT_EQ(w.hurtNotes->Damages(), std::vector<int>(6, 6));  // bullet 6 of the record, Normal mode
}

TEST_F(Shooter, APlayerStraightAboveGetsBulletsFlyingUp) {
  // Same x as the soldier, so the angle is exactly 90, which the right-hand side handles: it does
  // not face left and the muzzle turns to 90.
  w.player->transform().SetPosition({2, 4});
  auto& s = Spawn({2, 0});
  ASSERT_TRUE(w.StepUntil([&] { return !Bullets().empty(); }, 240));
  EXPECT_FALSE(s.faceIsLeft);
  EXPECT_FLOAT_EQ(s.groupPosBullet->transform().localRotation(), 90);
  game::BulletEnemyNormal* bullet = Bullets().front();
  engine::Vec2 from = bullet->transform().position();
  w.Step(3);
  engine::Vec2 step = bullet->transform().position() - from;
  EXPECT_NEAR(step.x, 0, 1e-3f);
  EXPECT_GT(step.y, 0);
}

TEST_F(Shooter, At112DegreesItFacesLeftAndShootsUpThroughTheMirroredGroup) {
  auto& s = Spawn({2, 0});
  float angle = 112 * engine::kDegToRad;
  // Puts the player at about (0.5, 3.7), left of the soldier. 112 lies just under the 112.5 edge,
  // so the pose is still Up90 and the bullet goes straight up instead of along the line to the
  // player.
  w.player->transform().SetPosition(engine::Vec2{2, 0} + engine::Vec2{std::cos(angle), std::sin(angle)} * 4);
  ASSERT_TRUE(w.StepUntil([&] { return !Bullets().empty(); }, 240));
  EXPECT_TRUE(s.faceIsLeft);
  EXPECT_EQ(s.spineAnimationEnemy->currentAnimation, "shoot90");
  EXPECT_FLOAT_EQ(s.groupPosBullet->transform().localRotation(), 270);
  game::BulletEnemyNormal* bullet = Bullets().front();
  engine::Vec2 from = bullet->transform().position();
  w.Step(3);
  engine::Vec2 step = bullet->transform().position() - from;
  EXPECT_NEAR(step.x, 0, 1e-3f);
  EXPECT_GT(step.y, 0);  // the centre of the 90 sector
}

TEST_F(Shooter, WithoutMovementItStandsStillUntilItComesIntoView) {
  auto& s = Spawn({14, 0}, false);  // outside the view
  w.StepSeconds(1);
  EXPECT_FALSE(s.isActive);
  EXPECT_NEAR(s.transform().position().x, 14, 1e-3f);
  // Only the camera moves, so coming into view is what activates the soldier; the player is still
  // 17 away, beyond the stance distance, so it then walks.
  w.camera->transform().SetPosition({8, 3});
  w.Step();
  EXPECT_TRUE(s.isActive);
  w.StepSeconds(0.5);
  EXPECT_LT(s.transform().position().x, 14);
}

TEST_F(Shooter, AWallItCannotJumpStopsItThereFacingThePlayer) {
  w.player->transform().SetPosition({-12, 0});
  w.camera->transform().SetPosition({-4, 3});
  // The wall is 0.4 wide around x -1, so its near face is at -0.8, the limit checked below.
  w.Block("CanotJump", {-1, 1}, {0.4f, 2}, game::GameLayers::Ground);
  auto& s = Spawn({2, 0});
  w.StepSeconds(3);
  EXPECT_GT(s.transform().position().x, -0.8f);  // never past the wall
  EXPECT_LT(s.transform().position().x, 1.0f);   // it did walk up to it
  EXPECT_TRUE(s.faceIsLeft);
  // At the wall the player is still more than 11 away, over twice the stance distance, so it is
  // the wall that makes it ready to fire.
  EXPECT_TRUE(s.needFire);
}

TEST_F(Shooter, ItDiesInAPitAtAnyTime) {
  auto& s = Spawn({2, 0});
  w.Step(2);
  // Covers x 0.5 to 3.5 and y -0.5 to 2.5, right over the standing soldier; no damage is sent, so
  // the pit alone must kill it.
  w.Volume("Abyss", {2, 1}, {3, 3});
  w.Step(2);
  EXPECT_TRUE(s.isDie);
}

}  // namespace
