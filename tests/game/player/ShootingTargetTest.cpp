// Automatic aiming: the nearest enemy within 6 units (the later one on a
// tie), the "TargetNow" / "FindNextTargetNow" hand-shake, the marker on the
// target, and the aim line of manual aiming.

#include <gtest/gtest.h>

#include "game/player/AutoFire.h"
#include "game/player/DrawLine.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using testing_support::CombatTestBed;
using testing_support::HitLog;

// Places enemies around character 1, lets the clock run past the 0.1 s search interval, and reads
// back the target, the marker and the messages the enemies logged. Distances are measured from
// centre(), the player's root. A chosen enemy is told "TargetNow" and may refuse;
// "FindNextTargetNow" sent to the player drops the target and lets the next search choose again.
// The last test leaves automatic aiming and calls the aim line directly, without ticks in between.
class ShootingTargetTest : public ::testing::Test {
 protected:
  void SetUp() override { bed.Session(1, {0, 0}); }
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }

  game::AutoFire& aim() { return *bed.player().autoFire; }
  engine::Object* target() { return bed.player().LiveTarget(); }
  engine::Object& icon() { return *aim().iconTargetAttack; }
  /// The player's search centre: its root, on the floor.
  engine::Vec2 centre() { return bed.player().object().transform().position(); }

  CombatTestBed bed;
};

TEST_F(ShootingTargetTest, TheNearestWinsAndOnATieTheLaterFound) {
  // This one is 4.12 units away, the other two 2.24 each (the root of 2 * 2 + 1 * 1). It comes
  // first in the scene, so simply taking the first enemy found would fail.
  HitLog& far = bed.Enemy(centre() + engine::Vec2{4, 1});
  HitLog& first = bed.Enemy(centre() + engine::Vec2{-2, 1});
  HitLog& second = bed.Enemy(centre() + engine::Vec2{2, 1});  // as near as `first`, found after it
  bed.world.StepSeconds(0.2);
  EXPECT_EQ(target(), &second.object());
  // 0.2 s leaves room for more than one search, yet the enemy is told just once.
  EXPECT_EQ(second.Count("TargetNow"), 1);
  EXPECT_EQ(first.Count("TargetNow") + far.Count("TargetNow"), 0);
  EXPECT_TRUE(icon().activeInHierarchy());
  EXPECT_EQ(icon().transform().position(), second.object().transform().position()) << "on the target";
}

TEST_F(ShootingTargetTest, NothingWithinSixUnitsMeansStraightShotsAndASearchEveryTenthOfASecond) {
  // Even the near side of the 0.8 wide box, 6.4 units off to the side, is out of reach.
  HitLog& enemy = bed.Enemy(centre() + engine::Vec2{6.8f, 1}, "Enemy", {0.8f, 0.8f});
  bed.world.StepSeconds(0.5);
  EXPECT_EQ(target(), nullptr);
  EXPECT_FALSE(icon().activeInHierarchy());
  // Now 5.1 units away and in range. The wait that follows is a little longer than one search
  // interval.
  enemy.object().transform().SetPosition(centre() + engine::Vec2{5, 1});
  bed.world.StepSeconds(0.12);
  EXPECT_EQ(target(), &enemy.object()) << "found by the next search";
}

TEST_F(ShootingTargetTest, ATargetThatLeavesHandsOverAndANearerOneDoesNotTakeOver) {
  HitLog& a = bed.Enemy(centre() + engine::Vec2{3, 1});
  bed.world.StepSeconds(0.2);
  ASSERT_EQ(target(), &a.object());
  // 1.8 units away against 3.2 for `a`, so a fresh search would prefer it.
  HitLog& nearer = bed.Enemy(centre() + engine::Vec2{1.5f, 1});
  bed.world.StepSeconds(0.5);
  EXPECT_EQ(target(), &a.object()) << "the target stays";
  bed.player().object().SendMessage("FindNextTargetNow");  // `a` leaves the screen
  // The target is dropped at once, within the message call; the replacement has to wait for the
  // next search.
  EXPECT_EQ(target(), nullptr);
  EXPECT_FALSE(icon().activeInHierarchy());
  bed.world.StepSeconds(0.12);
  EXPECT_EQ(target(), &nearer.object());
}

