// The hell howler's chase as it plays out tick by tick: the roar and the
// scroll it starts, the skills in their fixed order and where each is struck,
// the fan of shots, the gate on big hits, a player it catches, and its death
// handing the camera back and opening the exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/SkeletonData.h"
#include "game/base/PoolGroups.h"
#include "game/bosses/HellHowlerChase.h"

namespace {

using game::HellHowlerBoss;
using testing_support::HellHowlerChase;
using Seq = std::vector<std::string>;

class HellHowlerTest : public testing::Test {
 protected:
  // Built anew for each test, with floor, camera and player but no beast; a test adds that with
  // Spawn, which also starts the recording in `played`.
  HellHowlerChase chase;
};

TEST_F(HellHowlerTest, RunsInRoarsAtTheStartPointThenTheViewScrollsAndTheBeastFollows) {
  HellHowlerBoss& b = chase.Spawn();
  // Read after Spawn's single step, with the beast still far behind the start point at x = 6, as
  // the resting value for the later comparisons.
  const float anchorAtStart = chase.anchor->transform().position().x;
  // The run animation is filtered out of `played`, so the first entry marks the moment the beast
  // stops running and begins another animation.
  ASSERT_TRUE(chase.world.StepUntil([&] { return !chase.played.empty(); }, 60 * 20));
  EXPECT_EQ(chase.played.front(), b.startSpine);
  EXPECT_GT(b.transform().position().x, HellHowlerChase::kStartX);
  EXPECT_FLOAT_EQ(b.speed, 0) << "it stands while it roars";
  EXPECT_FALSE(b.parenthealthBar->activeSelf());
  EXPECT_FLOAT_EQ(chase.anchor->transform().position().x, anchorAtStart) << "the view waits for the roar";
  EXPECT_TRUE(chase.rig->IsFollowing(*chase.anchor));
  EXPECT_FALSE(chase.rig->IsFollowing(*chase.player));

  ASSERT_TRUE(chase.SkipIntro());
  EXPECT_TRUE(b.parenthealthBar->activeSelf());
  EXPECT_FLOAT_EQ(b.speed, b.speedDefault);
  EXPECT_FALSE(b.startAttack) << "the skills wait five seconds";
  // One second and then 4.1 more make 5.1 s since the chase began, just past the five-second wait
  // for the skills.
  chase.world.StepSeconds(1);
  EXPECT_GT(chase.anchor->transform().position().x, anchorAtStart + 1.5f);
  chase.world.StepSeconds(4.1);
  EXPECT_TRUE(b.startAttack);
}

TEST_F(HellHowlerTest, SkillsComeSmashShotsLaserInTurnEachStruckPastItsPointAheadOfTheCameraCentre) {
  HellHowlerBoss& b = chase.Spawn();
  ASSERT_TRUE(chase.SkipIntro());
  // The roar is already in the list and would shift each index below by one.
  chase.played.clear();
  // Where the beast stood, against the camera's centre, as each skill began.
  std::vector<float> ahead;
  // This listener works beside the one Spawn installed. It must skip the same run animation, so
  // that ahead[i] and played[i] describe the same skill.
  b.skeAnimGeneral->state()->OnStart([&](const engine::TrackEntry& e) {
    if (e.animationName() != b.walkSpine) ahead.push_back(b.transform().position().x - chase.CameraX());
  });
  // Seven starts are two full turns of three and one more, enough to see the order wrap twice.
  ASSERT_TRUE(chase.world.StepUntil([&] { return chase.played.size() >= 7; }, 60 * 90));
  const Seq order{b.skillJumpAttack, b.shotFive, b.lazebean};
  const float point[] = {b.xcheckBossskill1, b.xcheckBossskill2, b.xcheckBossskill3};
  // With i % 3, entries 0, 3 and 6 are the smash, 1 and 4 the shots, 2 and 5 the laser, each
  // compared with its own point.
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(chase.played[i], order[i % 3]);
    EXPECT_GT(ahead[i], point[i % 3]);
  }
  EXPECT_EQ(b.numAttack, 2) << "the smash again after the seventh";
}

