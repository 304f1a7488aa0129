/*
 * Loads the authored missions and achievements from two JSON files and keeps them as one runtime
 * service. ReadList splits a file into the JSON text of its elements, and each element goes
 * through the same FromJson that checks saved records. The readers then place records by their own
 * number, not by file order, and insist that every number occurs once. The result is whole or
 * empty: a fault in either file clears both lists.
 */
#include "game/missions/MissionCatalog.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/missions/DailyMissionContext.h"

namespace game {

namespace {

// The list member `list` of the file at `path`, or "" with `error` set.
bool ReadList(const engine::Resources& resources, const char* path, const char* list,
              std::vector<std::string>& elements, std::string& error) {
  engine::TextAsset asset = resources.LoadText(path);
  if (!asset.error.empty()) {
    error = "mission data file " + asset.file + ": " + asset.error;
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(asset.text, nullptr, false);
  // Text that failed to parse is not an object, so `it` becomes the end iterator. The tests below
  // rule that out before `it` is dereferenced.
  auto it = j.is_object() ? j.find(list) : j.end();
  if (j.is_discarded() || !j.is_object() || it == j.end() || !it->is_array()) {
    error = "mission data file " + asset.file + ": expected an object with the list \"" + list + "\"";
    return false;
  }
  // Elements are turned back into text because FromJson takes a string.
  for (const nlohmann::json& element : *it) elements.push_back(element.dump());
  return true;
}

std::string ReadDailyMissions(const engine::Resources& resources, MissionCatalog& out) {
  std::vector<std::string> elements;
  std::string error;
  const char* path = MissionCatalog::kDailyMissionsPath;
  if (!ReadList(resources, path, "dailyMissions", elements, error)) return error;
  // Sized in advance so that records can be stored by kind in whatever order the file lists them.
  out.dailyMissions.assign(DailyMissionContext::kKinds, {});
  std::vector<bool> seen(out.dailyMissions.size(), false);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    auto record = DataDailyMission::FromJson(elements[i], error);
    // The message counts elements from 0 in file order, which need not be the mission's kind.
    const std::string where = std::string(path) + ": mission " + std::to_string(i) + ": ";
    if (!record) return where + error;
    const int kind = record->numberDailyMission;
    // DataDailyMission::Fault does not limit the kind, so its range is tested here, before it is
    // used as an index. A second mission of kind 3 fails on seen[3].
    if (kind < 0 || kind >= static_cast<int>(seen.size()) || seen[kind])
      return where + "numberDailyMission must name each kind 0 to 7 once";
    seen[kind] = true;
    out.dailyMissions[kind] = std::move(*record);
  }
  // Repeats and out-of-range kinds were refused in the loop, so a matching count proves that no
  // kind is missing. Seven valid missions pass the loop and fail here.
  if (elements.size() != seen.size()) return std::string(path) + ": expected 8 missions, one per kind";
  return {};
}

std::string ReadAchievements(const engine::Resources& resources, MissionCatalog& out) {
  std::vector<std::string> elements;
  std::string error;
  const char* path = MissionCatalog::kAchievementsPath;
  if (!ReadList(resources, path, "achievements", elements, error)) return error;
  out.achievements.assign(MissionCatalog::kAchievementLines, {});
  std::vector<bool> seen(MissionCatalog::kAchievementLines, false);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    auto record = DataAchivement::FromJson(elements[i], error);
    const std::string where = std::string(path) + ": line " + std::to_string(i) + ": ";
    if (!record) return where + error;
    const int line = record->numberAchie;
    // No range test is needed: FromJson accepts only 1 to 12, so the index lies in 0 to 11.
    if (seen[line - 1]) return where + "numberAchie must name each line 1 to 12 once";
    // A saved line may have finished and claimed steps, so FromJson allows them; the authored
    // starting point may not.
    if (record->numberFinish != 0 || record->numberReceivedView != 0)
      return where + "an authored line starts with nothing finished or claimed";
    seen[line - 1] = true;
    out.achievements[line - 1] = std::move(*record);
  }
  if (elements.size() != seen.size()) return std::string(path) + ": expected 12 lines, one per number";
  return {};
}

}  // namespace

std::string MissionCatalog::Read(const engine::Resources& resources, MissionCatalog& out) {
  // Starts from an empty catalogue so that nothing from an earlier read remains in `out`.
  out = MissionCatalog{};
  std::string fault = ReadDailyMissions(resources, out);
  // The achievements are not read once the missions have failed, so the first fault is the one
  // reported.
  if (fault.empty()) fault = ReadAchievements(resources, out);
  // A failed reader can leave part of its list filled, with default records in the gaps. Clearing
  // both lists keeps those from reaching MissionBook.
  if (!fault.empty()) {
    out.dailyMissions.clear();
    out.achievements.clear();
  }
  return fault;
}

const MissionCatalog& MissionCatalog::Of(engine::Runtime& runtime) {
  // A catalogue with a fault is registered as well, so a later call returns here without reading
  // or logging again.
  if (const MissionCatalog* known = runtime.Service<MissionCatalog>()) return *known;
  auto catalog = std::make_unique<MissionCatalog>();
  if (const engine::Resources* resources = runtime.Service<engine::Resources>())
    catalog->fault_ = Read(*resources, *catalog);
  else
    catalog->fault_ = "mission data: no resource folder";
  if (!catalog->fault_.empty()) runtime.log().Error(catalog->fault_);
  return runtime.SetService(std::move(catalog));
}

std::string MissionCatalog::FaultOf(engine::Runtime& runtime) { return Of(runtime).fault_; }

}  // namespace game
