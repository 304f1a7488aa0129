// The local clock of a headless run moves with the simulated time from its
// start (the machine's time, or --clock), not with the wall clock: the time
// a level writes when the application quits is the start plus the run's
// simulated seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "RunSalvo.h"
#include "engine/core/Log.h"
#include "engine/device/LocalClock.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/StoredDateTime.h"

namespace {

using engine::DateTime;
using testing_support::TempDir;

constexpr int kSeconds = 40;

// The instant the level stored as the time the game was left, or nothing.
std::optional<std::int64_t> TimeLeft(const TempDir& data) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  std::string error;
  engine::StoreOpenOptions readOnly;
  readOnly.readOnly = true;
  auto store = engine::Store::Open(data.path(), log, error, readOnly);
  if (!store) return std::nullopt;
  return game::StoredDateTime::Decode(store->GetString(game::ProgressKeys::SaveTime));
}

std::int64_t Now() { return engine::LocalClock().NowUtcTicks(); }

TEST(ClockTest, AHeadlessRunsClockMovesWithTheSimulatedTimeFromItsStart) {
  const std::string run = "--headless --scene \"Stage 1-1\" --seconds " + std::to_string(kSeconds);
  const std::int64_t simulated = kSeconds * DateTime::kTicksPerSecond;
  // The given time is local: in a zone 8 hours ahead it is 8 hours earlier in UTC.
  const struct {
    const char* zone;
    DateTime startUtc;
  } given[] = {{"TZ=UTC", {2031, 5, 6, 7, 8, 0, 0}}, {"TZ=UTC-8", {2031, 5, 5, 23, 8, 0, 0}}};
  for (const auto& c : given) {
    TempDir data;
    auto [code, err] = testing_support::RunSalvoIn(data.path(), run + " --clock 2031-05-06T07:08", c.zone);
    ASSERT_EQ(code, 0) << err;
    auto left = TimeLeft(data);
    ASSERT_TRUE(left) << c.zone;
    EXPECT_EQ(*left, c.startUtc.Ticks() + simulated) << c.zone;
  }
  {
    // Without --clock it starts at the machine's time: the stored time is the
    // start plus the simulated seconds, however fast the run raced through them.
    TempDir data;
    const std::int64_t before = Now();
    auto [code, err] = testing_support::RunSalvoIn(data.path(), run);
    const std::int64_t after = Now();
    ASSERT_EQ(code, 0) << err;
    auto left = TimeLeft(data);
    ASSERT_TRUE(left);
    EXPECT_GE(*left, before + simulated);
    EXPECT_LE(*left, after + simulated);
  }
}

}  // namespace
