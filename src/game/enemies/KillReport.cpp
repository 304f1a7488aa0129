/*
 * Turns the current mode number into a choice among three kill counters on the achievement manager
 * and passes boss deaths to the mission manager; each report looks up its manager afresh and is
 * dropped when that is null.
 */
#include "game/enemies/KillReport.h"

#include "game/missions/AchievementManager.h"
#include "game/missions/DailyMissionManager.h"
#include "game/progress/GameContext.h"

namespace game {

int KillReport::Line() {
  int mode = GameContext::numHard;
  return mode >= 1 && mode <= 3 ? mode : 0;
}

void KillReport::AddKill() {
  AchievementManager* book = AchievementManager::current;
  if (!book) return;
  switch (Line()) {
    case 1:
      return book->AddKillEnemyNormal();
    case 2:
      return book->AddKillEnemyHard();
    case 3:
      return book->AddKillEnemyHell();
    default:
      return;
  }
}

void KillReport::BossKilled() {
  if (DailyMissionManager::current) DailyMissionManager::current->SetKillBossMission();
}

}  // namespace game