TEST_F(HellHowlerTest, FiveShotsFanOutDownwardsAndTheSixthStartsTheFanAgain) {
  HellHowlerBoss& b = chase.Spawn();
  game::PoolHellHowler* pools = game::PoolHellHowler::Instance();
  ASSERT_NE(pools, nullptr);
  chase.world.Step();
  std::vector<float> angles;
  for (int i = 0; i < 6; ++i) {
    // Called directly, without the animation, and with no step between shots, so the angle read is
    // the one the shot was given at launch.
    b.SpawBulletBoss();
    engine::Object* newest = nullptr;
    // This keeps the last active object in pool order, which is the newest shot only because the
    // earlier ones are switched off after each round.
    for (engine::Object* o : pools->bulletGun->pooledObjects)
      if (o->activeSelf()) newest = o;
    ASSERT_NE(newest, nullptr);
    // Copied before the shot is switched off, since the pool may hand the same object out again
    // with another angle.
    angles.push_back(newest->transform().rotation());
    for (engine::Object* o : pools->bulletGun->pooledObjects) o->SetActive(false);  // each shot on its own
  }
  // The first step is 5 degrees and the later ones 10; negative angles tilt the shot downwards.
  const float want[] = {0, -5, -15, -25, -35, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(angles[static_cast<std::size_t>(i)], want[i], 1e-3) << i;
}

// A big hit is gated: a second one in the same moment is lost; small ones always count.
TEST_F(HellHowlerTest, TwoBigHitsInOneFrameCountOnceAndBulletsAreNeverGated) {
  HellHowlerBoss& b = chase.Spawn();
  // `counted` is how many of the two hits get through. Two of 100 take off 100, two of 20 by
  // "TakeDamage" take off 40, but two of 20 by "TakeDamageBoss" take off only 20: that message is
  // gated even at the small amount.
  const struct {
    const char* message;
    int amount;
    int counted;
  } cases[] = {{"TakeDamage", 100, 1}, {"TakeDamage", 20, 2}, {"TakeDamageBoss", 20, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " " + std::to_string(c.amount));
    // Ten steps, about 0.17 s, separate the cases so that a gate closed by one does not swallow
    // the hits of the next.
    chase.world.Step(10);
    const float before = b.healthEnemy;
    // Both messages go out with no step between them, so they fall in the same moment of game
    // time.
    b.object().SendMessage(c.message, c.amount, true);
    b.object().SendMessage(c.message, c.amount, true);
    EXPECT_FLOAT_EQ(before - b.healthEnemy, static_cast<float>(c.amount * c.counted));
  }
}

TEST_F(HellHowlerTest, APlayerCaughtIsHurtAndThrownTowardsTheFrontOfTheView) {
  HellHowlerBoss& b = chase.Spawn();
  ASSERT_TRUE(chase.SkipIntro());
  chase.world.Step();
  // The player stands in the beast's chest.
  const engine::Vec2 chest = b.transform().position() + engine::Vec2{-0.5f, 0};
  chase.player->transform().SetPosition(chest);
  chase.world.Step(2);
  ASSERT_FALSE(chase.hurt().hits.empty());
  EXPECT_EQ(chase.hurt().hits.front(), 10);
  ASSERT_FALSE(chase.hurt().throws.empty());
  // The throw's target is 2 units short of the view's right edge. That edge keeps scrolling
  // between the throw and this check, hence the wide tolerance.
  EXPECT_NEAR(chase.hurt().throws.front(), chase.scroll->RightEdge()->transform().position().x - 2, 0.2f);
  EXPECT_TRUE(b.damagePlayer) << "its body leaves the player be for a moment";
}

TEST_F(HellHowlerTest, DeathFreezesTheBeastHandsTheCameraBackAndOpensTheExitAheadOfTheCorpse) {
  HellHowlerBoss& b = chase.Spawn();
  ASSERT_TRUE(chase.SkipIntro());
  // Three seconds let the view scroll while the skills are still in their five-second wait, so the
  // beast dies running and not in the middle of an attack.
  chase.world.StepSeconds(3);
  ASSERT_TRUE(chase.rig->IsFollowing(*chase.anchor));
  EXPECT_FALSE(chase.door->activeSelf());
  EXPECT_FALSE(game::MapHowler::current->victory);
  // The cast drops any fraction, and the extra 1 makes up for it: 99.5 health gives 99 + 1 = 100,
  // still enough to kill.
  b.TakeDamage(static_cast<int>(b.healthEnemy) + 1);
  ASSERT_TRUE(b.die);
  // The exit is placed relative to this spot, and the corpse must still be here at the end.
  const float diedAt = b.transform().position().x;
  // Death is checked in two stages: the victory is recorded within a second, while the door is
  // still shut, and the exit opens later.
  ASSERT_TRUE(chase.world.StepUntil([&] { return game::MapHowler::current->victory; }, 60));
  EXPECT_FALSE(chase.door->activeSelf()) << "the exit waits for the death's end";
  // Sampled at the victory, so both the rest of the death and the two seconds after it must leave
  // the anchor where it is.
  const float scrollStop = chase.anchor->transform().position().x;
  ASSERT_TRUE(chase.world.StepUntil([&] { return chase.door->activeSelf(); }, 60 * 5));
  // The door was set up at x = 60, so this also proves that it was moved.
  EXPECT_NEAR(chase.door->transform().position().x, diedAt + HellHowlerBoss::kExitAhead, 1e-3);
  EXPECT_FLOAT_EQ(chase.door->transform().position().y, 0);
  EXPECT_FALSE(chase.rig->IsFollowing(*chase.anchor));
  EXPECT_TRUE(chase.rig->IsFollowing(*chase.player));
  EXPECT_FLOAT_EQ(b.skeAnimGeneral->timeScale, 0) << "the corpse is frozen";
  chase.world.StepSeconds(2);
  EXPECT_FLOAT_EQ(chase.anchor->transform().position().x, scrollStop) << "the scroll stopped at the death";
  EXPECT_FLOAT_EQ(b.transform().position().x, diedAt);
  EXPECT_FALSE(chase.scroll->LeftEdge()->activeSelf()) << "the view's edges let the player go";
}

TEST_F(HellHowlerTest, TheViewCarriesAPlayerLeftBehindAndStopsOneRunningAhead) {
  chase.Spawn();
  ASSERT_TRUE(chase.SkipIntro());
  chase.world.StepSeconds(1);
  const engine::Camera& eye = *chase.camera->GetComponent<engine::Camera>();
  // Kept inside the view, with room to its edges (more on the right, where the buttons are).
  const struct {
    float far, inside;
  } sides[] = {{-40.0f, eye.ViewHalfWidth() - game::ChaseScroll::kEdgeInsetLeft},
               {40.0f, eye.ViewHalfWidth() - game::ChaseScroll::kEdgeInsetRight}};
  for (const auto& side : sides) {
    chase.player->transform().SetPosition({chase.CameraX() + side.far, 0});
    chase.world.Step();
    // The sign is dropped so that one pair of bounds serves both sides. The margin of 0.2 allows
    // for the view scrolling during the step.
    const float off = std::abs(chase.player->transform().position().x - chase.CameraX());
    EXPECT_LE(off, side.inside + 0.2f) << side.far;
    EXPECT_GE(off, side.inside - 0.2f) << side.far;
  }
}

TEST(HellHowlerSkeletonTest, TheSkeletonHasEveryAnimationAndEventTheBeastNames) {
  HellHowlerChase chase;
  HellHowlerBoss& b = chase.Spawn();
  const engine::SkeletonData& data = b.skeAnimGeneral->state()->data();
  // The names are read from a spawned beast, so the values its template sets are what is looked
  // up. Each miss is reported by name without ending the loop.
  for (const std::string& a :
       {b.walkSpine, b.idleSpine, b.dieSpine, b.startSpine, b.skillJumpAttack, b.lazebean, b.shotFive})
    EXPECT_NE(data.FindAnimation(a), nullptr) << a;
  for (const std::string& e :
       {b.enddie, b.startdie, b.expDieEvent, b.endIntro, b.startheathBarEvent, b.shakeMoveRight,
        b.shakeMoveLeft, b.shakeJumpAttack, b.effectSmash, b.endSkillJumpAttack, b.eventshotFive,
        b.endShotFive, b.effectLaze, b.startLazeBean, b.endLazeBean})
    EXPECT_TRUE(data.FindEvent(e)) << e;
  EXPECT_FALSE(chase.world.log().Contains("error")) << "the skeleton file loads cleanly";
}

}  // namespace
