#pragma once
// One daily-mission kind on the scene: its record (`data`), the authored
// record it starts each day from, and its two save files: the current
// progress and the snapshot of the authored defaults. Eight of them, one per
// kind, are listed by the DailyMissionManager.

#include <string>

#include "engine/core/Component.h"
#include "game/missions/DataDailyMission.h"

namespace game {

class DailyMission : public engine::Component {
 public:
  DataDailyMission data;
  /// The record as authored (the catalogue's), set when the object is built.
  DataDailyMission authored;

  /// `data` := the defaults snapshot (the authored record when the snapshot
  /// is missing or broken).
  void LoadDataDailyDefault();
  /// Saves `data` as the current progress.
  void SaveDailyMission();
  /// Saves the authored record as the defaults snapshot.
  void SaveAchievementDefaulf();
  /// `data` := the current progress (the defaults when it is missing or broken).
  void LoadDMDataNew();
  /// Progress back to the defaults, saved.
  void ResetData();

  int kind() const { return authored.numberDailyMission; }

 private:
  /// The record saved under `id` when it reads whole and is of this kind.
  bool Load(const char* id, DataDailyMission& out);
};

}  // namespace game
