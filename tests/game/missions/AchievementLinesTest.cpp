// The achievement lines on a real store: the kill ladder and the kill that
// finishes a step, the try room, level results per mode counted once, rank
// steps kept in front whatever order levels are ranked in, and records read
// back unchanged after a restart (a broken one replaced by its defaults).
#include <gtest/gtest.h>

#include "game/missions/Achievement.h"
#include "game/missions/MissionTestBed.h"
#include "game/progress/GameContext.h"

namespace {

using game::GameContext;
using testing_support::At;
using testing_support::MissionRun;
using testing_support::TempDir;

// The reference points into the manager's live record, so a test that keeps it sees later kills
// and claims without asking again. Lines are numbered from 1.
const game::DataAchivement& Line(MissionRun& run, int line) { return run.achievements().Line(line)->data; }

// The target is the last count a step shows while still open; the kill after it finishes the step.
// With a target of 10, ten kills leave progress at 10 with nothing to claim, and the eleventh
// finishes the step.
TEST(AchievementLinesTest, AKillStepShowsItsTargetAndIsFinishedByTheKillAfter) {
  TempDir data;
  MissionRun run(data.path(), At(3, 1, 12));
  const int target = Line(run, 1).progressed[0];
  for (int i = 0; i < target; ++i) run.achievements().AddKillEnemyNormal();
  EXPECT_EQ(Line(run, 1).progress[0], target);
  EXPECT_EQ(Line(run, 1).numberFinish, 0);
  EXPECT_FALSE(run.achievements().CanClaim(1));
  run.achievements().AddKillEnemyNormal();
  EXPECT_EQ(Line(run, 1).numberFinish, 1);
  // The next step goes on from the running total instead of from zero, so it already stands one
  // above the first target.
  EXPECT_EQ(Line(run, 1).progress[1], target + 1);
  EXPECT_TRUE(run.achievements().CanClaim(1));
  EXPECT_EQ(run.store().GetInt("stringNumberKillEnemyNormal"), target + 1);
  // A finished step is stored twice: in the counter of its own line and in the total over the
  // lines. One finished step therefore puts 1 in both.
  EXPECT_EQ(run.store().GetInt("stringNumberFinishKillNormal"), 1);
  EXPECT_EQ(run.store().GetInt("stringNumberTotalFinish"), 1);
  EXPECT_TRUE(game::AchievementManager::HasUnclaimed());
}

TEST(AchievementLinesTest, TheTryRoomCountsNoNormalKillsButHardOnes) {
  TempDir data;
  MissionRun run(data.path(), At(3, 1, 12));
  // Set only after the run is built, because the MissionRun constructor resets the game's statics
  // and would run over a flag set earlier.
  GameContext::isTryRoom = true;
  run.achievements().AddKillEnemyNormal();
  EXPECT_EQ(run.store().GetInt("stringNumberKillEnemyNormal"), 0);
  EXPECT_EQ(Line(run, 1).progress[0], 0);
  // The try room flag is still on here, so the count of 1 below shows that the room holds back the
  // Normal kill but not the Hard one.
  GameContext::numHard = 2;
  run.achievements().AddKillEnemyHard();
  EXPECT_EQ(run.store().GetInt("stringNumberKillEnemyHard"), 1);
  EXPECT_EQ(Line(run, 2).progress[0], 1);
}

TEST(AchievementLinesTest, ALevelResultCountsOnceOnTheLinesOfItsMode) {
  TempDir data;
  MissionRun run(data.path(), At(3, 1, 12));
  GameContext::numHard = 2;
  // The second pass reports the same level with the same results. A step that is already finished
  // must not count again, so the totals below stay at 3 and 1 instead of doubling.
  for (int again = 0; again < 2; ++again) {
    run.achievements().AddAchievementClearChapter(7);
    run.achievements().AddAchievementRankingA(7);
    run.achievements().AddAchievementRankingSS(7);
  }
  // The mode in numHard picks the line within each kind of result: mode 2 lands on 5 for the
  // clear, 8 for rank A and 11 for rank SS. The six lines checked after these must stay untouched.
  for (int line : {5, 8, 11}) {
    EXPECT_EQ(Line(run, line).numberFinish, 1) << "line " << line;
    // The finished step has moved to index 0, and its id is the number of the level that finished
    // it.
    EXPECT_EQ(Line(run, line).achievenmentID[0], 7) << "line " << line;
  }
  for (int line : {4, 6, 7, 9, 10, 12}) EXPECT_EQ(Line(run, line).numberFinish, 0) << "line " << line;
  EXPECT_EQ(run.store().GetInt("stringNumberTotalFinish"), 3);
  EXPECT_EQ(run.store().GetInt("stringNumberRankSSHard"), 1);
}

TEST(AchievementLinesTest, RankStepsFinishedOutOfOrderMoveToTheFrontAndAreClaimedInThatOrder) {
  TempDir data;
  MissionRun run(data.path(), At(3, 1, 12));
  // A copy, not a reference, kept as the yardstick for the steps after they have been moved.
  const game::DataAchivement authored = run.achievements().Line(7)->authored;
  // Ids start at 1 while indexes start at 0, so level 3 sits at index 2 and level 5 at index 4.
  // The two asserts stop the test early if the mission data changes and those indexes no longer
  // fit.
  ASSERT_EQ(authored.achievenmentID[2], 3);
  ASSERT_EQ(authored.achievenmentID[4], 5);
  // Level 5 goes first on purpose: finished steps line up in the order they were finished, not by
  // level, so the front reads 5, 3.
  run.achievements().AddAchievementRankingA(5);
  run.achievements().AddAchievementRankingA(3);
  const game::DataAchivement& d = Line(run, 7);
  EXPECT_EQ(d.numberFinish, 2);
  EXPECT_EQ(d.achievenmentID[0], 5);
  EXPECT_EQ(d.achievenmentID[1], 3);
  // A step is spread over parallel arrays, with one index for its id, text and rewards. Moving
  // only the id would pair level 5 with another step's description and gems.
  EXPECT_EQ(d.description[0], authored.description[4]) << "every value of a step moves with it";
  EXPECT_EQ(d.rewardGem[0], authored.rewardGem[4]);
  EXPECT_EQ(d.progress[0], d.progressed[0]);
  EXPECT_EQ(d.progress[1], d.progressed[1]);
}

TEST(AchievementLinesTest, RecordsAndCountersFromAnEarlierRunReadBackUnchanged) {
  TempDir data;
  std::string saved;
  {
    // This run ends with the block, and its destructor resets the statics, so what the second run
    // knows has to come from the store.
    MissionRun run(data.path(), At(3, 1, 12));
    for (int i = 0; i < 3; ++i) run.achievements().AddKillEnemyNormal();
    run.achievements().AddAchievementClearChapter(1);
    saved = run.store().LoadFile("achiKillNormal1.txt").value_or("");
  }
  MissionRun again(data.path(), At(3, 2, 12));
  // The whole text is compared, so a start that rewrote the record with any difference would fail
  // here even if the counts still matched.
  EXPECT_EQ(again.store().LoadFile("achiKillNormal1.txt").value_or(""), saved);
  EXPECT_EQ(Line(again, 1).progress[0], 3);
  EXPECT_EQ(Line(again, 4).numberFinish, 1);
  EXPECT_EQ(game::AchievementContext::numberKillEnemyNormal, 3);
  EXPECT_EQ(game::AchievementContext::numberTotalFinish, 1);
}

TEST(AchievementLinesTest, ClearingTheDataStartsEveryRecordAgainFromItsAuthoredValues) {
  TempDir data;
  {
    MissionRun run(data.path(), At(3, 1, 12));
    for (int i = 0; i < 60; ++i) run.achievements().AddKillEnemyNormal();
    run.achievements().AddAchievementRankingA(4);
    run.daily().SetMissionFinish(game::DailyMissionContext::DAILY_MISSION_SKILL, 0);
    run.store().DeleteAll();  // the settings' clear-data
  }
  // Half an hour later on the same day, so the empty daily record below comes from the cleared
  // store and not from the start of a new day.
  MissionRun again(data.path(), At(3, 1, 12, 30));
  for (int line = 1; line <= 12; ++line) {
    const game::Achievement& a = *again.achievements().Line(line);
    EXPECT_EQ(a.data.ToJson(), a.authored.ToJson()) << "line " << line;
  }
  EXPECT_EQ(again.Record(game::DailyMissionContext::DAILY_MISSION_SKILL).progress[0], 0);
  EXPECT_EQ(game::AchievementContext::numberKillEnemyNormal, 0);
  EXPECT_FALSE(game::AchievementManager::HasUnclaimed());
}

TEST(AchievementLinesTest, ABrokenSaveFileIsReplacedByTheDefaultsWithALogLine) {
  TempDir data;
  {
    MissionRun run(data.path(), At(3, 1, 12));
    // Cut off in the middle of an object, so it does not parse as JSON at all.
    run.store().SaveFile("achiKillHard1.txt", "{\"numberAchie\":");
  }
  {
    MissionRun run(data.path(), At(3, 1, 12));
    // This one is valid JSON but an array where a record is an object, so parsing alone is not
    // enough to accept a file.
    run.store().SaveFile("grenade.txt", "[1, 2]");
  }
  MissionRun again(data.path(), At(3, 1, 13));
  EXPECT_EQ(Line(again, 2).progress, again.achievements().Line(2)->authored.progress);
  EXPECT_EQ(again.Record(game::DailyMissionContext::DAILY_MISSION_GRENADE).progress[0], 0);
  int warnings = 0;
  for (const auto& line : again.world.log().Lines())
    if (line.text.find("is unreadable") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 2) << "one line per broken file";
}

}  // namespace
