#pragma once
// One daily-mission kind as it is authored and saved: a title and one row per
// difficulty tier, each row with its text, progress, target and rewards.
// Saved whole under its save-file identifier as a JSON object with these
// members, in this order.

#include <optional>
#include <string>
#include <vector>

namespace game {

struct DataDailyMission {
  int idDailyMission = 0;
  int numberQuest = 0;
  std::string titleDailyMission;
  std::vector<std::string> description;
  std::vector<int> progress;
  std::vector<int> progressed;
  std::vector<int> rewardCoin;
  std::vector<int> rewardGem;
  /// The mission kind (DailyMissionContext); it chooses the save identifiers.
  int numberDailyMission = 0;

  /// The record as JSON text.
  std::string ToJson() const;
  /// The same into `out`, whose storage is reused (RecordWriter).
  void WriteJson(std::string& out) const;
  /// The record in `text`, or nothing with `error` saying why (not JSON, a
  /// member missing or of the wrong kind, rows that do not add up).
  static std::optional<DataDailyMission> FromJson(const std::string& text, std::string& error);
  /// "" when the rows agree with `numberQuest` and every target is at least 1,
  /// every reward and progress at least 0; else what is wrong.
  std::string Fault() const;
  /// True for a row of this record.
  bool HasRow(int row) const { return row >= 0 && row < numberQuest; }
  /// The row's progress reached its target.
  bool RowComplete(int row) const { return HasRow(row) && progress[row] >= progressed[row]; }
};

}  // namespace game
