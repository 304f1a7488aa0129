// The missions and achievements counted by real play on a small level with
// its real HUD: an enemy killed by damage, grenades and skills used through
// the player, the victory dialog's rank and clear, the unlock after level 5.
#include <gtest/gtest.h>

#include "game/enemies/EnemyShooter1.h"
#include "game/level/HudTestBed.h"
#include "game/level/SpawEnemy.h"
#include "game/missions/Achievement.h"
#include "game/missions/AchievementContext.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/DailyMission.h"
#include "game/missions/DailyMissionContext.h"
#include "game/missions/DailyMissionManager.h"
#include "game/player/HealPlayerManager.h"

namespace {

using game::AchievementManager;
using game::DailyMissionContext;
using game::DailyMissionManager;
using game::GameContext;
using testing_support::HudTestBed;

// Kills `n` enemies of the level: each spawned by a real spawner and shot dead.
void KillEnemies(HudTestBed& bed, int n) {
  for (int i = 0; i < n; ++i) {
    engine::Object& at = bed.scene().CreateObject("Spawner");
    at.transform().SetPosition({6, 0});
    auto& spawner = at.AddComponent<game::SpawEnemy>();
    // A snapshot of the enemies already there, so that the search after the spawn hits only the
    // new one and leaves the level's own enemies alive.
    auto before = bed.scene().FindObjectsOfType<game::EnemyShooter1>();
    spawner.SpawnEnemy(game::SpawEnemy::EnemySpaw::NameEnemy::EnemyShooter1, 1, false);
    // The step comes between the spawn and the search, so the new enemy has had a frame in the
    // scene before it is looked up and shot.
    bed.world().Step();
    for (game::EnemyShooter1* e : bed.scene().FindObjectsOfType<game::EnemyShooter1>())
      if (std::find(before.begin(), before.end(), e) == before.end()) {
        e->isActive = true;  // in view of the player
        // Sent as the message a hit uses, with far more damage than needed, so the death runs
        // through the enemy's own code and is counted there.
        e->object().SendMessage("TakeDamage", 100000);
      }
    bed.world().Step();
  }
}

// The share of health lost is set by hand and must be in place before the win is reported, because
// the endurance rows and the rank are judged from it: 5 lost means 95 % left. The four seconds
// give the dialog time to count its results before a test reads them.
void Win(HudTestBed& bed, float healthLost) {
  game::HealPlayerManager::percentHealthLost = healthLost;
  bed.player().MissionComplete();
  bed.hud->ShowDialogWin();
  bed.world().StepSeconds(4);
}

// Both helpers go through the managers of the scene that is running, so they need a living bed,
// and their references must not be kept beyond it.
const game::DataDailyMission& Daily(int kind) { return DailyMissionManager::current->Mission(kind)->data; }
const game::DataAchivement& Line(int line) { return AchievementManager::current->Line(line)->data; }

TEST(MissionsInPlayTest, AWonLevelCountsItsKillsThrowsSkillsClearHealthAndRank) {
  // Level 3 in mode 1, which is Normal. The level number returns below as the id of the finished
  // steps.
  HudTestBed bed(3, 1);
  ASSERT_NE(DailyMissionManager::current, nullptr) << "every level has its mission book";
  ASSERT_NE(AchievementManager::current, nullptr);
  KillEnemies(bed, 2);
  ASSERT_EQ(GameContext::totalEnemyDieInStage, 2);
  // The achievement count is stored with the kill itself, before the level is won.
  EXPECT_EQ(bed.store().GetInt("stringNumberKillEnemyNormal"), 2);
  EXPECT_EQ(Line(1).progress[0], 2) << "the Normal kill line shows the total";
  bed.player().SpawBomb();
  bed.player().ActiveSkill();
  bed.player().ActiveSkill();
  // Throws and skills wait in these statics until the win, which moves them into the daily records
  // and sets them back to zero. Left standing, they would be added again by the next win.
  EXPECT_EQ(DailyMissionContext::numberGrenade, 1);
  EXPECT_EQ(DailyMissionContext::numberSkill, 2);

  Win(bed, 5);
  EXPECT_EQ(Daily(DailyMissionContext::DAILY_MISSION_EXTERMINATE).progress[0], 2);
  EXPECT_EQ(Daily(DailyMissionContext::DAILY_MISSION_CLEARRANCE).progress[0], 1);
  EXPECT_EQ(Daily(DailyMissionContext::DAILY_MISSION_CLEARRANCE).progress[1], 0) << "a Normal clear only";
  for (int row = 0; row < 3; ++row)
    EXPECT_TRUE(Daily(DailyMissionContext::DAILY_MISSION_EDURANCE).RowComplete(row))
        << "95 % left, row " << row;
  EXPECT_EQ(Daily(DailyMissionContext::DAILY_MISSION_GRENADE).progress[0], 1);
  EXPECT_EQ(Daily(DailyMissionContext::DAILY_MISSION_SKILL).progress[0], 2);
  EXPECT_EQ(DailyMissionContext::numberGrenade, 0) << "counted once";
  EXPECT_EQ(DailyMissionContext::numberSkill, 0);

  // Level 3 in Normal, ranked SS (no damage worth a step, a few seconds).
  EXPECT_EQ(bed.hud->dialogVictory->rank, game::DialogVictory::Rank::SS);
  for (int line : {4, 7, 10}) {
    EXPECT_EQ(Line(line).numberFinish, 1) << "line " << line;
    EXPECT_EQ(Line(line).achievenmentID[0], 3) << "the finished step comes first, line " << line;
  }
  EXPECT_EQ(Line(5).numberFinish, 0) << "nothing on the Hard lines";
  EXPECT_EQ(bed.store().GetInt("stringNumberTotalFinish"), 3);
  EXPECT_EQ(bed.store().GetInt("stringNumberClearChapterNormal"), 1);
  EXPECT_EQ(bed.store().GetInt("stDailyMissionSuccess"), 0) << "level 3 opens nothing";
  // What was counted is in the save files, as the next scene reads it.
  std::string error;
  auto saved = game::DataDailyMission::FromJson(bed.store().LoadFile("clearrance.txt").value_or(""), error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->progress[0], 1);
}

TEST(MissionsInPlayTest, EnduranceFinishesTheRowsOfTheHealthLeft) {
  struct Case {
    float lost;
    std::array<bool, 3> rows;
  };
  // The first row is finished with 90 % left (10 lost) but not with 89, and the last one with 40 %
  // left but not with 35. A win that meets a stricter row also finishes the easier ones after it,
  // which is why the flags fill up from the right.
  const Case cases[] = {{5, {true, true, true}},    {10, {true, true, true}},   {11, {false, true, true}},
                        {55, {false, false, true}}, {60, {false, false, true}}, {65, {false, false, false}}};
  for (const Case& c : cases) {
    // A new bed for each case, so rows finished by a healthier win cannot carry over into the next
    // one.
    HudTestBed bed(2, 1);
    Win(bed, c.lost);
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(Daily(DailyMissionContext::DAILY_MISSION_EDURANCE).RowComplete(row), c.rows[row])
          << c.lost << " % lost, row " << row;
  }
}

TEST(MissionsInPlayTest, TheThirdClearOfAModeFinishesItsClearanceRow) {
  struct Case {
    std::vector<int> modes;
    int row;
    bool done;
  };
  // The row is the mode minus one, and a row needs three clears of its own mode. In the second
  // case mode 2 has only two clears, and the Normal one does not fill the gap.
  const Case cases[] = {{{2, 2, 2}, 1, true}, {{2, 2, 1}, 1, false}, {{1, 1, 1}, 0, true}};
  for (const Case& c : cases) {
    // One level after the other on the same day: each bed starts from the
    // day and the clearance record the one before left.
    std::optional<std::string> record;
    std::string day;
    for (int mode : c.modes) {
      // The callback fills the store for the new bed. The first level of a case has no record yet
      // and starts from an empty store.
      HudTestBed bed(2, mode, 0, 0, [&](engine::Store& s) {
        if (!record) return;
        s.SaveFile("clearrance.txt", *record);
        // The record only holds while its day is open, so the flag and the day stamp travel with
        // it; a start that took the day for a new one would reset the clears counted so far.
        s.SetInt("stOpenMission", 1);
        s.SetString("stringDayEndDM", day);
      });
      Win(bed, 0);
      // Read while the bed is still alive, since its store goes away at the end of this pass.
      record = bed.store().LoadFile("clearrance.txt");
      day = bed.store().GetString("stringDayEndDM");
    }
    std::string error;
    // The record is set here because each case plays at least one level.
    auto d = game::DataDailyMission::FromJson(*record, error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->RowComplete(c.row), c.done) << "row " << c.row;
  }
}

TEST(MissionsInPlayTest, TheFirstWinAboveLevelFourOpensTheMissionsFromTheirDefaults) {
  // Level 5 is the first whose win opens the missions; the win on level 3 in the test above leaves
  // the same flag at 0.
  HudTestBed bed(5, 1);
  // This kill gives the reset something to remove: without the return to the authored start, the
  // win would leave Exterminate at 1 instead of 0.
  KillEnemies(bed, 1);
  Win(bed, 0);
  EXPECT_EQ(bed.store().GetInt("stDailyMissionSuccess"), 1);
  EXPECT_TRUE(DailyMissionManager::IsUnlocked());
  EXPECT_EQ(Daily(DailyMissionContext::DAILY_MISSION_EXTERMINATE).progress[0], 0)
      << "the missions open from their authored start";
  EXPECT_EQ(Line(4).numberFinish, 1) << "the achievements are not reset";
}

}  // namespace
