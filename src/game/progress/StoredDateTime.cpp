#include "game/progress/StoredDateTime.h"

#include <charconv>

namespace game {

std::int64_t StoredDateTime::ToBinary(const engine::DateTime& local) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(local.Ticks()) | kLocalKind);
}

std::string StoredDateTime::Encode(const engine::DateTime& local) { return std::to_string(ToBinary(local)); }

std::optional<engine::DateTime> StoredDateTime::Decode(std::string_view text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTicksMask);
  // Dates beyond 9999-12-31 are not dates of this calendar.
  constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;
  if (ticks > kMaxTicks) return std::nullopt;
  engine::DateTime at = engine::DateTime::FromTicks(ticks);
  if (!at.Valid()) return std::nullopt;
  return at;
}

}  // namespace game
