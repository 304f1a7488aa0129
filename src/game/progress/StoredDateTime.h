#pragma once
// The one encoding of a point in time in the progress store: a signed 64-bit
// integer in decimal text counting 100-nanosecond ticks since 0001-01-01
// 00:00 UTC, with the top bit set to mark it as a time shown in local time
// (so the text is negative). Being an instant, a stored time means the same
// after the device's zone or daylight saving changes; the local date and time
// come from the clock's zone when the value is read (LocalClock::ToLocal).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class LocalClock;
class Log;
class Store;
}  // namespace engine

namespace game {

class StoredDateTime {
 public:
  /// The top bit: the value is a time shown in local time.
  static constexpr std::uint64_t kLocalKind = 0x8000000000000000ull;
  /// The two top bits hold the kind; the rest are the ticks.
  static constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;

  /// The text of the instant `utcTicks` (ticks since 0001-01-01 00:00 UTC).
  static std::string Encode(std::int64_t utcTicks);
  /// The text of the clock's current instant.
  static std::string Now(const engine::LocalClock& clock);
  /// The instant (UTC ticks) in `text`, or nothing when it is not a whole
  /// decimal number or names no time within the years 1 to 9999. Accepts
  /// values with or without the kind bits.
  static std::optional<std::int64_t> Decode(std::string_view text);

  /// Stores written before times were kept as instants hold the local wall
  /// clock's ticks under the same kind bit. Once per store (the mark
  /// "DateTimesInUtc" tells it was done), every stored date-time key is read
  /// as the local wall-clock time it was written as, in the machine's zone now,
  /// and written back as its instant. A value that is not a time is left as
  /// it is. Returns how many values were rewritten.
  static int UpgradeWallClockValues(engine::Store& store, engine::Log& log);
};

}  // namespace game
