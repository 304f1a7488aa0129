// Drawing between ticks on a display faster than the ticks, driven by a
// scripted clock: at 120 Hz every other frame runs a tick and the frames
// between draw a moving object half way between its last two places; the
// simulation sees only its own places; a jump or a newly shown object is drawn
// where it is; the pacer pays out the time in ticks and drops a long backlog.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/FrameInterpolator.h"
#include "harness/TestWorld.h"

namespace {

using engine::FrameInterpolator;
using engine::FramePacer;
using engine::Vec2;

// Walks one unit to the right and turns 6 degrees every tick.
class Walker : public engine::Component {
 public:
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + Vec2{1, 0});
    transform().SetLocalRotation(transform().localRotation() + 6);
  }
};

struct Motion {
  std::vector<float> drawnX;  // where each frame drew the walker
  std::vector<float> tickX;   // where the simulation had it after each tick
};

// `frames` frames of a display at `hz`, the clock starting at 10 s.
Motion Play(int hz, int frames, bool interpolate) {
  testing_support::TestWorld world;
  engine::Object& walker = world.scene().CreateObject("Walker");
  walker.AddComponent<Walker>();
  FramePacer pacer;
  FrameInterpolator between;
  pacer.Start(10.0);
  Motion run;
  for (int f = 1; f <= frames; ++f) {
    const int due = pacer.TicksDue(10.0 + static_cast<double>(f) / hz);
    for (int i = 0; i < due; ++i) {
      world.Step();
      run.tickX.push_back(walker.transform().localPosition().x);
      between.Capture(world.runtime());
    }
    if (interpolate) between.Apply(world.runtime(), pacer.alpha());
    run.drawnX.push_back(walker.transform().localPosition().x);
    between.Restore();
  }
  return run;
}

TEST(FrameInterpolatorTest, At120HzTheFramesBetweenTicksDrawHalfWay) {
  const Motion run = Play(120, 40, true);
  ASSERT_EQ(run.tickX.size(), 20u);
  // Once two ticks were captured (the fourth frame) each frame moves on by half a step.
  for (std::size_t f = 4; f < run.drawnX.size(); ++f)
    EXPECT_NEAR(run.drawnX[f] - run.drawnX[f - 1], 0.5f, 1e-3f) << "frame " << f;
}

TEST(FrameInterpolatorTest, TheSimulationIsTheSameWithOrWithoutDrawingBetweenTicks) {
  const Motion smooth = Play(144, 100, true), plain = Play(144, 100, false);
  EXPECT_EQ(smooth.tickX, plain.tickX);
  ASSERT_FALSE(plain.tickX.empty());
  EXPECT_FLOAT_EQ(plain.tickX.back(), static_cast<float>(plain.tickX.size()));
}

TEST(FrameInterpolatorTest, AJumpANewObjectAndATurnThroughZeroAreDrawnRight) {
  testing_support::TestWorld world;
  engine::Object& a = world.scene().CreateObject("Jumper");
  FrameInterpolator frames;
  frames.Capture(world.runtime());
  a.transform().SetLocalPosition({50, 0});  // put elsewhere: no in-between
  a.transform().SetLocalRotation(358);
  world.Step();
  frames.Capture(world.runtime());
  engine::Object& b = world.scene().CreateObject("New");
  b.transform().SetLocalPosition({1, 1});
  world.Step();
  a.transform().SetLocalRotation(4);  // turned 6 degrees through 0
  frames.Capture(world.runtime());
  frames.Apply(world.runtime(), 0.5f);
  EXPECT_EQ(b.transform().localPosition(), (Vec2{1, 1}));  // not there the tick before
  EXPECT_NEAR(a.transform().localRotation(), 361, 1e-3f);  // the short way
  frames.Restore();
  EXPECT_FLOAT_EQ(a.transform().localRotation(), 4);

  a.transform().SetLocalPosition({90, 0});
  world.Step();
  frames.Capture(world.runtime());
  frames.Apply(world.runtime(), 0.5f);
  EXPECT_EQ(a.transform().localPosition(), (Vec2{90, 0})) << "a jump of 40 is drawn where it lands";
}

TEST(FrameInterpolatorTest, ThePacerPaysTimeInTicksAndDropsALongBacklog) {
  FramePacer pacer;
  pacer.Start(0);
  const double tick = engine::Time::kTick;
  EXPECT_EQ(pacer.TicksDue(tick * 0.5), 0);
  EXPECT_NEAR(pacer.alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(pacer.TicksDue(tick * 1.25), 1);
  EXPECT_NEAR(pacer.alpha(), 0.25f, 1e-4f);
  EXPECT_EQ(pacer.TicksDue(tick * 3.25), 2);
  EXPECT_EQ(pacer.TicksDue(10.0), FramePacer::kMaxTicksPerFrame);  // a long stop
  EXPECT_LE(pacer.alpha(), 1.0f);
  EXPECT_LE(pacer.TicksDue(10.0 + tick), 2);  // the backlog was dropped
}

}  // namespace
