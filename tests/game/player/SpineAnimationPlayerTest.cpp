// The animation driver over a character's skeleton: repeated requests do not
// restart a pose, a queued return comes back 0.25 s later, the win's end
// leaves the cheer looping, the throw flag follows what starts, and every
// character carries every animation and event the player asks for.
#include <gtest/gtest.h>

#include "PlayerTestBed.h"
#include "game/progress/GameContext.h"

using game::GameContext;
using game::SpineAnimationPlayer;
using testing_support::PlayerTestBed;

namespace {

// Spawns a character, asks its animation driver for poses by name and steps the world, then looks
// at what plays on the action track. bed.action() gives the name of the running animation, and
// Action() the track entry with its loop flag, speed and time. The driver also writes outside the
// skeleton: the facing in the movement component and the static flags isBomb and fireNow in
// GameContext. The last test does without the fixture and checks the skeleton data of all three
// characters.
class SpineAnimationPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { bed.Spawn(); }
  SpineAnimationPlayer& anim() { return bed.anim(); }
  const engine::TrackEntry* Action() {
    // Fetched anew on each call, because a pose change can put another entry on the track; don't
    // hold the pointer across a step.
    return bed.skeleton().state()->GetCurrent(SpineAnimationPlayer::kActionTrack);
  }

  PlayerTestBed bed;
};

TEST_F(SpineAnimationPlayerTest, AnAimPoseAskedForEveryFrameGoesOnWithoutRestarting) {
  anim().SetAnimation(anim().fireAnimation45);
  EXPECT_EQ(Action()->timeScale, SpineAnimationPlayer::kAimSpeed);
  for (int i = 0; i < 20; ++i) {
    // The same request before each tick, as a held aim makes it. A restart here would keep the
    // track time from growing past a single tick.
    anim().SetAnimation(anim().fireAnimation45);
    bed.world().Step();
  }
  ASSERT_EQ(bed.action(), anim().fireAnimation45);
  // 20 ticks are a third of a second, scaled by the aim speed, so the pose has run through from
  // its first request.
  EXPECT_NEAR(Action()->trackTime(), 20 * engine::Time::kTick * SpineAnimationPlayer::kAimSpeed, 1e-3);
}

TEST_F(SpineAnimationPlayerTest, AQueuedPoseReturnsToTheOneBeforeAQuarterSecondAfterItStarted) {
  // This is the pose to come back to; the tick after it lets it play before the hurt pose cuts in.
  anim().SetAnimation(anim().fireAnimation30);
  bed.world().Step();
  // The final true asks for the return to the pose before.
  anim().SetAnimation(anim().hurtAnimation, 1.0f, true);
  // The two waits bracket the quarter second: at 0.2 s the hurt pose still plays, at 0.3 s the aim
  // pose is back.
  bed.world().StepSeconds(0.2);
  EXPECT_EQ(bed.action(), anim().hurtAnimation);
  bed.world().StepSeconds(0.1);
  EXPECT_EQ(bed.action(), anim().fireAnimation30);
  EXPECT_TRUE(Action()->loop);
}

TEST_F(SpineAnimationPlayerTest, TheWinsEndLeavesTheCheerLooping) {
  // Requested without looping, so the animation reaches its end, and that end is what starts the
  // cheer.
  anim().SetAnimation(anim().winAnimation, false);
  bed.world().StepSeconds(1.3);
  EXPECT_EQ(bed.action(), anim().winIdleAnimation);
  EXPECT_TRUE(Action()->loop);
  // Two more seconds show that the cheer stays and that nothing brings the win back.
  bed.world().StepSeconds(2);
  EXPECT_EQ(bed.action(), anim().winIdleAnimation);
}

TEST_F(SpineAnimationPlayerTest, OnlyTheThrowSetsTheThrowFlagAndAnyOtherStartClearsIt) {
  anim().SetAnimation(anim().throwBombAnimation, 1.0f);
  EXPECT_TRUE(GameContext::isBomb);
  // The throw is cut off here long before it could finish, so the flag has to be cleared by the
  // start of another animation and not by the throw's own end.
  anim().SetAnimation(anim().hurtAnimation, false);
  EXPECT_FALSE(GameContext::isBomb);
}

TEST_F(SpineAnimationPlayerTest, FacingFollowsTheSkeletonsFlip) {
  anim().SetFlipX(true);
  // One call has to change both the drawn skeleton and the movement's facing; if they drifted
  // apart, the character would look one way and act the other.
  EXPECT_TRUE(bed.movement().faceIsLeft);
  EXPECT_TRUE(bed.skeleton().flipX());
  anim().SetFlipX(false);
  EXPECT_FALSE(bed.movement().faceIsLeft);
}

TEST_F(SpineAnimationPlayerTest, TheShootEventRaisesTheFireFlag) {
  // The flag is static and could still be true from earlier play, which would let the test pass
  // without any event.
  GameContext::fireNow = false;
  anim().SetAnimation(anim().fireAnimation0);
  bed.world().Step();
  EXPECT_TRUE(GameContext::fireNow);
}

// A plain TEST, since the fixture would already have spawned a character before the loop begins.
TEST(CharacterSkeletons, EveryCharacterCarriesEveryAnimationAndEventThePlayerNames) {
  PlayerTestBed bed;
  for (const char* name : {"Meii", "Gordon", "Sia"}) {
    SCOPED_TRACE(name);
    engine::Object& root = bed.Spawn(name, 0);
    auto& a = *root.GetComponent<SpineAnimationPlayer>();
    const engine::SkeletonData& data = root.GetComponent<engine::SkeletonAnimation>()->state()->data();
    // Pointers to the component's own fields, not copied names, so a changed default is checked
    // against the skeletons as well. A new animation field has to be added here by hand.
    const std::string* names[] = {
        &a.idleAnimation,        &a.runAnimation,        &a.runAnimation2,         &a.fireAnimation90,
        &a.fireAnimation75,      &a.fireAnimation60,     &a.fireAnimation45,       &a.fireAnimation30,
        &a.fireAnimation15,      &a.fireAnimation0,      &a.fireAnimation345,      &a.fireAnimation330,
        &a.fireAnimation315,     &a.fireAnimation300,    &a.fireAnimation285,      &a.fireAnimation270,
        &a.fireAnimation90Flame, &a.fireAnimation0Flame, &a.fireAnimation270Flame, &a.jumpAnimation,
        &a.lieIdleAnimation,     &a.lieFireAnimation,    &a.lieFireFlameAnimation, &a.dieAnimation,
        &a.die2Animation,        &a.throwBombAnimation,  &a.hurtAnimation,         &a.walkBackAnimation,
        &a.knockBackAnimation,   &a.winAnimation,        &a.winIdleAnimation};
    for (const std::string* n : names) EXPECT_TRUE(data.FindAnimation(*n)) << *n;
    // The first three event names are written out; the other three come from the component's
    // fields.
    for (const std::string& e : {std::string("shoot"), std::string("bomb"), std::string("endbomb"),
                                 a.eventEndAnimWin, a.eventEndDie, a.eventEndSkill})
      EXPECT_TRUE(data.FindEvent(e)) << e;
    // The lookup gives an index, and 0 is a valid one, so the check is >= 0 and not a test for
    // true.
    for (const char* bone : {"arms", "gun", "handBack"}) EXPECT_GE(data.FindBone(bone), 0) << bone;
    EXPECT_GE(data.FindSlot("gun"), 0);
    EXPECT_EQ(root.name(), name) << "named after its record";
  }
}

}  // namespace
