// Tracks, queues, crossfades and notices, stepped in fixed 1/60 s ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RigFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::AnimationState;
using engine::EventKey;
using engine::Skeleton;
using engine::TrackEntry;

namespace {

// GoogleTest builds a new fixture for each test, so the tick count and the journal start from zero
// every time. The listeners write each notice as "<tick> <what>", and a test compares those lines
// with the ticks worked out from the rig's durations at 60 ticks a second.
class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() {
    state.OnStart([this](const TrackEntry& e) { Note("start " + e.animationName()); });
    state.OnEnd([this](const TrackEntry& e) { Note("end " + e.animationName()); });
    state.OnComplete([this](const TrackEntry& e) { Note("complete " + e.animationName()); });
    state.OnEvent([this](const TrackEntry& e, const EventKey& k) {
      Note("event " + k.name() + " " + std::to_string(k.intValue) + " of " + e.animationName());
    });
  }
  // Runs `ticks` fixed ticks, posing after each as a component would.
  void Step(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      // Counted before the update, so a notice raised inside it carries the number of the tick
      // being run. One raised by a call between steps carries the last finished tick, which is 0
      // before the first.
      ++tick;
      state.Update(static_cast<float>(engine::Time::kTick));
      state.Apply(skeleton);
    }
  }
  void Note(const std::string& what) { journal.push_back(std::to_string(tick) + " " + what); }
  // Only the journal lines that start with `prefix` after the tick number.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : journal)
      if (line.find(" " + prefix) != std::string::npos) out.push_back(line);
    return out;
  }
  float Arm() { return skeleton.FindBone("arm")->rotation; }
  float BodyX() { return skeleton.FindBone("body")->x; }

  // Must stay above the skeleton and the state: members are initialised in declaration order and
  // both are built from it.
  std::shared_ptr<const engine::SkeletonData> data = anim_test::Rig();
  Skeleton skeleton{data};
  AnimationState state{data};
  int tick = 0;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

// Idle lasts 1 s, or 60 ticks, with its event at 0.5 s. The event therefore falls on 30, 90 and
// 150 and the completions on 60 and 120.
TEST_F(AnimationStateTest, EventsAndCompletionsFireOnTheirTicksEveryLoop) {
  state.SetAnimation(0, "idle", true);
  Step(150);
  EXPECT_EQ(journal, (Journal{"0 start idle", "30 event step 0 of idle", "60 complete idle",
                              "90 event step 0 of idle", "120 complete idle", "150 event step 0 of idle"}));
}

// The start notice comes from the call itself, but the event at time zero waits for the first
// update, tick 1. Where the 30-tick cycle wraps, the completion comes first and then the new
// cycle's event at zero, both on tick 30.
TEST_F(AnimationStateTest, EventsAtTimeZeroFireWhenTheEntryFirstPlaysAndOnEveryNewCycle) {
  state.SetAnimation(0, "shoot", true);
  Step(45);
  EXPECT_EQ(journal,
            (Journal{"0 start shoot", "1 event shoot 1 of shoot", "15 event shoot 2 of shoot",
                     "30 complete shoot", "30 event shoot 1 of shoot", "45 event shoot 2 of shoot"}));
}

// The two scales multiply: 0.5 and 4 give the same ticks as 1 and 2. At an overall 0.5 the event
// at 0.5 s takes 60 ticks and the next would need 180, past the end of the run. A zero in either
// scale stops time, so no event comes.
struct SpeedCase {
  float stateScale;
  float entryScale;
  std::vector<int> stepTicks;  // ticks of the "step" events within 130 ticks
};

class EventSpeedTest : public AnimationStateTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(EventSpeedTest, TimeScalesMoveEventsInTime) {
  state.timeScale = GetParam().stateScale;
  state.SetAnimation(0, "idle", true)->timeScale = GetParam().entryScale;
  Step(130);
  std::vector<int> ticks;
  // stoi reads the tick number at the head of the line and stops at the space after it.
  for (const auto& line : Lines("event step")) ticks.push_back(std::stoi(line));
  EXPECT_EQ(ticks, GetParam().stepTicks);
}

