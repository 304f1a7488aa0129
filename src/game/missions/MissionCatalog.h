#pragma once
// The authored missions and achievements: the eight daily-mission kinds and
// the twelve achievement lines with their texts, targets and rewards, read
// from the data files "Data/Missions/DailyMissions" and
// "Data/Missions/Achievements". They are what a fresh player starts from and
// what a new day puts the daily missions back to. Read once per run and kept
// as a runtime service; the launch checks them so a broken file stops it
// with one line.

#include <string>
#include <vector>

#include "game/missions/DataAchivement.h"
#include "game/missions/DataDailyMission.h"

namespace engine {
class Resources;
class Runtime;
}  // namespace engine

namespace game {

class MissionCatalog {
 public:
  static constexpr const char* kDailyMissionsPath = "Data/Missions/DailyMissions";
  static constexpr const char* kAchievementsPath = "Data/Missions/Achievements";
  static constexpr int kAchievementLines = 12;

  /// Index = mission kind 0..7.
  std::vector<DataDailyMission> dailyMissions;
  /// Index = line number - 1 (0..11).
  std::vector<DataAchivement> achievements;

  /// Reads both files into `out`: "" when good, else one line naming the
  /// file and the fault.
  static std::string Read(const engine::Resources& resources, MissionCatalog& out);
  /// The run's catalogue, read at the first call. Without a resource folder
  /// or with a broken file it is empty and the fault is logged once.
  static const MissionCatalog& Of(engine::Runtime& runtime);
  /// The fault of the run's catalogue ("" when it was read whole).
  static std::string FaultOf(engine::Runtime& runtime);

 private:
  std::string fault_;
};

}  // namespace game
