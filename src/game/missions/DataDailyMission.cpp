/*
 * Converts a daily-mission kind to and from JSON text and checks its rows. A row is spread over
 * five parallel lists that share one index, and numberQuest gives their common length. FromJson
 * ends with Fault, so a record it returns can be indexed with any row that HasRow accepts.
 */
#include "game/missions/DataDailyMission.h"

#include <nlohmann/json.hpp>

#include "game/missions/RecordJson.h"
#include "game/missions/RecordWriter.h"

namespace game {

std::string DataDailyMission::ToJson() const {
  std::string out;
  WriteJson(out);
  return out;
}

// The names written here are the ones FromJson looks up; renaming one side alone makes saved
// records unreadable.
void DataDailyMission::WriteJson(std::string& out) const {
  RecordWriter w(out);
  w.Int("idDailyMission", idDailyMission);
  w.Int("numberQuest", numberQuest);
  w.Text("titleDailyMission", titleDailyMission);
  w.Texts("description", description);
  w.Ints("progress", progress);
  w.Ints("progressed", progressed);
  w.Ints("rewardCoin", rewardCoin);
  w.Ints("rewardGem", rewardGem);
  w.Int("numberDailyMission", numberDailyMission);
  w.End();
}

std::optional<DataDailyMission> DataDailyMission::FromJson(const std::string& text, std::string& error) {
  // Parsing without exceptions reports bad text as a discarded value, tested on the next line.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  DataDailyMission d;
  using namespace recordjson;
  if (!ReadInt(j, "idDailyMission", d.idDailyMission, error) ||
      !ReadInt(j, "numberQuest", d.numberQuest, error) ||
      !ReadTexts(j, "description", d.description, error) || !ReadInts(j, "progress", d.progress, error) ||
      !ReadInts(j, "progressed", d.progressed, error) || !ReadInts(j, "rewardCoin", d.rewardCoin, error) ||
      !ReadInts(j, "rewardGem", d.rewardGem, error) ||
      !ReadInt(j, "numberDailyMission", d.numberDailyMission, error))
    return std::nullopt;
  // The title is looked up directly and must be a JSON string; a number or null in its place is
  // refused. Members are found by name, so reading it last does not matter.
  auto t = j.find("titleDailyMission");
  if (t == j.end() || !t->is_string()) {
    error = "member \"titleDailyMission\" is missing or not a text";
    return std::nullopt;
  }
  d.titleDailyMission = t->get<std::string>();
  // On success this leaves `error` empty.
  if (error = d.Fault(); !error.empty()) return std::nullopt;
  return d;
}

std::string DataDailyMission::Fault() const {
  // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge size.
  const std::size_t n = numberQuest < 0 ? 0 : static_cast<std::size_t>(numberQuest);
  if (numberQuest < 1) return "numberQuest must be at least 1";
  if (description.size() != n || progress.size() != n || progressed.size() != n || rewardCoin.size() != n ||
      rewardGem.size() != n)
    return "every row list must hold numberQuest (" + std::to_string(numberQuest) + ") entries";
  for (std::size_t i = 0; i < n; ++i) {
    if (progressed[i] < 1) return "row " + std::to_string(i) + " has a target below 1";
    // Progress above the target is accepted: 12 of 10 is valid, and RowComplete treats it as
    // complete.
    if (progress[i] < 0 || rewardCoin[i] < 0 || rewardGem[i] < 0)
      return "row " + std::to_string(i) + " has a negative progress or reward";
  }
  return {};
}

}  // namespace game
