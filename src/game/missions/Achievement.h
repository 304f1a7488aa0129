#pragma once
// One achievement line on the scene: its record (`data`), the authored record
// it starts from, and its two save files: the current record and the
// snapshot of the authored defaults. Twelve of them are held by the
// AchievementManager.

#include <string>

#include "engine/core/Component.h"
#include "game/missions/DataAchivement.h"

namespace game {

class Achievement : public engine::Component {
 public:
  DataAchivement data;
  /// The record as authored (the catalogue's), set when the object is built.
  DataAchivement authored;

  /// `data` := the current record (the defaults when it is missing or broken).
  void LoadAchievement();
  /// Saves `data` as the current record.
  void SaveAchievementFuntion();
  /// `data` := the defaults snapshot (the authored record when it is missing or broken).
  void LoadAchievementDefaulf();
  /// Saves the authored record as the defaults snapshot.
  void SaveAchievementDefaulf();
  /// Back to the defaults, saved.
  void ResetData();

  int line() const { return authored.numberAchie; }

 private:
  bool Load(const char* id, DataAchivement& out);
  std::string saved_;  ///< the text of the last save, its storage reused
};

}  // namespace game
