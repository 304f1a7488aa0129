// Stored date-times are instants: the same moment written under two time
// zones is the same text, the time away across a daylight-saving change is
// the time that passed, and the local date and time follow the zone in force.
#include <gtest/gtest.h>

#include "engine/device/LocalClock.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressTestBed.h"
#include "game/progress/StoredDateTime.h"
#include "harness/ScopedTimeZone.h"

namespace {

using engine::DateTime;
using engine::LocalClock;
using game::CacheGame;
using game::StoredDateTime;
using testing_support::ScopedTimeZone;

constexpr const char* kChina = "CST-8";
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

struct StoredTimeZonesTest : ::testing::Test {
  LocalClock& clock() { return bed.world.runtime().clock(); }
  /// The stored time of leaving, as an instant.
  std::int64_t Left() { return StoredDateTime::Decode(CacheGame::GetTimeQuitGame()).value_or(-1); }

  ScopedTimeZone zone{"UTC0"};
  testing_support::ProgressTestBed bed;
};

TEST_F(StoredTimeZonesTest, OneInstantWrittenUnderTwoZonesIsOneText) {
  const std::int64_t instant = DateTime{2026, 12, 23, 11, 27, 53, 0}.Ticks();  // read in UTC
  clock().SetUtc(instant);
  CacheGame::SaveTimeQuitGame();
  const std::string underUtc = bed.store().GetString("SaveTime");
  EXPECT_EQ(clock().Now(), (DateTime{2026, 12, 23, 11, 27, 53, 0}));

  zone.Use(kChina);
  CacheGame::SaveTimeQuitGame();
  EXPECT_EQ(bed.store().GetString("SaveTime"), underUtc);
  EXPECT_EQ(Left(), instant);
  EXPECT_EQ(clock().Now(), (DateTime{2026, 12, 23, 19, 27, 53, 0})) << "the same moment on a clock in UTC+8";
  EXPECT_EQ(LocalClock::ToLocal(Left()), clock().Now());
}

TEST_F(StoredTimeZonesTest, TheTimeAwayAcrossADaylightSavingChangeIsTheTimeThatPassed) {
  zone.Use(kCentralEurope);
  const struct {
    DateTime leftUtc, left, back;  // the local clock faces a minute apart
  } changes[] = {
      // clocks go forward from 2:00 to 3:00
      {{2026, 3, 29, 0, 59, 30, 0}, {2026, 3, 29, 1, 59, 30, 0}, {2026, 3, 29, 3, 0, 30, 0}},
      // clocks go back from 3:00 to 2:00
      {{2026, 10, 25, 0, 59, 30, 0}, {2026, 10, 25, 2, 59, 30, 0}, {2026, 10, 25, 2, 0, 30, 0}},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.left.ToString());
    clock().SetUtc(change.leftUtc.Ticks());
    EXPECT_EQ(clock().Now(), change.left);
    CacheGame::SaveTimeQuitGame();
    clock().Advance(60);
    EXPECT_EQ(clock().Now(), change.back);
    EXPECT_EQ(clock().NowUtcTicks() - Left(), 60 * DateTime::kTicksPerSecond);
    EXPECT_EQ(LocalClock::ToLocal(Left()), change.left);
  }
}

TEST_F(StoredTimeZonesTest, LocalTimesMapToTheirInstantsAroundTheChanges) {
  zone.Use(kCentralEurope);
  const struct {
    DateTime local, utc;
  } cases[] = {
      {{2026, 1, 15, 12, 0, 0, 0}, {2026, 1, 15, 11, 0, 0, 0}},      // winter: UTC+1
      {{2026, 7, 15, 12, 0, 0, 250}, {2026, 7, 15, 10, 0, 0, 250}},  // summer: UTC+2
      {{2026, 3, 29, 2, 30, 0, 0}, {2026, 3, 29, 1, 30, 0, 0}},      // skipped: read as 3:30
      {{2026, 10, 25, 2, 30, 0, 0}, {2026, 10, 25, 1, 30, 0, 0}},    // shown twice: the later
      {{1, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.local.ToString());
    EXPECT_EQ(LocalClock::ToUtc(c.local), c.utc.Ticks());
  }
  EXPECT_EQ(LocalClock::ToLocal(cases[1].utc.Ticks()), cases[1].local);
  EXPECT_EQ(LocalClock::ToLocal(cases[2].utc.Ticks()), (DateTime{2026, 3, 29, 3, 30, 0, 0}));
}

}  // namespace
