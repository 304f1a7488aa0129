/*
 * Keeps one mission's record in step with its two save files. Reading falls back from the current
 * progress to the defaults snapshot and then to the authored record, so `data` gets a usable value
 * even when both files fail.
 */
#include "game/missions/DailyMission.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/missions/DailyMissionContext.h"
#include "game/missions/SavedRecord.h"
#include "game/progress/CacheGame.h"

namespace game {

bool DailyMission::Load(const char* id, DataDailyMission& out) {
  // The check on the kind rejects a record that belongs to another mission; on failure `out` stays
  // as it was.
  std::optional<DataDailyMission> record = LoadSavedRecord<DataDailyMission>(
      log(), id, "mission", [this](const DataDailyMission& r) { return r.numberDailyMission == kind(); });
  if (record) out = std::move(*record);
  return record.has_value();
}

void DailyMission::LoadDataDailyDefault() {
  if (!Load(DailyMissionContext::DefaultsFile(kind()), data)) data = authored;
}

void DailyMission::SaveDailyMission() {
  if (const char* id = DailyMissionContext::CurrentFile(kind()))
    CacheGame::store().SaveFile(id, data.ToJson());
}

void DailyMission::SaveAchievementDefaulf() {
  if (const char* id = DailyMissionContext::DefaultsFile(kind()))
    CacheGame::store().SaveFile(id, authored.ToJson());
}

void DailyMission::LoadDMDataNew() {
  if (!Load(DailyMissionContext::CurrentFile(kind()), data)) LoadDataDailyDefault();
}

void DailyMission::ResetData() {
  LoadDataDailyDefault();
  SaveDailyMission();
}

}  // namespace game
