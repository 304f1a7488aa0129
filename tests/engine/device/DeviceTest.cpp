// Device services: the seeded random source, the local clock and its tick encoding, app notices.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/LocalClock.h"
#include "engine/device/Random.h"

using engine::DateTime;

// The integer range leaves out its upper end, so Range(1, 3) gives 1 or 2; the float range is
// checked with both ends allowed.
TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(1, 3);
    EXPECT_EQ(x, b.Range(1, 3));
    EXPECT_TRUE(x == 1 || x == 2);
    int fromA = a.Range(0, 1000000), fromC = c.Range(0, 1000000);
    // `b` has to make the same draws as `a` in the same order, even where the result is dropped.
    // Skipping one would shift its sequence and break the comparison in the next round.
    b.Range(0, 1000000);
    differs = differs || fromA != fromC;
    float f = a.Range(-2.0f, 2.0f);
    b.Range(-2.0f, 2.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 2.0f);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";
}

TEST(RandomTest, IntegerDrawsAreRoughlyUniform) {
  engine::Random r(7);
  int counts[4] = {};
  for (int i = 0; i < 40000; ++i) ++counts[r.Range(0, 4)];
  // The expected share is 40000 / 4 = 10000. The standard deviation is about 87, so 400 is a wide
  // margin, and the fixed seed makes the outcome the same on each run.
  for (int n : counts) EXPECT_NEAR(n, 10000, 400);
}

TEST(DateTimeTest, TicksRoundTripAndKnownValues) {
  struct Case {
    DateTime at;
    std::int64_t ticks;
    int dayOfWeek;
  };
  // A tick is 100 ns counted from the start of year 1, so the 250 ms in the third row add 2500000.
  // Weekdays count from Sunday as 0: 1 January 1970, a Thursday, gives 4.
  const Case cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0, 1},
      {{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000LL, 4},
      {{2000, 2, 29, 12, 30, 15, 250}, 630874242152500000LL, 2},
      {{2026, 12, 23, 3, 4, 5, 0}, 639335918450000000LL, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.at.Ticks(), c.ticks) << c.at.ToString();
    EXPECT_EQ(DateTime::FromTicks(c.ticks), c.at);
    EXPECT_EQ(c.at.DayOfWeek(), c.dayOfWeek) << c.at.ToString();
  }
  // 1900 is divisible by 100 but not by 400 and so is no leap year, unlike 2000 in the table
  // above.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_FALSE((DateTime{2025, 2, 29}).Valid());
}

TEST(LocalClockTest, FixedAndTickingModes) {
  engine::LocalClock clock;
  // Without the second argument the clock is fixed and only Advance moves it; with `true`, further
  // down, OnTick moves it as well.
  clock.Set({2026, 3, 31, 23, 59, 59, 0});
  clock.OnTick(1.0);
  EXPECT_EQ(clock.Now().second, 59) << "a fixed clock ignores ticks";
  clock.Advance(1.0);
  // One second carries through minute, hour and day into the next month, as March has 31 days.
  EXPECT_EQ(clock.Now(), (DateTime{2026, 4, 1, 0, 0, 0, 0}));
  clock.Set({2026, 1, 1, 0, 0, 0, 0}, true);
  const std::int64_t start = clock.NowUtcTicks();
  // A sixtieth of a second is 166666.67 ticks, so the fraction must be carried over between calls.
  // Cutting it off each time would give 120 * 166666 = 19999920, which is 80 short of 2 s.
  for (int i = 0; i < 120; ++i) clock.OnTick(1.0 / 60.0);
  EXPECT_EQ(clock.NowUtcTicks() - start, 2 * DateTime::kTicksPerSecond) << "120 ticks are 2 s, not a tick less";
  for (int i = 0; i < 60 * 3600; ++i) clock.OnTick(1.0 / 60.0);
  // `start` is not taken again, so the 2 s from before are included: 2 + 3600 = 3602.
  EXPECT_EQ(clock.NowUtcTicks() - start, 3602 * DateTime::kTicksPerSecond) << "no drift over an hour";
  clock.UseSystem();
  EXPECT_GE(clock.Now().year, 2024);
}

TEST(DeviceTest, AppListenersHearPauseResumeQuit) {
  engine::Device device;
  std::vector<engine::AppEvent> heard;
  int id = device.AddAppListener([&](engine::AppEvent e) { heard.push_back(e); });
  device.Notify(engine::AppEvent::Pause);
  device.Notify(engine::AppEvent::Resume);
  // The id from AddAppListener is the handle for removal. Quit is requested only after this, so it
  // is missing from `heard`, yet the device still remembers the request.
  device.RemoveAppListener(id);
  device.RequestQuit();
  EXPECT_EQ(heard, (std::vector<engine::AppEvent>{engine::AppEvent::Pause, engine::AppEvent::Resume}));
  EXPECT_TRUE(device.quitRequested());
}

// Strength and length are merged separately and may come from different pulses: force 1.0 from the
// second, 300 ms from the first. A pulse with no force or no length is dropped before merging, so
// the 500 ms do not count and the total is 2.
TEST(HapticsTest, AsksBeforeThePlatformTakesThemMergeIntoTheStrongestAndLongest) {
  engine::Haptics haptics;
  EXPECT_FALSE(haptics.TakePending().has_value());
  haptics.Pulse(0.4f, 300);
  haptics.Pulse(1.7f, 80);  // clamped to full force
  haptics.Pulse(0.5f, 0);   // nothing to feel: ignored
  haptics.Pulse(0.0f, 500);
  std::optional<engine::HapticPulse> pulse = haptics.TakePending();
  ASSERT_TRUE(pulse.has_value());
  EXPECT_FLOAT_EQ(pulse->strength, 1.0f);
  EXPECT_EQ(pulse->milliseconds, 300);
  EXPECT_EQ(haptics.pulseCount(), 2);
  EXPECT_FALSE(haptics.TakePending().has_value()) << "taken once";
  haptics.Pulse(0.2f, 50);
  EXPECT_FLOAT_EQ(haptics.TakePending()->strength, 0.2f) << "a new frame starts afresh";
}
