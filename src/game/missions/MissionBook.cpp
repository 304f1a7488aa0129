/*
 * Creates the mission and achievement managers in a scene and fills them from the run's catalogue.
 * Each record becomes a component on its own child object, which is then registered with its
 * manager: missions in a list, achievement lines in named fields. If the catalogue is empty both
 * loops do nothing, and the managers are still returned, without records.
 */
#include "game/missions/MissionBook.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/missions/Achievement.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/DailyMission.h"
#include "game/missions/DailyMissionManager.h"
#include "game/missions/MissionCatalog.h"

namespace game {

MissionBook::Managers MissionBook::Build(engine::Scene& scene) {
  const MissionCatalog& catalog = MissionCatalog::Of(scene.runtime());
  engine::Object& root = scene.CreateObject("MissionBook");
  Managers m;

  engine::Object& daily = scene.CreateObject("DailyMissionManager", &root);
  m.dailyMissions = &daily.AddComponent<DailyMissionManager>();
  // The catalogue is indexed by kind, so the list is filled in kind order, 0 to 7.
  for (const DataDailyMission& record : catalog.dailyMissions) {
    engine::Object& o =
        scene.CreateObject("DailyMission" + std::to_string(record.numberDailyMission), &daily);
    DailyMission& mission = o.AddComponent<DailyMission>();
    // Both members start from the same record; `data` is the one the panel rows read.
    mission.authored = record;
    mission.data = record;
    m.dailyMissions->listDailyMission.push_back(&mission);
  }
  // Taken after the loop so that it equals the number of missions added, or 0 for an empty
  // catalogue.
  m.dailyMissions->totalDailyMission = static_cast<int>(m.dailyMissions->listDailyMission.size());

  engine::Object& achievements = scene.CreateObject("AchievementManager", &root);
  m.achievements = &achievements.AddComponent<AchievementManager>();
  // A table of pointers to members maps a line number to the manager's field. Its order is the
  // numbering of the lines: three difficulties for each of kills, chapter clears, rank A and rank
  // SS. Reordering entries would attach records to the wrong fields.
  Achievement* AchievementManager::*const fields[MissionCatalog::kAchievementLines] = {
      &AchievementManager::achievementKillEnemyNormal,  &AchievementManager::achievementKillEnemyHard,
      &AchievementManager::achievementKillEnemyHell,    &AchievementManager::achievementClearChapterNormal,
      &AchievementManager::achievementClearChapterHard, &AchievementManager::achievementClearChapterHell,
      &AchievementManager::achievementRankANormal,      &AchievementManager::achievementRankAHard,
      &AchievementManager::achievementRankAHell,        &AchievementManager::achievementRankSSNormal,
      &AchievementManager::achievementRankSSHard,       &AchievementManager::achievementRankSSHell};
  for (const DataAchivement& record : catalog.achievements) {
    engine::Object& o = scene.CreateObject("Achievement" + std::to_string(record.numberAchie), &achievements);
    Achievement& line = o.AddComponent<Achievement>();
    line.authored = record;
    line.data = record;
    m.achievements->*fields[record.numberAchie - 1] = &line;
  }
  return m;
}

}  // namespace game
