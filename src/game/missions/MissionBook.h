#pragma once
// Puts the daily missions and the achievements into a scene: the
// DailyMissionManager with its eight mission objects and the
// AchievementManager with its twelve line objects, their records taken from
// the run's catalogue. Every scene that counts (the home screen and each
// level) builds one.

namespace engine {
class Scene;
}

namespace game {

class AchievementManager;
class DailyMissionManager;

class MissionBook {
 public:
  struct Managers {
    DailyMissionManager* dailyMissions = nullptr;
    AchievementManager* achievements = nullptr;
  };
  /// Builds both managers under one object "MissionBook" (without records
  /// when the catalogue could not be read, so that nothing is counted).
  static Managers Build(engine::Scene& scene);
};

}  // namespace game
