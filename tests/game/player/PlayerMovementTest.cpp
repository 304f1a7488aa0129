// The player's body on the raycast motor: jump heights and the air-jump
// window, boundaries, walking back while shooting, poses locked by the skill,
// damage-box sizes per pose, the Space key.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerTestBed.h"
#include "engine/physics/Collider.h"
#include "game/progress/GameContext.h"

using game::GameContext;
using testing_support::PlayerTestBed;

namespace {

// Asks the movement component for jumps, walks and poses, steps the world, and reads back the
// motor's position, the velocity, the animation and the damage box. A request changes the
// component's fields at once but moves the body only when the world steps, so several checks stand
// deliberately before the next step. Flags of GameContext such as the pause, the skill and
// shooting are set by hand to stand for the rest of the game. Terrain and boundaries are added by
// the tests that need more than the floor.
class PlayerMovementTest : public ::testing::Test {
 protected:
  void SetUp() override { bed.Spawn(); }

  /// Highest feet height reached from now until landing.
  float RiseUntilLanded(const std::function<void()>& atApex = {}) {
    float top = bed.position().y;
    bool apexDone = false;
    // One step before the loop lets the jump take the body off the ground; while the motor still
    // reports ground the loop would end before it began.
    bed.world().Step();
    while (!bed.grounded()) {
      top = std::max(top, bed.position().y);
      // The first airborne tick with no upward speed left counts as the apex. The flag keeps
      // atApex to one call, because the speed stays below zero through the fall and a jump made in
      // the callback has an apex of its own.
      if (atApex && !apexDone && bed.movement()._velocity.y <= 0) {
        apexDone = true;
        atApex();
      }
      bed.world().Step();
    }
    return top;
  }
  engine::Vec2 DamageBoxSize() { return bed.damageBox().GetComponent<engine::BoxCollider>()->size(); }
  engine::Vec2 DamageBoxOffset() { return bed.damageBox().GetComponent<engine::BoxCollider>()->offset(); }

  PlayerTestBed bed;
};

TEST_F(PlayerMovementTest, AGroundJumpRisesThreeUnitsAndTheAirJumpAtItsTopOneAndAHalfMore) {
  const float start = bed.position().y;
  bed.movement().JumpNow();
  float top = RiseUntilLanded();
  // The height is read once a tick, so the highest reading can fall a little short of the true
  // top.
  EXPECT_NEAR(top - start, 3.0f, 0.15f);

  bed.world().Step();
  bed.movement().JumpNow();
  float apexHeight = 0;
  // The callback makes the second jump at the top of the first, long after the air jump has
  // opened. Its rise is measured from that height and not from the floor.
  top = RiseUntilLanded([&] {
    apexHeight = bed.position().y;
    bed.movement().JumpNow();
  });
  EXPECT_NEAR(apexHeight - start, 3.0f, 0.15f);
  EXPECT_NEAR(top - apexHeight, 1.8f, 0.12f);
}

TEST_F(PlayerMovementTest, TheAirJumpOpensOnlyAFifthOfASecondAfterTakeOff) {
  const float start = bed.position().y;
  bed.movement().JumpNow();
  bed.world().StepSeconds(0.1);
  ASSERT_FALSE(bed.grounded());
  bed.movement().JumpNow();  // too early: nothing
  // False here because the air jump has not opened yet, not because it was used. The early press
  // is not remembered either, or the body would rise a second time.
  EXPECT_FALSE(bed.movement().canDoubleJump);
  float top = RiseUntilLanded();
  EXPECT_NEAR(top - start, 3.0f, 0.15f) << "no second rise";
}

TEST_F(PlayerMovementTest, AnUnusedAirJumpSurvivesTheLandingAndServesAfterWalkingOffALedge) {
  bed.Solid("Ledge", {2, 0}, {1, 1});
  // Just above the ledge, which spans x 2 to 3 with its top at y 1.
  bed.player->transform().SetPosition({2.5f, 1.05f});
  bed.motor().ResetState();
  bed.Land();
  bed.movement().JumpNow();
  RiseUntilLanded();
  ASSERT_TRUE(bed.movement().canDoubleJump) << "set 0.2 s after the jump, kept through the landing";

  // Runs right past the edge at x 3 and stops once the feet are clearly under the top, while the
  // body is still falling.
  for (int i = 0; i < 60 && bed.position().y > 0.9f; ++i) {
    bed.movement().MoveRight();
    bed.world().Step();
  }
  ASSERT_FALSE(bed.grounded()) << "walked off the ledge";
  float before = bed.movement()._velocity.y;
  bed.movement().JumpNow();
  // JumpNow changes the velocity inside the call, so it is compared with the falling speed read
  // just before, with no step between them.
  EXPECT_GT(bed.movement()._velocity.y, before + 5) << "the air jump lifts";
  EXPECT_FALSE(bed.movement().canDoubleJump);
}

TEST_F(PlayerMovementTest, AJumpAskedForInTheFrameOfTheLandingStillLifts) {
  bed.player->transform().SetPosition({0, 2});
  bed.motor().ResetState();
  bed.world().Step();
  // Stops in the very tick of the touchdown. Land() would add one more step, and the landing would
  // then be handled before the jump is asked for.
  ASSERT_TRUE(bed.world().StepUntil([this] { return bed.grounded(); }, 120));
  ASSERT_TRUE(bed.movement().needUpdate) << "the landing itself is handled next frame";
  bed.movement().JumpNow();
  bed.world().Step(3);
  EXPECT_FALSE(bed.grounded());
  EXPECT_TRUE(bed.movement().isJumping);
}

TEST_F(PlayerMovementTest, ALeftBoundaryStopsTheMoveAtOnceAndTheWayBackIsOpenTheSameFrame) {
  bed.Trigger("BoundaryLeft", "Untagged", {-1.0f, 0}, {0.2f, 3});
  // The boundary spans x -1 to -0.8, so the player walking from x 0 meets its right side; 120
  // ticks are the limit if it never does.
  for (int i = 0; i < 120 && bed.movement().canMove; ++i) {
    bed.movement().MoveLeft();
    bed.world().Step();
  }
  ASSERT_FALSE(bed.movement().canMove);
  EXPECT_EQ(bed.movement()._velocity.x, 0.0f) << "stopped at once";
  const float x = bed.position().x;
  bed.movement().MoveLeft();
  bed.world().Step(10);
  EXPECT_NEAR(bed.position().x, x, 1e-4f) << "never into it";

  bed.movement().MoveRight();
  // Checked before any step: the stop blocks only the way into the boundary, and canMove being
  // false does not hold up a move to the right.
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 1.0f) << "moving away works in the same frame";
  bed.world().Step();
  EXPECT_GT(bed.position().x, x);
}