TEST_F(ShootingTargetTest, AnEnemyThatRefusesIsNotTakenAndTheSearchGoesOn) {
  HitLog& shy = bed.Enemy(centre() + engine::Vec2{2, 1});
  shy.refuseTarget = true;
  // Room for three searches at 0.1 s each, with 0.05 s to spare.
  bed.world.StepSeconds(0.35);
  EXPECT_EQ(target(), nullptr);
  EXPECT_FALSE(icon().activeInHierarchy());
  EXPECT_GE(shy.Count("TargetNow"), 3) << "asked again at every search";
  shy.refuseTarget = false;
  bed.world.StepSeconds(0.12);
  EXPECT_EQ(target(), &shy.object());
}

TEST_F(ShootingTargetTest, TheEnemysBodyHearsForItsHurtBox) {
  // The body has the listener but neither tag nor layer, while the hurt box below it has tag,
  // layer and collider. The search therefore finds the child, and the message has to climb to the
  // parent to be heard.
  engine::Object& body = bed.scene().CreateObject("Enemy body");
  HitLog& listener = body.AddComponent<HitLog>();
  engine::Object& hurtBox = bed.scene().CreateObject("Hurt box", &body);
  hurtBox.SetTag("Enemy");
  hurtBox.SetLayer(game::GameLayers::Enemy);
  hurtBox.AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 1.6f}).SetTrigger(true);
  // Moving the parent carries the hurt box along into range.
  body.transform().SetPosition(centre() + engine::Vec2{2, 1});
  bed.world.StepSeconds(0.2);
  EXPECT_EQ(target(), &hurtBox);
  EXPECT_EQ(listener.Count("TargetNow"), 1);
}

TEST_F(ShootingTargetTest, TheMarkerLeavesATargetThatIsGone) {
  HitLog& a = bed.Enemy(centre() + engine::Vec2{3, 1});
  bed.world.StepSeconds(0.2);
  ASSERT_TRUE(icon().activeInHierarchy());
  a.object().transform().SetPosition(centre() + engine::Vec2{4, 2});
  bed.world.Step();
  EXPECT_EQ(icon().transform().position(), a.object().transform().position()) << "it follows";
  // Destroyed without any "FindNextTargetNow", so the aimer has to notice by itself that its
  // target is gone.
  bed.scene().Destroy(a.object());
  bed.world.Step(2);
  EXPECT_FALSE(icon().activeInHierarchy());
}

TEST_F(ShootingTargetTest, TheAimLineMarksTheEnemyUnderItAndUnmarksWhenItIsClear) {
  game::DrawLine& line = *bed.player().drawLine;
  HitLog& ahead = bed.Enemy(centre() + engine::Vec2{5, 1}, "Enemy", {0.6f, 0.6f});
  bed.world.StepSeconds(0.2);
  aim().FindNextTargetNow();
  // Cleared after the target has been let go, because letting go sets off a new search, as the
  // hand-over test shows.
  aim().needSetNextTargetAttack = false;  // aiming by hand
  // The line works out its target inside this call, so it has to be called again after each change
  // of angle.
  line.GetEnemy();
  EXPECT_TRUE(line.objLine->activeSelf());
  EXPECT_EQ(line.currentTarget.get(), &ahead.object());
  EXPECT_TRUE(line.objTargetEnemy->activeInHierarchy());
  // At 60 degrees the line is some 8.7 units above the muzzle by the time it has gone 5 units
  // across, far over the 0.6 high box.
  bed.gun().SetAnglePosSpawBullet(60);  // aim above it
  line.GetEnemy();
  EXPECT_EQ(line.currentTarget.get(), nullptr);
  EXPECT_FALSE(line.objTargetEnemy->activeInHierarchy());
  line.DisableObjLine();
  EXPECT_FALSE(line.objLine->activeSelf());
}

}  // namespace
