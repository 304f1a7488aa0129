// Tweens: forwards and backwards with callbacks, game and real time, named tweens, kill.
#include <gtest/gtest.h>

#include "harness/TestWorld.h"

using engine::Ease;
using engine::Object;

namespace {

// Linear from x = 0 to 14 over 1 s, so half a second gives 7. The 1 s at scale 0 adds nothing, and
// another half second finishes the move.
TEST(TweenTest, MoveReachesTargetOnGameTimeAndCompletes) {
  testing_support::TestWorld world;
  Object& o = world.scene().CreateObject("mover");
  int completed = 0;
  world.scene().tweens().Move(o, {14, 0}, 1.0f, Ease::Linear).OnComplete([&] { ++completed; });
  world.StepSeconds(0.5);
  EXPECT_NEAR(o.transform().position().x, 7, 0.01);
  world.time().SetTimeScale(0);
  world.StepSeconds(1.0);
  EXPECT_NEAR(o.transform().position().x, 7, 0.01) << "a frozen game holds game-time tweens";
  world.time().SetTimeScale(1);
  world.StepSeconds(0.5);
  // The halfway checks allow a tolerance for summed tick lengths; the end does not, as the tween
  // must land on its target.
  EXPECT_FLOAT_EQ(o.transform().position().x, 14);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(world.scene().tweens().IsTweening(o));
  EXPECT_EQ(world.scene().tweens().count(), 0) << "one-shot tweens end themselves";
}

TEST(TweenTest, RealTimeTweensRunWhileFrozen) {
  testing_support::TestWorld world;
  Object& dialog = world.scene().CreateObject("dialog");
  dialog.transform().SetLocalScale({1, 0});
  world.scene().tweens().Scale(dialog, {1, 1}, 0.15f, Ease::Linear).SetRealTime();
  world.time().SetTimeScale(0);
  // 9 ticks at 60 a second are the 0.15 s of the tween, all of them with game time standing still.
  world.Step(9);
  EXPECT_FLOAT_EQ(dialog.transform().localScale().y, 1);
}

TEST(TweenTest, NamedTweenPlaysForwardsAndBackwardsByName) {
  testing_support::TestWorld world;
  Object& panel = world.scene().CreateObject("panel");
  // The start value {0, 0} is not applied on creation: the panel keeps its scale of 1 until the
  // tween is played.
  auto handle = world.scene().tweens().AddNamedScale(panel, "SHOP", {0, 0}, {1, 1}, 0.3f, Ease::Linear);
  int forward = 0, backward = 0;
  // The callbacks belong to the directions: OnComplete fires when the far end is reached going
  // forwards, OnRewind when the start is reached going backwards. They stay attached from one play
  // to the next.
  handle.OnComplete([&] { ++forward; }).OnRewind([&] { ++backward; });
  world.Step(5);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1) << "a named tween waits paused";

  world.scene().tweens().PlayForward("SHOP");
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1);
  EXPECT_EQ(forward, 1);

  world.scene().tweens().PlayBackwards("SHOP");
  world.StepSeconds(0.15);
  // Playing backwards begins at the far end: 0.15 s of 0.3 s takes the scale from 1 to 0.5.
  EXPECT_NEAR(panel.transform().localScale().x, 0.5, 0.02);
  world.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0);
  EXPECT_EQ(backward, 1);
  EXPECT_TRUE(handle.IsActive()) << "named tweens stay for the next play";

  world.scene().tweens().Restart("SHOP");
  world.StepSeconds(0.3);
  // Restart plays forwards from the start, so the completion callback runs a second time.
  EXPECT_EQ(forward, 2);
}

// With `true`, Kill jumps each tween to its end value, here about a sixth of the way in, and then
// removes it. Code that depends on OnComplete must not count on it after a kill.
TEST(TweenTest, KillStopsEveryTweenOfAnObjectOptionallyCompletingThem) {
  testing_support::TestWorld world;
  Object& o = world.scene().CreateObject("o");
  int completed = 0;
  world.scene().tweens().Move(o, {10, 0}, 1.0f).OnComplete([&] { ++completed; });
  world.scene().tweens().Rotate(o, 90, 1.0f);
  world.Step(10);
  world.scene().tweens().Kill(o, true);
  EXPECT_FLOAT_EQ(o.transform().position().x, 10);
  EXPECT_FLOAT_EQ(o.transform().localRotation(), 90);
  EXPECT_EQ(completed, 0) << "kill does not run completion callbacks";
  EXPECT_EQ(world.scene().tweens().count(), 0);
}

TEST(TweenTest, EasesStartAtZeroAndEndAtOne) {
  // Relies on the eases being numbered from 0 without gaps and on OutElastic being the last. An
  // ease added behind it would not be covered until this bound is moved.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(engine::EaseValue(ease, 0), 0, 1e-5) << e;
    EXPECT_NEAR(engine::EaseValue(ease, 1), 1, 1e-5) << e;
  }
}

}  // namespace
