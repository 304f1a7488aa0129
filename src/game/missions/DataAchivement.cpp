/*
 * Turns an achievement line into JSON text and back, and checks that a line is consistent.
 * FromJson parses, reads the members by name and then runs Fault, so a record it returns has step
 * lists of equal length and counters within range. Other code indexes the lists by step and relies
 * on that.
 */
#include "game/missions/DataAchivement.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "game/missions/RecordJson.h"
#include "game/missions/RecordWriter.h"

namespace game {

std::string DataAchivement::ToJson() const {
  std::string out;
  WriteJson(out);
  return out;
}

// Member names must match those in FromJson, or a saved line cannot be read back.
void DataAchivement::WriteJson(std::string& out) const {
  RecordWriter w(out);
  w.Ints("achievenmentID", achievenmentID);
  w.Int("numberAchievenment", numberAchievenment);
  w.Texts("description", description);
  w.Ints("progress", progress);
  w.Ints("progressed", progressed);
  w.Ints("rewardCoin", rewardCoin);
  w.Ints("rewardGem", rewardGem);
  w.Int("numberReceivedView", numberReceivedView);
  w.Int("numberFinish", numberFinish);
  w.Int("numberAchie", numberAchie);
  w.End();
}

std::optional<DataAchivement> DataAchivement::FromJson(const std::string& text, std::string& error) {
  // With exceptions turned off, bad text gives a discarded value instead of a throw, and the next
  // line tests for it.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  DataAchivement d;
  using namespace recordjson;
  // The chain stops at the first reader that fails, so later members are not read and the
  // half-filled record is dropped.
  if (!ReadInts(j, "achievenmentID", d.achievenmentID, error) ||
      !ReadInt(j, "numberAchievenment", d.numberAchievenment, error) ||
      !ReadTexts(j, "description", d.description, error) || !ReadInts(j, "progress", d.progress, error) ||
      !ReadInts(j, "progressed", d.progressed, error) || !ReadInts(j, "rewardCoin", d.rewardCoin, error) ||
      !ReadInts(j, "rewardGem", d.rewardGem, error) ||
      !ReadInt(j, "numberReceivedView", d.numberReceivedView, error) ||
      !ReadInt(j, "numberFinish", d.numberFinish, error) || !ReadInt(j, "numberAchie", d.numberAchie, error))
    return std::nullopt;
  // The assignment also clears `error` when the record is good.
  if (error = d.Fault(); !error.empty()) return std::nullopt;
  return d;
}

std::string DataAchivement::Fault() const {
  if (numberAchievenment < 1) return "numberAchievenment must be at least 1";
  // The cast comes after the test for values below 1, so a negative count cannot turn into a huge
  // size.
  const auto n = static_cast<std::size_t>(numberAchievenment);
  if (achievenmentID.size() != n || description.size() != n || progress.size() != n ||
      progressed.size() != n || rewardCoin.size() != n || rewardGem.size() != n)
    return "every step list must hold numberAchievenment (" + std::to_string(numberAchievenment) +
           ") entries";
  // The sizes were compared above, so index `i` is valid in each list here.
  for (std::size_t i = 0; i < n; ++i) {
    // The achievement row divides by the target to fill its bar, so 0 must not get through.
    if (progressed[i] < 1) return "step " + std::to_string(i) + " has a target below 1";
    if (progress[i] < 0 || rewardCoin[i] < 0 || rewardGem[i] < 0)
      return "step " + std::to_string(i) + " has a negative progress or reward";
  }
  // The counters nest as claimed <= finished <= steps. With 5 steps and 3 finished, a claimed
  // count of 4 is refused by the second test.
  if (numberFinish < 0 || numberFinish > numberAchievenment) return "numberFinish is outside the steps";
  if (numberReceivedView < 0 || numberReceivedView > numberFinish)
    return "numberReceivedView is outside the finished steps";
  if (numberAchie < 1 || numberAchie > 12) return "numberAchie must be 1 to 12";
  return {};
}

// The indexes are not checked, so both must be existing steps. All six lists move together,
// because a step is spread over them by index; a new per-step list needs a swap here too. The
// finished and claimed counters stay as they are.
void DataAchivement::SwapSteps(int a, int b) {
  if (a == b) return;
  std::swap(achievenmentID[a], achievenmentID[b]);
  std::swap(description[a], description[b]);
  std::swap(progress[a], progress[b]);
  std::swap(progressed[a], progressed[b]);
  std::swap(rewardCoin[a], rewardCoin[b]);
  std::swap(rewardGem[a], rewardGem[b]);
}

}  // namespace game
