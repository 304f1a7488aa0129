/*
 * Turns stored date-times into tick counts and pairs of tick counts into spans. Reads and writes
 * go through the one CacheGame store, and SecondsAway builds on Read, WriteNow and Seconds.
 */
#include "game/gifts/GiftTime.h"

#include "engine/device/LocalClock.h"
#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/StoredDateTime.h"

namespace game {

std::optional<std::int64_t> GiftTime::Read(const char* key) {
  const engine::Store& store = CacheGame::store();
  if (!store.HasKey(key)) return std::nullopt;
  return StoredDateTime::Decode(store.GetString(key));
}

void GiftTime::WriteNow(const engine::LocalClock& clock, const char* key) {
  CacheGame::store().SetString(key, StoredDateTime::Now(clock));
}

std::int64_t GiftTime::ReadOrWriteNow(const engine::LocalClock& clock, const char* key) {
  if (std::optional<std::int64_t> stored = Read(key)) return *stored;
  WriteNow(clock, key);
  return clock.NowUtcTicks();
}

double GiftTime::SecondsAway(const engine::LocalClock& clock, bool& firstStartAfterLaunch) {
  const std::int64_t now = clock.NowUtcTicks();
  std::optional<std::int64_t> left;
  // The flag belongs to the caller and is cleared on the first call, so later calls take the other
  // branch, where a missing or unreadable instant is set to now and counts as no time away.
  if (firstStartAfterLaunch) {
    firstStartAfterLaunch = false;
    left = StoredDateTime::Decode(CacheGame::GetTimeQuitGame());
  } else {
    left = Read(ProgressKeys::LastTimeInSceneHome);
    if (!left) WriteNow(clock, ProgressKeys::LastTimeInSceneHome);
  }
  // Left 90 s ago gives 90; a clock now 60 s behind gives -60, returned as 0.
  const double away = left ? Seconds(*left, now) : 0.0;
  return away > 0 ? away : 0.0;
}

double GiftTime::Seconds(std::int64_t from, std::int64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(engine::DateTime::kTicksPerSecond);
}

std::int64_t GiftTime::WholeDays(std::int64_t from, std::int64_t to) {
  // 47 hours give 1: full spans of 24 hours are counted, not changes of calendar date.
  return (to - from) / engine::DateTime::kTicksPerDay;
}

}  // namespace game