INSTANTIATE_TEST_SUITE_P(Speeds, EventSpeedTest,
                         ::testing::Values(SpeedCase{1, 1, {30, 90}}, SpeedCase{1, 2, {15, 45, 75, 105}},
                                           SpeedCase{0.5f, 1, {60}}, SpeedCase{0.5f, 4, {15, 45, 75, 105}},
                                           SpeedCase{1, 0, {}}, SpeedCase{0, 1, {}}));

// 2.6 s of a 1 s loop crosses the event at 0.5, 1.5 and 2.5 s and the end at 1 and 2 s, leaving
// 0.6 s into the third cycle. Every line is stamped 0 because the update is called directly,
// without Step.
TEST_F(AnimationStateTest, ALargeStepFiresEveryEventAndCompletionItCrossesInOrder) {
  state.SetAnimation(0, "idle", true);
  journal.clear();
  state.Update(2.6f);
  EXPECT_EQ(journal, (Journal{"0 event step 0 of idle", "0 complete idle", "0 event step 0 of idle",
                              "0 complete idle", "0 event step 0 of idle"}));
  EXPECT_NEAR(state.GetCurrent(0)->animationTime(), 0.6f, 1e-4f);
  EXPECT_EQ(state.GetCurrent(0)->completedLoops(), 2);
}

