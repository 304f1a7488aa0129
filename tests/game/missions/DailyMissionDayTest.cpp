// The day of the daily missions on a real store and the injected clock: the
// draw of three missions, the day kept across restarts, the 02:00 boundary,
// many days at once, the same day of another month and a clock set back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "game/missions/MissionTestBed.h"

namespace {

using game::DailyMissionContext;
using testing_support::At;
using testing_support::MissionRun;
using testing_support::TempDir;

TEST(DailyMissionDayTest, ADayDrawsThreeDifferentKindsOtherThanExterminateAndDoubleFun) {
  std::set<int> drawn;
  // Each seed gets its own empty folder; on a shared one the stored day would be read back and
  // nothing would be drawn.
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    TempDir data;
    MissionRun run(data.path(), At(3, 10, 12), seed);
    std::array<int, 3> kinds = run.Kinds();
    std::array<int, 3> rows = run.Rows();
    EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()).size(), 3u) << "seed " << seed;
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_NE(kinds[slot], DailyMissionContext::DAILY_MISSION_EXTERMINATE) << "seed " << seed;
      EXPECT_NE(kinds[slot], DailyMissionContext::DAILY_MISSION_DOUBLEFUN) << "seed " << seed;
      // The row must exist in the record of the kind it was drawn with, otherwise the slot would
      // have no target or reward to show.
      EXPECT_TRUE(run.Record(kinds[slot]).HasRow(rows[slot])) << "seed " << seed << " slot " << slot;
      drawn.insert(kinds[slot]);
    }
    // Kinds() reads the store, so this checks that the context in memory and the saved draw agree.
    EXPECT_EQ(DailyMissionContext::idMission1, kinds[0]);
    EXPECT_EQ(run.store().GetInt("stOpenMission"), 1);
    EXPECT_EQ(run.store().GetInt("stNumberFinish"), 0);
  }
  // Collected over the 24 seeds, so it also fails if a kind that should be possible is not drawn
  // once.
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 6, 7})) << "every kind that can be drawn comes up";
}

TEST(DailyMissionDayTest, TheDayItsProgressAndItsClaimsSurviveARestart) {
  TempDir data;
  std::array<int, 3> kinds{}, rows{};
  {
    MissionRun run(data.path(), At(3, 10, 12));
    kinds = run.Kinds();
    rows = run.Rows();
    // Slot 2 is finished while the claim of slot 1 is written straight into the store, so progress
    // and claims are seen to survive independently of each other.
    run.daily().SetMissionFinish(kinds[1], rows[1]);
    run.store().SetInt("stStatusMission1", 1);
    run.store().SetInt("stNumberFinish", 1);
  }
  MissionRun again(data.path(), At(3, 10, 23, 30), 99);  // another seed would draw otherwise
  EXPECT_EQ(again.Kinds(), kinds);
  EXPECT_EQ(again.Rows(), rows);
  EXPECT_TRUE(again.Record(kinds[1]).RowComplete(rows[1]));
  EXPECT_EQ(again.store().GetInt("stStatusMission1"), 1);
  EXPECT_EQ(DailyMissionContext::numberFinish, 1);
}

// One later start of the game, and whether it must open a new day compared with the one left open
// before it.
struct Reopen {
  engine::DateTime at;
  bool newDay;
};
// The reopens run in order on one data folder, so each starts from what the one before left
// behind. The name only appears in failure messages.
struct DayCase {
  const char* name;
  engine::DateTime start;
  std::vector<Reopen> reopens;
};

class DailyMissionBoundaryTest : public testing::TestWithParam<DayCase> {};

// A claim and some progress on the day that is open, before the game closes.
std::string PlayADay(MissionRun& run) {
  // A claim and a finished row are two separate things a new day has to wipe. Exterminate is not
  // among the drawn kinds, yet its record takes progress and is reset like the others.
  run.store().SetInt("stStatusMission2", 1);
  run.daily().SetMissionFinish(DailyMissionContext::DAILY_MISSION_EXTERMINATE, 0);
  return run.store().GetString("stringDayEndDM");
}

TEST_P(DailyMissionBoundaryTest, ANewDayBeginsAtTwoInTheMorningOfALaterDayOnly) {
  const DayCase& c = GetParam();
  TempDir data;
  std::string stamp;
  {
    MissionRun first(data.path(), c.start);
    stamp = PlayADay(first);
  }
  std::uint64_t seed = 2;
  for (const Reopen& r : c.reopens) {
    MissionRun run(data.path(), r.at, seed++);
    const std::string when = std::string(c.name) + ", opened at " + r.at.ToString();
    // A changed day stamp is the sign of a new day; the claim and the progress below must change
    // together with it, or all three must stay.
    EXPECT_EQ(run.store().GetString("stringDayEndDM") != stamp, r.newDay) << when;
    EXPECT_EQ(run.store().GetInt("stStatusMission2"), r.newDay ? 0 : 1) << when;
    EXPECT_EQ(run.Record(DailyMissionContext::DAILY_MISSION_EXTERMINATE).RowComplete(0), !r.newDay) << when;
    // Played again after every start, because a new day has wiped the claim and the next reopen
    // needs one to keep or lose.
    stamp = PlayADay(run);
  }
}

// Hours before 02:00 belong to the date before. A start on 2 January at 00:30 counts as the 1st,
// so 02:00 that same night is already a new day; 4 January at 01:30 counts as the 3rd, still later
// than the 1st. The month counts too, as 5 February differs from 5 January. Setting the clock back
// to the 3rd opens nothing and keeps the stamp of the 5th, so returning to the 5th opens nothing
// either.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyMissionBoundaryTest,
    testing::Values(
        DayCase{"the night after",
                At(1, 1, 12),
                {{At(1, 2, 1, 30), false},
                 {At(1, 2, 1, 59, 59), false},
                 {At(1, 2, 2), true},
                 {At(1, 2, 23, 59), false}}},
        DayCase{"across midnight", At(1, 1, 23, 50), {{At(1, 2, 0, 10), false}, {At(1, 3, 2, 0), true}}},
        DayCase{"a start after midnight belongs to the day before",
                At(1, 2, 0, 30),
                {{At(1, 2, 1, 59), false}, {At(1, 2, 2), true}}},
        DayCase{"days away, back in the night", At(1, 1, 12), {{At(1, 4, 1, 30), true}}},
        DayCase{"the same day of the next month", At(1, 5, 12), {{At(2, 5, 12), true}}},
        DayCase{"the clock set back and forward again",
                At(1, 5, 12),
                {{At(1, 3, 12), false}, {At(1, 5, 18), false}, {At(1, 6, 2), true}}}));

}  // namespace
