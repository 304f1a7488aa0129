// The prize wheel: the weighted draw over many seeded spins, a spin easing out
// onto the drawn segment with a pointer tick per segment passed, one spin at a
// time, and what it draws (labels, the winner's highlight).
#include <cmath>
#include <map>
#include <vector>

#include "UiFixture.h"
#include "engine/device/Random.h"
#include "engine/ui/PrizeWheel.h"

namespace ui_test {
namespace {

// Spins a wheel built from a list of weights and compares three things that must agree: the index
// promised at the start, the index reported at the end and the segment under the pointer.
// MakeWheel() adds the segments, SpinUntilRest() steps the world until the wheel stops, and Draw()
// with Drew() looks for a colour in what the canvas emits. Spin() picks a segment by weight,
// whereas SpinTo() is told which one, so tests that need a known result use the latter.
class PrizeWheelTest : public UiFixture {
 protected:
  PrizeWheel& MakeWheel(std::vector<float> weights) {
    Object& o = MakeElement(root(), "Wheel").Place({0, 0}, {960, 540}, {600, 600}).object();
    PrizeWheel& wheel = o.AddComponent<PrizeWheel>();
    const Color colors[] = {Color::Hex(0x3366cc), Color::Hex(0x33aa55), Color::Hex(0xdd8822),
                            Color::Hex(0x8844bb)};
    // The index wraps round the four colours, so a wheel may have more segments than colours.
    for (std::size_t i = 0; i < weights.size(); ++i)
      wheel.segments.push_back({"+" + std::to_string(i * 100), {}, colors[i % 4], weights[i]});
    return wheel;
  }
  // False if the wheel is still turning after 1800 ticks, so a wheel that hangs fails the test
  // instead of blocking it.
  bool SpinUntilRest(PrizeWheel& wheel) {
    return world.StepUntil([&] { return !wheel.isSpinning(); }, 60 * 30);
  }
  DrawList Draw() {
    DrawList list;
    canvas->Draw(list);
    return list;
  }
  // Compares red, green and blue with a small tolerance and ignores alpha.
  static bool Drew(const DrawList& list, Color c) {
    for (const DrawVertex& v : list.vertices())
      if (std::fabs(v.color.r - c.r) < 1e-3f && std::fabs(v.color.g - c.g) < 1e-3f &&
          std::fabs(v.color.b - c.b) < 1e-3f)
        return true;
    return false;
  }
};

TEST_F(PrizeWheelTest, SeededSpinsLandOnEverySegmentInProportionToItsWeight) {
  const std::vector<float> weights = {1, 2, 3, 4, 0, 10};
  PrizeWheel& wheel = MakeWheel(weights);
  // Two ticks at 60 a second, which keeps thousands of spins short.
  wheel.spinSeconds = 2.0f / 60.0f;
  wheel.fullTurns = 1;
  engine::Random random(20261225);
  std::map<int, int> landed;
  int ended = -1;
  wheel.onSpinEnded.AddListener([&](int index) { ended = index; });
  const int spins = 4000;
  for (int k = 0; k < spins; ++k) {
    // The winner is known before the wheel turns; the turning has to end on it.
    const int drawn = wheel.Spin(random);
    ASSERT_GE(drawn, 0);
    ASSERT_TRUE(SpinUntilRest(wheel));
    ASSERT_EQ(ended, drawn);
    // What it pays is what the pointer shows.
    ASSERT_EQ(wheel.SegmentUnderPointer(), drawn);
    ++landed[drawn];
  }
  EXPECT_EQ(landed[4], 0) << "a segment of weight 0 is never drawn";
  const float total = 20;
  for (int i = 0; i < 6; ++i) {
    if (weights[i] == 0) continue;
    const float share = static_cast<float>(landed[i]) / spins;
    // Segment 5 has weight 10 of 20, so about 2000 of the 4000 spins are due, and 0.025 allows 100
    // either way. The fixed seed makes the counts repeat from run to run.
    EXPECT_NEAR(share, weights[i] / total, 0.025f) << "segment " << i;
  }
}

TEST_F(PrizeWheelTest, ASpinEasesOutOntoItsSegmentTickingOncePerSegmentPassed) {
  PrizeWheel& wheel = MakeWheel({1, 1, 1, 1, 1, 1, 1, 1});
  wheel.spinSeconds = 3.0f;
  wheel.fullTurns = 2;
  std::vector<int> ticks;
  wheel.onPointerTick.AddListener([&](int index) { ticks.push_back(index); });
  int ends = 0;
  wheel.onSpinEnded.AddListener([&](int) { ++ends; });
  ASSERT_EQ(wheel.SegmentUnderPointer(), 0);
  // The second argument shifts the resting point off the segment's centre; the last check below
  // measures that shift.
  ASSERT_TRUE(wheel.SpinTo(5, 0.9f));
  EXPECT_EQ(wheel.target(), 5);
  // A refused call must leave the running spin alone: the target is still 5 when it ends.
  EXPECT_FALSE(wheel.SpinTo(2)) << "one spin at a time";
  engine::Random random(3);
  EXPECT_EQ(wheel.Spin(random), -1);

  std::vector<float> steps;
  float last = wheel.angle();
  int frames = 0;
  while (wheel.isSpinning() && frames < 60 * 10) {
    world.Step();
    ++frames;
    // A clockwise turn lowers the angle, so steps are positive. The step that brings the wheel to
    // rest is left out.
    if (wheel.isSpinning()) steps.push_back(last - wheel.angle());
    last = wheel.angle();
  }
  EXPECT_NEAR(frames, 180, 1) << "it rests after spinSeconds";
  // Clockwise all the way, each tick slower than the one before.
  for (std::size_t i = 1; i < steps.size(); ++i) {
    ASSERT_GE(steps[i - 1], 0);
    ASSERT_GE(steps[i - 1] + 1e-3f, steps[i]) << "tick " << i;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(wheel.winner(), 5);
  EXPECT_EQ(wheel.SegmentUnderPointer(), 5);
  // Turning clockwise from segment 0 the pointer meets 7, 6, 5: two turns and three more.
  ASSERT_EQ(ticks.size(), 2u * 8u + 3u);
  // Expected indices count down from 7 and wrap after 0: i = 0 gives 7, i = 7 gives 0, i = 8 gives
  // 7 again, and the last, i = 18, gives 5.
  for (std::size_t i = 0; i < ticks.size(); ++i)
    EXPECT_EQ(ticks[i], (8 - 1 - static_cast<int>(i) % 8 + 8) % 8);
  EXPECT_EQ(ticks.back(), 5);
  // The pointer rests inside the segment, off its centre as asked, clear of its edges.
  const float off = std::fabs(engine::DeltaAngle(wheel.angle(), wheel.RestAngle(5)));
  // Eight equal segments are 45 degrees each; 0.9 is the offset passed to SpinTo().
  EXPECT_NEAR(off, 0.9f * wheel.landingSpread * 45.0f, 1e-2f);
}

TEST_F(PrizeWheelTest, NothingToDrawRefusesTheSpin) {
  // Weights that add up to zero leave no segment to pick, which is reported as -1.
  PrizeWheel& wheel = MakeWheel({0, 0, 0});
  engine::Random random(1);
  EXPECT_EQ(wheel.DrawSegment(random), -1);
  EXPECT_EQ(wheel.Spin(random), -1);
  EXPECT_FALSE(wheel.isSpinning());
  // Valid indices are 0 to 2, so 3 is one past the end.
  EXPECT_FALSE(wheel.SpinTo(3));
  EXPECT_FALSE(wheel.SpinTo(-1));
}

TEST_F(PrizeWheelTest, OnRealTimeItTurnsWhileTheGameIsFrozen) {
  PrizeWheel& wheel = MakeWheel({1, 1, 1});
  wheel.spinSeconds = 0.5f;
  world.time().SetTimeScale(0);
  ASSERT_TRUE(wheel.SpinTo(1));
  // One second of ticks, twice the spin's length, yet no game time has passed.
  world.Step(60);
  EXPECT_TRUE(wheel.isSpinning()) << "on game time a frozen game holds it";
  // Switched in the middle of the spin, which carries on to its target without a new SpinTo().
  wheel.unscaledTime = true;
  ASSERT_TRUE(SpinUntilRest(wheel));
  EXPECT_EQ(wheel.winner(), 1);
}

TEST_F(PrizeWheelTest, ItDrawsEveryLabelAndHighlightsTheWinnerUntilCleared) {
  PrizeWheel& wheel = MakeWheel({1, 1, 1, 1});
  wheel.highlightColor = Color::Hex(0xfff38c);
  wheel.spinSeconds = 0.2f;
  DrawList before = Draw();
  std::vector<std::string> labels;
  for (const DrawCommand& c : before.commands())
    if (c.kind == DrawCommand::Kind::Text) labels.push_back(c.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"+0", "+100", "+200", "+300"}));
  // The highlight differs from the four segment colours, so finding it later can be put down to
  // the winner.
  EXPECT_FALSE(Drew(before, wheel.highlightColor));

  ASSERT_TRUE(wheel.SpinTo(2));
  ASSERT_TRUE(SpinUntilRest(wheel));
  EXPECT_TRUE(Drew(Draw(), wheel.highlightColor)) << "the winner's band on the rim";
  wheel.ClearHighlight();
  EXPECT_EQ(wheel.winner(), -1);
  EXPECT_FALSE(Drew(Draw(), wheel.highlightColor));
}

}  // namespace
}  // namespace ui_test
