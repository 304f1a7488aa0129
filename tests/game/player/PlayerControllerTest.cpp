// The controller: the fire stick's thresholds and its delayed sequences,
// grenades on the ground and in the air through the throw's events,
// knock-back, immortality, and the body's contacts (pits, the exit, moving
// platforms).
#include <gtest/gtest.h>

#include "PlayerTestBed.h"
#include "game/level/CheckPoint.h"
#include "game/level/StateControl.h"
#include "game/player/PlayerShooting.h"
#include "game/progress/GameContext.h"

using game::GameContext;
using testing_support::PlayerTestBed;

namespace {

// Starts from a freshly spawned character on the bed's floor and drives it from outside, by stick
// and button calls on the controller, by messages to the damage box, or by placing the body
// straight into a trigger. The results are read back from the controller, the player's other parts
// and the static flags of GameContext, which outlive a single call and can also be set by hand
// here. Time passes only when the world is stepped, so a check made before a step sees what a call
// did at once, and one made after it sees what the delayed sequences and the physics did.
class PlayerControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { bed.Spawn(); }
  game::PlayerController& pc() { return bed.controller(); }

  PlayerTestBed bed;
};

// ---- the fire stick ----

struct StickCase {
  float x, y;
  // The expected mode after the push. It is manual only beyond 0.9 on x or y, so 0.9 itself stays
  // automatic.
  bool manual = false;
};

TEST_F(PlayerControllerTest, TheFireStickTurnsManualOnlyPastNineTenthsOnAnAxisAndStaysSoForTheTouch) {
  // The limit holds for each axis and not for the distance from the centre: (-0.9, -0.9) lies
  // about 1.27 out and stays automatic, while (-0.91, 0.2), only about 0.93 out, turns manual.
  const StickCase cases[] = {{0.9f, 0, false},  {0.5f, 0.5f, false},  {-0.9f, -0.9f, false}, {0.95f, 0, true},
                             {0, -0.95f, true}, {-0.91f, 0.2f, true}, {0.1f, 0.92f, true}};
  for (const StickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "stick " << c.x << ", " << c.y);
    pc().OnJoystickFireTouchStart();
    bed.world().Step();
    ASSERT_TRUE(pc().isAutoFire) << "a touch fires automatically first";
    pc().OnJoystickFire(c.x, c.y);
    EXPECT_EQ(pc().isManualFire, c.manual);
    EXPECT_EQ(pc().isAutoFire, !c.manual);
    pc().OnJoystickFire(0.1f, 0.1f);  // back inside the square
    EXPECT_EQ(pc().isManualFire, c.manual) << "manual lasts until the touch ends";
    pc().OnJoystickFireTouchUp();
    EXPECT_FALSE(pc().isManualFire);
    EXPECT_FALSE(pc().isAutoFire);
    // Outlasts the half-second sequence a release can leave pending, so the next case starts with
    // nothing left over from this one.
    bed.world().StepSeconds(0.6);
  }
}

TEST_F(PlayerControllerTest, ManualAimTakesTheStickAngleInDegreesFromZeroTo360) {
  pc().OnJoystickFireTouchStart();
  pc().OnJoystickFire(0, -0.95f);  // pushed in the touch's own tick: the stick's own angle
  // Straight down reads as 270 and not as -90.
  EXPECT_NEAR(pc().angle, 270.0f, 1e-3f);
  EXPECT_TRUE(pc().isManualFire);
  // The push has already made the touch manual; a tick later the automatic start must not have
  // switched it back.
  bed.world().Step();
  EXPECT_FALSE(pc().isAutoFire) << "the push overrides the automatic start";
}

TEST_F(PlayerControllerTest, TouchingAgainWithinHalfASecondKeepsShootingEnabled) {
  pc().OnJoystickFireTouchStart();
  bed.world().StepSeconds(0.2);
  pc().OnJoystickFireTouchUp();
  EXPECT_TRUE(GameContext::isDisableShooting) << "at once when standing still";
  bed.world().StepSeconds(0.3);
  pc().OnJoystickFireTouchStart();
  EXPECT_FALSE(GameContext::isDisableShooting);
  // The release was 0.3 s before the new touch, so this goes on to 0.8 s after it, well past the
  // half second in which a sequence still alive would have disabled shooting again.
  bed.world().StepSeconds(0.5);
  EXPECT_FALSE(GameContext::isDisableShooting) << "the pending sequence was cancelled";

  pc().OnJoystickFireTouchUp();
  bed.movement().isMoving = true;  // running: the plain run waits for the half second
  // The release above came while standing and disabled shooting at once, so the flag is put back
  // before the running case is measured.
  GameContext::isDisableShooting = false;
  pc().OnJoystickFireTouchStart();
  pc().OnJoystickFireTouchUp();
  EXPECT_FALSE(GameContext::isDisableShooting);
  bed.world().StepSeconds(0.55);
  EXPECT_TRUE(GameContext::isDisableShooting);
  // The sequence that disables shooting also lets go of the aim and returns the angle to straight
  // ahead.
  EXPECT_EQ(pc().angle, pc().StraightAngle());
}

