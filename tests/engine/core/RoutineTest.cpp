// Timed sequences and delayed calls on game and real time under time scales 0, 0.5 and 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/TestWorld.h"

using engine::Component;
using engine::NextTick;
using engine::Object;
using engine::Routine;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;

namespace {

// Each routine writes to `steps` around its waits, so a test can read from the order of entries
// how far it got and in which tick.
class Sequencer : public Component {
 public:
  std::vector<std::string> steps;
  bool gate = false;

  Routine GameWait(float seconds) {
    // Written before the first wait, which shows that starting a routine already runs this part.
    steps.push_back("begin");
    co_await WaitSeconds(seconds);
    steps.push_back("after game wait");
  }
  Routine RealWait(float seconds) {
    co_await WaitRealSeconds(seconds);
    steps.push_back("after real wait");
  }
  Routine Nested() {
    steps.push_back("outer");
    // Awaiting another routine suspends this one until Inner has finished, including the tick
    // Inner waits for.
    co_await Inner();
    steps.push_back("outer again");
  }
  Routine Inner() {
    steps.push_back("inner");
    co_await NextTick{};
    steps.push_back("inner done");
  }
  Routine Gated() {
    // The condition captures `this` and reads the flag anew when it is checked, so a test can open
    // the gate from outside.
    co_await WaitUntil{[this] { return gate; }};
    steps.push_back("gate open");
  }
  // Never returns, so it ends only by being stopped by name or by its object being switched off.
  // The wait inside the loop is essential: without it the call that starts the routine would not
  // come back.
  Routine Forever() {
    while (true) {
      steps.push_back("tick");
      co_await NextTick{};
    }
  }
};

struct TimeScaleCase {
  float scale;
  // With 60 ticks to a real second this is 60 / scale: 60 / 0.5 = 120. Scale 0 has no finite
  // answer, hence the marker.
  int ticksForOneGameSecond;  // -1: never
};

class RoutineTimeScaleTest : public ::testing::TestWithParam<TimeScaleCase> {};

// Both waits last 1 s and start together, so only the time scale can pull them apart. At 0.5 the
// real wait ends on tick 60 and the game wait on tick 120.
TEST_P(RoutineTimeScaleTest, GameWaitsFollowTheScaleRealWaitsDoNot) {
  testing_support::TestWorld world;
  auto& seq = world.scene().CreateObject("s").AddComponent<Sequencer>();
  world.time().SetTimeScale(GetParam().scale);
  seq.StartRoutine("game", seq.GameWait(1.0f));
  seq.StartRoutine("real", seq.RealWait(1.0f));
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";

  int ticks = 0;
  bool realDone = false;
  // Stops when the game wait is over. The limit of 300 ticks ends the loop at scale 0, where that
  // never happens, and is well above the 120 of the slowest finite case.
  while (ticks < 300 && std::find(seq.steps.begin(), seq.steps.end(), "after game wait") == seq.steps.end()) {
    world.Step();
    ++ticks;
    // The entry stays in `steps` once written, so the flag makes sure that only the tick it first
    // appears in is compared with 60.
    if (!realDone && std::find(seq.steps.begin(), seq.steps.end(), "after real wait") != seq.steps.end()) {
      realDone = true;
      EXPECT_EQ(ticks, 60) << "one real second is 60 ticks whatever the scale";
    }
  }
  // A loop that lasted 60 ticks or more must have seen the real wait end; this catches a real wait
  // that never does.
  EXPECT_TRUE(realDone || ticks < 60);
  if (GetParam().ticksForOneGameSecond < 0) EXPECT_EQ(ticks, 300) << "a frozen game never ends a game wait";
  else EXPECT_EQ(ticks, GetParam().ticksForOneGameSecond);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScaleTest,
                         ::testing::Values(TimeScaleCase{1.0f, 60}, TimeScaleCase{0.5f, 120},
                                           TimeScaleCase{0.0f, -1}));

// Starting runs through Nested into Inner as far as its wait. One tick later Inner ends and the
// caller continues in that same tick, so nesting costs no extra one.
TEST(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
  testing_support::TestWorld world;
  auto& seq = world.scene().CreateObject("s").AddComponent<Sequencer>();
  seq.StartRoutine("nested", seq.Nested());
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"outer", "inner"}));
  world.Step();
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"outer", "inner", "inner done", "outer again"}));
  EXPECT_FALSE(seq.IsRoutineRunning("nested"));
}

