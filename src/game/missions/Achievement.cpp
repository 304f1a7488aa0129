/*
 * Moves one achievement line between memory and its two save files, falling back from the current
 * record to the defaults snapshot and then to the authored record. The number in the authored
 * record picks the files, so it has to be set before anything is loaded or saved.
 */
#include "game/missions/Achievement.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/missions/AchievementContext.h"
#include "game/missions/SavedRecord.h"
#include "game/progress/CacheGame.h"

namespace game {

// Leaves `out` untouched on failure, so the caller can try its next source; a record carrying
// another line's number counts as a failure.
bool Achievement::Load(const char* id, DataAchivement& out) {
  std::optional<DataAchivement> record = LoadSavedRecord<DataAchivement>(
      log(), id, "line", [this](const DataAchivement& r) { return r.numberAchie == line(); });
  if (record) out = std::move(*record);
  return record.has_value();
}

void Achievement::LoadAchievement() {
  if (!Load(AchievementContext::CurrentFile(line()), data)) LoadAchievementDefaulf();
}

void Achievement::SaveAchievementFuntion() {
  // Saved at every kill: the text goes through a kept buffer.
  if (const char* id = AchievementContext::CurrentFile(line())) {
    data.WriteJson(saved_);
    CacheGame::store().SaveFile(id, saved_);
  }
}

void Achievement::LoadAchievementDefaulf() {
  if (!Load(AchievementContext::DefaultsFile(line()), data)) data = authored;
}

void Achievement::SaveAchievementDefaulf() {
  if (const char* id = AchievementContext::DefaultsFile(line()))
    CacheGame::store().SaveFile(id, authored.ToJson());
}

void Achievement::ResetData() {
  data = authored;
  SaveAchievementDefaulf();
  SaveAchievementFuntion();
}

}  // namespace game
