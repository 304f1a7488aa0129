/*
 * Converts UTC ticks to the store's decimal text and back, and moves older wall-clock values to
 * that form. Encode sets the kind bit and Decode strips it, so a valid time survives the round
 * trip. The upgrade passes each stored text through Decode, the zone conversion and Encode.
 */
#include "game/progress/StoredDateTime.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/device/LocalClock.h"
#include "engine/store/Store.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {
// The last tick of 9999-12-31: later values are not times of this calendar.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;
}  // namespace

std::string StoredDateTime::Encode(std::int64_t utcTicks) {
  return std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | kLocalKind));
}

std::string StoredDateTime::Now(const engine::LocalClock& clock) { return Encode(clock.NowUtcTicks()); }

std::optional<std::int64_t> StoredDateTime::Decode(std::string_view text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // With both top bits cleared the result cannot be negative, so only the upper limit is left to
  // test.
  auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTicksMask);
  if (ticks > kMaxTicks) return std::nullopt;
  return ticks;
}

int StoredDateTime::UpgradeWallClockValues(engine::Store& store, engine::Log& log) {
  if (store.GetInt(ProgressKeys::DateTimesInUtc) == 1) return 0;
  int rewritten = 0;
  for (const char* key : ProgressKeys::kStoredDateTimes) {
    if (!store.HasKey(key)) continue;
    std::optional<std::int64_t> wall = Decode(store.GetString(key));
    if (!wall) continue;
    store.SetString(key, Encode(engine::LocalClock::ToUtc(engine::DateTime::FromTicks(*wall))));
    ++rewritten;
  }
  // Set even when nothing was rewritten; without the mark, the next call would shift the new
  // instants by the zone offset again.
  store.SetInt(ProgressKeys::DateTimesInUtc, 1);
  if (rewritten > 0)
    log.Info("Progress: " + std::to_string(rewritten) + " stored times rewritten from local wall-clock time");
  return rewritten;
}

}  // namespace game