TEST_F(AnimationStateTest, AOneShotCompletesOnceAndHoldsItsLastPose) {
  state.SetAnimation(0, "idle", false);
  Step(120);
  EXPECT_EQ(Lines("complete"), (Journal{"60 complete idle"}));
  EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
  EXPECT_FLOAT_EQ(Arm(), 90.0f);
  EXPECT_EQ(Lines("end"), Journal{});  // it ends only when replaced or cleared
  state.ClearTrack(0);
  EXPECT_EQ(Lines("end"), (Journal{"120 end idle"}));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

// The delay of 0.25 s runs from the start of shoot, so idle takes over on tick 15, halfway through
// it. The event shoot has at that very time still fires before its end notice, and no completion
// is noted.
TEST_F(AnimationStateTest, AQueuedAnimationStartsItsDelayAfterThePreviousStarted) {
  state.SetAnimation(1, "shoot", false);
  state.AddAnimation(1, "idle", true, 0.25f);
  Step(20);
  EXPECT_EQ(journal, (Journal{"0 start shoot", "1 event shoot 1 of shoot", "15 event shoot 2 of shoot",
                              "15 end shoot", "15 start idle"}));
  EXPECT_EQ(state.GetCurrent(1)->animationName(), "idle");
}

// A delay of zero means the end of the previous cycle, here tick 30. A negative one counts back
// from that end: run lasts 0.5 s, so idle starts 0.4 s, or 24 ticks, after run did, on tick 54.
TEST_F(AnimationStateTest, AQueuedAnimationWithoutDelayFollowsTheCompletion) {
  state.SetAnimation(0, "shoot", false);
  state.AddAnimation(0, "run", true, 0);
  state.AddAnimation(0, "idle", true, -0.1f);  // 0.1 s before run's first cycle ends
  Step(60);
  EXPECT_EQ(Lines("start"), (Journal{"0 start shoot", "30 start run", "54 start idle"}));
  EXPECT_EQ(Lines("complete shoot"), (Journal{"30 complete shoot"}));
  EXPECT_EQ(Lines("end"), (Journal{"30 end shoot", "54 end run"}));
}

// At double speed shoot reaches 0.25 s of its own time after 7.5 ticks, so the switch comes on the
// eighth.
TEST_F(AnimationStateTest, QueuedDelaysCountInThePreviousEntrysOwnTime) {
  state.SetAnimation(1, "shoot", true)->timeScale = 2;
  state.AddAnimation(1, "idle", true, 0.25f);
  Step(8);
  EXPECT_EQ(Lines("start idle"), (Journal{"8 start idle"}));
}

// While it waits, the entry is already the track's current one but has not started, and the arm
// stays in its setup pose.
TEST_F(AnimationStateTest, AnAnimationQueuedOnAnEmptyTrackWaitsItsDelayWithoutPosing) {
  state.AddAnimation(1, "idle", true, 0.5f);
  Step(29);
  EXPECT_EQ(journal, Journal{});
  EXPECT_FALSE(state.GetCurrent(1)->started());
  EXPECT_FLOAT_EQ(Arm(), 0.0f);
  Step(1);
  EXPECT_EQ(journal, (Journal{"30 start idle"}));
}

// Run would have started at 0.1 s, tick 6, but the call at tick 3 discards it. Idle then starts at
// 3 and fires at 33. Set again on tick 33, it fires at 63; without the restart its next event
// would come at 93.
TEST_F(AnimationStateTest, SettingAnAnimationEndsTheCurrentOneAndDropsTheQueue) {
  state.SetAnimation(1, "shoot", false);
  state.AddAnimation(1, "run", true, 0.1f);
  Step(3);
  state.SetAnimation(1, "idle", true);
  Step(30);
  EXPECT_EQ(Lines("start"), (Journal{"0 start shoot", "3 start idle"}));
  EXPECT_EQ(Lines("end"), (Journal{"3 end shoot"}));
  // Setting what plays restarts it.
  state.SetAnimation(1, "idle", true);
  Step(30);
  EXPECT_EQ(Lines("event step"), (Journal{"33 event step 0 of idle", "63 event step 0 of idle"}));
}

TEST_F(AnimationStateTest, HigherTracksOverrideWhatTheyKeyAndLetTheRestThrough) {
  state.SetAnimation(0, "idle", true);
  state.SetAnimation(1, "run", true);
  Step(15);                           // 0.25 s
  EXPECT_NEAR(Arm(), 22.5f, 1e-3f);   // from track 0
  EXPECT_NEAR(BodyX(), 1.0f, 1e-3f);  // from track 1
  state.SetAnimation(1, "shoot", true);
  Step(1);
  EXPECT_FLOAT_EQ(Arm(), 45.0f);  // track 1 keys the arm too: it wins
  // Shoot has no key for the body, so with run gone from the track the body is back at its setup
  // position.
  EXPECT_FLOAT_EQ(BodyX(), 0.0f);
  state.ClearTrack(1);
  Step(1);
  // Track 0 kept running underneath: 17 ticks of idle put the arm at 25.5 degrees.
  EXPECT_NEAR(Arm(), 90.0f * 17 / 60, 1e-3f);
}

// A bone keyed on one side only blends with the setup pose, which is 0 for both the arm and the
// body's x. Halfway, idle has reached 54 degrees at tick 36 and shows 27, while run has reached
// 0.4 and shows 0.2.
TEST_F(AnimationStateTest, ACrossfadeBlendsFromTheOldPoseOverTheMixTime) {
  state.SetAnimation(0, "idle", true);
  Step(30);  // arm at 45
  TrackEntry* run = state.SetAnimation(0, "run", true);
  EXPECT_FLOAT_EQ(run->mixDuration, 0.2f);  // the file's time for this pair
  Step(6);                                  // 0.1 s: halfway
  // Only idle keys the arm: it fades towards the setup pose as idle plays on.
  EXPECT_NEAR(Arm(), 0.5f * 90.0f * 36 / 60, 1e-2f);
  // Only run keys the body: it fades in from the setup pose.
  EXPECT_NEAR(BodyX(), 0.5f * 2.0f * 6 / 30, 1e-3f);
  Step(6);
  EXPECT_FLOAT_EQ(Arm(), 0.0f);
  EXPECT_NEAR(BodyX(), 2.0f * 12 / 30, 1e-3f);
  // Events and completions come from the new entry only.
  EXPECT_EQ(Lines("event"), (Journal{"30 event step 0 of idle"}));
}

TEST_F(AnimationStateTest, InACrossfadeTheNewAttachmentsShowAtOnceAndTheOldOnesLeaveHalfway) {
  auto gun = [&] { return skeleton.FindSlot("gun")->Shown(); };
  auto flash = [&] { return skeleton.FindSlot("flash")->Shown(); };
  state.SetAnimation(0, "holster", true);
  Step(1);
  EXPECT_EQ(gun(), nullptr);
  // Holster and shoot have no mix time in the rig, so it is set on the returned entry before the
  // next update: 0.2 s, or 12 ticks. Shoot does not key the gun, so what comes back is the setup
  // pose's pistol.
  state.SetAnimation(0, "shoot", true)->mixDuration = 0.2f;
  Step(1);
  EXPECT_NE(flash(), nullptr);  // the shot's flash, keyed at its start
  EXPECT_EQ(gun(), nullptr);    // still holstered: the old side weighs more
  // Six ticks in, the fade is exactly at its middle, and the old side still decides.
  Step(5);
  EXPECT_EQ(gun(), nullptr);
  Step(1);  // past the middle of the crossfade
  EXPECT_NE(gun(), nullptr);
}

TEST_F(AnimationStateTest, AMixTimeSetAfterwardsCrossfadesPairsWithoutOne) {
  state.SetAnimation(0, "shoot", true);
  Step(1);
  state.SetAnimation(0, "idle", true)->mixDuration = 0.1f;
  Step(3);  // 0.05 s of 0.1: halfway between 45 and idle's 4.5
  EXPECT_NEAR(Arm(), (45.0f + 90.0f * 3 / 60) / 2, 1e-2f);
  // This changes only entries set afterwards, which is why shoot is set again to read the time.
  state.SetMix("idle", "shoot", 0.5f);
  EXPECT_FLOAT_EQ(state.SetAnimation(0, "shoot", true)->mixDuration, 0.5f);
}

// The fixture's own listener was added first, so the event is noted before the start it causes.
// The new entry starts on tick 30 but first plays on 31, where its event at zero fires and its arm
// key overrides idle's.
TEST_F(AnimationStateTest, ListenersMaySetAnimationsAndItsNoticesComeInTheSameRound) {
  state.OnEvent([this](const TrackEntry&, const EventKey& k) {
    if (k.name() == "step") state.SetAnimation(1, "shoot", false);
  });
  state.SetAnimation(0, "idle", true);
  Step(31);
  EXPECT_EQ(journal, (Journal{"0 start idle", "30 event step 0 of idle", "30 start shoot",
                              "31 event shoot 1 of shoot"}));
  EXPECT_FLOAT_EQ(Arm(), 45.0f);
}

TEST_F(AnimationStateTest, AListenerRemovedDuringANoticeHearsNoMore) {
  int heard = 0;
  // Declared before the listener because the lambda reads it by reference when called, after
  // OnEvent has returned the real value.
  AnimationState::ListenerId id = 0;
  id = state.OnEvent([&](const TrackEntry&, const EventKey&) {
    ++heard;
    state.RemoveListener(id);
  });
  state.SetAnimation(0, "shoot", true);
  Step(45);
  EXPECT_EQ(heard, 1);
  // Shoot's events fall on ticks 1, 15, 30 and 45.
  EXPECT_EQ(Lines("event").size(), 4u);  // the others still hear every event
}

TEST_F(AnimationStateTest, AnUnknownNameIsReportedAndChangesNothing) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  log.SetCapture(true);
  state.SetLog(&log, "hero");
  state.SetAnimation(0, "idle", true);
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "dance", true, 0), nullptr);
  EXPECT_TRUE(log.Contains("hero: no animation \"dance\" in skeleton \"rig\""));
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
  EXPECT_EQ(state.SetAnimation(-1, "idle", true), nullptr);
}

// Forty rounds over three tracks leave behind entries with a changed speed, elapsed time and a
// queued follower. None of that may show in the next entry handed out.
TEST_F(AnimationStateTest, RecycledEntriesStartClean) {
  for (int i = 0; i < 40; ++i) {
    TrackEntry* e = state.SetAnimation(i % 3, i % 2 ? "idle" : "shoot", i % 2 == 0);
    e->timeScale = 3;
    state.AddAnimation(i % 3, "run", true, 0.05f);
    Step(2);
  }
  TrackEntry* fresh = state.SetAnimation(2, "idle", true);
  EXPECT_FLOAT_EQ(fresh->timeScale, 1.0f);
  EXPECT_EQ(fresh->next(), nullptr);
  EXPECT_DOUBLE_EQ(fresh->trackTime(), 0.0);
  EXPECT_EQ(fresh->completedLoops(), 0);
}

}  // namespace