// ---- grenades ----

TEST_F(PlayerControllerTest, OnTheGroundAGrenadeWaitsForTheThrowsEventAndNotWhileTheStickIsHeld) {
  pc().OnJoystickFireTouchStart();
  pc().OnDownButtonBomb();
  bed.world().StepSeconds(1);
  EXPECT_EQ(bed.grenadesOut(), 0) << "no throw while firing";
  pc().OnJoystickFireTouchUp();
  // Waits out the release's own sequence, so that the throw below starts from a player at rest.
  // The press made while firing was dropped and not queued, or it would add a second grenade to
  // the count.
  bed.world().StepSeconds(0.6);

  pc().OnDownButtonBomb();
  EXPECT_EQ(bed.action(), bed.anim().throwBombAnimation);
  EXPECT_TRUE(GameContext::isBomb);
  EXPECT_EQ(bed.grenadesOut(), 0) << "not before the hand lets go";
  // The throw's event falls within these 0.4 s and both makes the grenade and clears isBomb; the
  // rest of the animation runs out in the next 0.4 s.
  bed.world().StepSeconds(0.4);
  EXPECT_EQ(bed.grenadesOut(), 1);
  EXPECT_FALSE(GameContext::isBomb);
  bed.world().StepSeconds(0.4);
  EXPECT_EQ(bed.action(), bed.anim().idleAnimation) << "the throw's end returns to idle";
}

TEST_F(PlayerControllerTest, InTheAirAGrenadeLeavesAtOnceUnlessAThrowRuns) {
  bed.movement().JumpNow();
  bed.world().Step(3);
  ASSERT_FALSE(bed.grounded());
  pc().OnDownButtonBomb();
  // There is no step between the press and this check, because in the air the grenade is made
  // inside the call and waits for no animation event.
  EXPECT_EQ(bed.grenadesOut(), 1);

  GameContext::isBomb = true;  // a throw begun on the ground still runs
  pc().OnDownButtonBomb();
  EXPECT_EQ(bed.grenadesOut(), 1);
}

// On the ground the grenade hangs on an event of the throw animation, so replacing the animation
// loses it. The flag has to be cleared at the cut as well, since a set isBomb makes the controller
// refuse grenades in the air.
TEST_F(PlayerControllerTest, AThrowCutShortByAnotherAnimationNeverMakesItsGrenade) {
  pc().OnDownButtonBomb();
  bed.world().StepSeconds(0.1);
  ASSERT_TRUE(GameContext::isBomb);
  bed.movement().JumpNow();  // the jump pose replaces the throw
  EXPECT_FALSE(GameContext::isBomb);
  // Far beyond the 0.4 s within which an uncut throw has let go of its grenade.
  bed.world().StepSeconds(1.5);
  EXPECT_EQ(bed.grenadesOut(), 0);
}

// ---- knock-back and immortality ----

TEST_F(PlayerControllerTest, AKnockBackSevenUnitsAwayTakesHalfASecondAndBlocksInput) {
  // The player starts at x 0, so seven units away is x 7, the place the last check reads.
  bed.damageBox().SendMessage("TakeKnockBack", 7.0f);
  EXPECT_TRUE(GameContext::playerKnockBack);
  pc().OnDownButtonJump();
  bed.world().Step();
  EXPECT_TRUE(bed.grounded()) << "no jump while knocked back";
  bed.world().StepSeconds(0.4);
  EXPECT_TRUE(GameContext::playerKnockBack);
  EXPECT_LT(bed.position().x, 7.0f);
  // After 0.4 s and one tick the knock-back still ran; another 0.12 s brings the total past 0.5 s.
  bed.world().StepSeconds(0.12);
  EXPECT_FALSE(GameContext::playerKnockBack);
  EXPECT_NEAR(bed.position().x, 7.0f, 0.05f);
}

TEST_F(PlayerControllerTest, ImmortalityShowsTheShieldAndTheFirstSequenceToEndClearsIt) {
  pc().SetImmortal(1);
  bed.world().StepSeconds(0.5);
  pc().SetImmortal(3);
  EXPECT_TRUE(pc().isImmortal);
  EXPECT_TRUE(pc().shield->activeSelf());
  const float health = bed.health().healPlayer;
  bed.damageBox().SendMessage("TakeDamage", 30);
  EXPECT_EQ(bed.health().healPlayer, health);
  // 1.1 s after the first call, which lasts 1 s, but far short of the 3.5 s at which the second
  // would end by itself. The first ending therefore switches off the flag and the shield for both.
  bed.world().StepSeconds(0.6);
  EXPECT_FALSE(pc().isImmortal) << "the later call does not extend the earlier one";
  EXPECT_FALSE(pc().shield->activeSelf());
}

// ---- contacts ----