// Two routines run side by side on one component and are told apart by name. Opening the gate ends
// only the first; the second needs StopRoutine.
TEST(RoutineTest, ConditionWaitsAndStopByName) {
  testing_support::TestWorld world;
  auto& seq = world.scene().CreateObject("s").AddComponent<Sequencer>();
  seq.StartRoutine("gated", seq.Gated());
  seq.StartRoutine("forever", seq.Forever());
  world.Step(3);
  EXPECT_TRUE(seq.IsRoutineRunning("gated"));
  seq.gate = true;
  world.Step();
  EXPECT_FALSE(seq.IsRoutineRunning("gated"));
  EXPECT_EQ(std::count(seq.steps.begin(), seq.steps.end(), "gate open"), 1);

  seq.StopRoutine("forever");
  // Taken after the stop as the baseline: five more steps must not add to it.
  auto ticks = std::count(seq.steps.begin(), seq.steps.end(), "tick");
  world.Step(5);
  EXPECT_EQ(std::count(seq.steps.begin(), seq.steps.end(), "tick"), ticks);
}

// Switching the object off ends its routines and drops its calls for good; switching it on does
// not bring them back. The call due at 0.5 s would otherwise fall within the 1 s run, and the
// single "tick" is the one from the start of the routine.
TEST(RoutineTest, DeactivationStopsRoutinesAndDelayedCalls) {
  testing_support::TestWorld world;
  Object& o = world.scene().CreateObject("s");
  auto& seq = o.AddComponent<Sequencer>();
  int calls = 0;
  seq.StartRoutine("forever", seq.Forever());
  seq.Invoke("Later", 0.5f, [&] { ++calls; });
  o.SetActive(false);
  EXPECT_FALSE(seq.IsRoutineRunning("forever"));
  EXPECT_FALSE(seq.IsInvoking("Later"));
  o.SetActive(true);
  world.StepSeconds(1.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(std::count(seq.steps.begin(), seq.steps.end(), "tick"), 1);
}

TEST(DelayedCallTest, InvokeRepeatCancelUnderTimeScale) {
  testing_support::TestWorld world;
  auto& c = world.scene().CreateObject("c").AddComponent<Sequencer>();
  int once = 0, repeats = 0;
  // Binds the name to a function, so the Invoke below can be given only the name. The repeating
  // call brings its own function and needs no declaration.
  c.DeclareMethod("Shoot", [&] { ++once; });
  c.Invoke("Shoot", 1.0f);
  // The first delay and the interval are separate, both in game time: due at 0.5, 0.75 and 1.0 s.
  c.InvokeRepeating("Spawn", 0.5f, 0.25f, [&] { ++repeats; });
  EXPECT_TRUE(c.IsInvoking("Shoot"));

  world.time().SetTimeScale(0.5f);
  world.StepSeconds(1.0);  // half a game second: the first repeat is due
  EXPECT_EQ(once, 0);
  EXPECT_EQ(repeats, 1);
  world.time().SetTimeScale(1.0f);
  world.StepSeconds(0.5);  // game time 1.0: the call and two more repeats
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeats, 3);
  EXPECT_FALSE(c.IsInvoking("Shoot"));

  c.CancelInvoke("Spawn");
  world.StepSeconds(1.0);
  EXPECT_EQ(repeats, 3);
  // Empty without cancelling "Shoot" as well: a one-time call leaves the list once it has run.
  EXPECT_FALSE(c.IsInvoking());
}

// The error shows at the Invoke itself, without a step, and nothing is left pending under the
// unknown name.
TEST(DelayedCallTest, UndeclaredMethodIsReported) {
  testing_support::TestWorld world;
  auto& c = world.scene().CreateObject("c").AddComponent<Sequencer>();
  c.Invoke("Missing", 0.1f);
  EXPECT_TRUE(world.log().Contains("Invoke: no method Missing"));
  EXPECT_FALSE(c.IsInvoking("Missing"));
}

TEST(DelayedCallTest, ACallMayScheduleItselfAgain) {
  testing_support::TestWorld world;
  auto& c = world.scene().CreateObject("c").AddComponent<Sequencer>();
  int calls = 0;
  // A std::function and not auto, because the lambda names itself. It captures itself by
  // reference, so `again` must live until the last step. Calls 1 and 2 schedule the next one and
  // call 3 does not, which ends the chain.
  std::function<void()> again = [&] {
    ++calls;
    if (calls < 3) c.Invoke("Again", 0.1f, again);
  };
  c.Invoke("Again", 0.1f, again);
  world.StepSeconds(1.0);
  EXPECT_EQ(calls, 3);
}

}  // namespace