TEST_F(PlayerMovementTest, WalkingAwayFromTheAimIsTheSlowWalkBack) {
  bed.player->SendMessage("SetFlipPlayer", false);
  // With shooting on and not disabled the player keeps facing its aim, so a move against that
  // facing becomes the walk back and not a turn.
  GameContext::isShooting = true;
  GameContext::isDisableShooting = false;
  bed.movement().MoveLeft();  // facing right, moving left
  EXPECT_EQ(bed.movement().runSpeed, bed.movement().walkSpeed);
  EXPECT_EQ(bed.skeleton().AnimationName(), bed.anim().walkBackAnimation);
  bed.movement().MoveRight();
  EXPECT_EQ(bed.movement().runSpeed, 4.0f) << "Meii's run speed from her record";
  EXPECT_EQ(bed.skeleton().AnimationName(), bed.anim().runAnimation2);
}

TEST_F(PlayerMovementTest, WhileTheSkillPlaysMoveProneIdleAndJumpAreIgnored) {
  GameContext::playingSkill = true;
  const engine::Vec2 at = bed.position();
  bed.movement().MoveRight();
  bed.movement().Lay();
  bed.movement().JumpNow();
  // Twenty ticks give a request that was wrongly accepted time to show in the position.
  bed.world().Step(20);
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 0.0f);
  EXPECT_FALSE(bed.movement().isLay);
  EXPECT_TRUE(bed.grounded());
  EXPECT_NEAR(bed.position().x, at.x, 1e-4f);

  // The move starts with the skill off and the skill is set only afterwards, so that there is a
  // speed for SetPlayerIdle to leave alone.
  GameContext::playingSkill = false;
  bed.movement().MoveRight();
  GameContext::playingSkill = true;
  bed.movement().SetPlayerIdle();
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 1.0f) << "idle is ignored too";
}

TEST_F(PlayerMovementTest, TheDamageBoxFollowsThePose) {
  // Read before any pose has touched the box, as the shape it must return to after the prone and
  // after the jump.
  const engine::Vec2 standing = DamageBoxSize(), standingOffset = DamageBoxOffset();
  bed.movement().Lay();
  EXPECT_EQ(DamageBoxSize(), (engine::Vec2{1, 0.7f}));
  EXPECT_EQ(DamageBoxOffset(), (engine::Vec2{0, 0.3f}));
  bed.movement().MoveRight();  // getting up
  EXPECT_EQ(DamageBoxSize(), standing);
  bed.movement().JumpNow();
  EXPECT_EQ(DamageBoxSize(), (engine::Vec2{0.5f, 0.8f}));
  EXPECT_EQ(DamageBoxOffset(), (engine::Vec2{0.2f, 0.6f}));
  // Land() waits for ground, so the jump first needs a step to leave it.
  bed.world().Step();
  bed.Land();
  EXPECT_EQ(DamageBoxSize(), standing) << "restored on landing";
  EXPECT_EQ(DamageBoxOffset(), standingOffset);
}

TEST_F(PlayerMovementTest, TheSpaceKeyJumpsLikeTheButtonAndNotWhilePaused) {
  GameContext::isPause = true;
  bed.world().input().KeyDown(engine::Key::Space);
  bed.world().Step();
  // The key has to come up again, so that the KeyDown after the pause is a new press.
  bed.world().input().KeyUp(engine::Key::Space);
  bed.world().Step();
  EXPECT_TRUE(bed.grounded());

  GameContext::isPause = false;
  bed.world().input().KeyDown(engine::Key::Space);
  bed.world().Step();
  bed.world().input().KeyUp(engine::Key::Space);
  bed.world().Step(3);
  EXPECT_FALSE(bed.grounded());
  EXPECT_TRUE(bed.movement().isJumping);
}

TEST_F(PlayerMovementTest, AnyMoveEndsTheProneAndReArmsAutomaticFiring) {
  bed.movement().Lay();
  EXPECT_TRUE(bed.movement().isLay);
  EXPECT_EQ(bed.action(), bed.anim().lieIdleAnimation);
  bed.movement().MoveLeft();
  EXPECT_FALSE(bed.movement().isLay);
  // No touch was made in this test, so the move alone switched automatic fire on.
  EXPECT_TRUE(bed.controller().isAutoFire);
}

}  // namespace