TEST_F(PlayerControllerTest, APitWhileImmortalCostsNothingButStillPutsThePlayerBack) {
  auto& state = bed.scene().CreateObject("StateControl").AddComponent<game::StateControl>();
  auto& reentry = bed.scene().CreateObject("Reentry");
  reentry.transform().SetPosition({-3, 0.1f});
  state.arrPositionPlayerCanReborn = {&reentry};
  state.player = bed.player;
  bed.Trigger("Pit", "Abyss", {1.5f, -0.5f}, {2, 1});
  bed.world().Step();
  pc().SetImmortal(3);
  const float health = bed.health().healPlayer;

  // Inside the pit, whose box spans x 1.5 to 3.5 and y -0.5 to 0.5.
  bed.player->transform().SetPosition({2.5f, 0.3f});
  bed.world().Step(2);
  EXPECT_TRUE(GameContext::isTriggerAbyss);
  EXPECT_EQ(bed.health().healPlayer, health);
  // The place of the contact is recorded even when the pit costs no health.
  EXPECT_NEAR(state.positionPlayerTriggerBoxAbyss.x, 2.5f, 0.05f);

  bed.player->transform().SetPosition({2.5f, 5});  // out of the pit's trigger
  bed.world().Step(2);
  // The return is already pending from the contact, and lifting the body out of the pit does not
  // call it off.
  bed.world().StepSeconds(0.6);
  EXPECT_NEAR(bed.position().x, -3.0f, 1e-3f) << "back at the re-entry point";
  EXPECT_FALSE(GameContext::isTriggerAbyss);
}

TEST_F(PlayerControllerTest, APitCostsTwentyHealthWhenMortal) {
  bed.Trigger("Pit", "Abyss", {1.5f, -0.5f}, {2, 1});
  const float health = bed.health().healPlayer;
  bed.player->transform().SetPosition({2.5f, 0.3f});
  // Two ticks inside the trigger cost 20 once, not 20 a tick.
  bed.world().Step(2);
  EXPECT_EQ(bed.health().healPlayer, health - 20);
}

TEST_F(PlayerControllerTest, TheExitActsOnlyOnceThePlayerStandsInIt) {
  bed.Trigger("Door", "MissionComplete", {-1, 0}, {2, 6});
  // The door's box spans x -1 to 1 and y 0 to 6, so the player is already inside it while still
  // falling.
  bed.player->transform().SetPosition({0, 3});
  bed.motor().ResetState();
  bed.world().Step(3);
  ASSERT_FALSE(bed.grounded());
  EXPECT_FALSE(GameContext::isMissionComplete) << "nothing in the air";
  // The contact began in the air, so the landing alone has to set off the exit, without a new
  // entry into the trigger.
  bed.Land();
  EXPECT_TRUE(GameContext::isMissionComplete);
  EXPECT_EQ(bed.action(), bed.anim().winAnimation);
}

TEST_F(PlayerControllerTest, TheBodyRidesAMovingPlatformAndLeavesItWithTheContact) {
  auto& stone = bed.Solid("Stone", {4, 0}, {3, 0.4f}, "StoneMove");
  // Just above the stone, which spans x 4 to 7 with its top at y 0.4.
  bed.player->transform().SetPosition({5.5f, 0.45f});
  bed.motor().ResetState();
  bed.Land();
  EXPECT_EQ(bed.player->parent(), &stone);
  EXPECT_TRUE(bed.movement().onItemMoving);
  // Only the stone is moved. The player is its child while in contact, so it goes along from x 5.5
  // to 6.5.
  stone.transform().Translate({1, 0});
  bed.world().Step();
  EXPECT_NEAR(bed.position().x, 6.5f, 0.05f) << "carried";

  bed.player->transform().SetPosition({-10, 0.1f});
  bed.world().Step(3);
  // The parent has to be dropped with the contact, or the stone would go on carrying a player who
  // stands elsewhere.
  EXPECT_EQ(bed.player->parent(), nullptr);
  EXPECT_FALSE(bed.movement().onItemMoving);
}

TEST_F(PlayerControllerTest, TheMarkerProbeMeetsALevelMarkerFarAboveThePlayersHead) {
  auto& state = bed.scene().CreateObject("StateControl").AddComponent<game::StateControl>();
  state.ways.resize(2);
  // The box spans y 6 to 7, out of reach of a body running on the floor, so only the probe can
  // meet it.
  engine::Object& marker = bed.Trigger("Marker", "CheckSpawEnemy", {2.5f, 6}, {0.5f, 1});
  bed.world().Step();
  // Stops as soon as the marker has switched itself off; the limit of 90 ticks keeps a missed
  // marker from looping for ever.
  for (int i = 0; i < 90 && marker.activeSelf(); ++i) {
    bed.movement().MoveRight();
    bed.world().Step();
  }
  ASSERT_TRUE(game::CheckPoint::current);
  EXPECT_EQ(game::CheckPoint::current->countTrigger, 1);
  EXPECT_FALSE(marker.activeSelf()) << "a marker acts once";
  EXPECT_EQ(state.currentWay, 1);
}

}  // namespace
