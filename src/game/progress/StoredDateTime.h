#pragma once
// The one encoding of a point in time in the progress store: the local date and
// time as a signed 64-bit integer in decimal text, counting 100-nanosecond ticks
// since 0001-01-01 00:00, with the top bit set to mark it as local time (so the
// text is negative).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/LocalClock.h"

namespace game {

class StoredDateTime {
 public:
  /// The top bit: the value is a local time.
  static constexpr std::uint64_t kLocalKind = 0x8000000000000000ull;
  /// The two top bits hold the kind; the rest are the ticks.
  static constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;

  static std::int64_t ToBinary(const engine::DateTime& local);
  static std::string Encode(const engine::DateTime& local);
  /// The time in `text`, or nothing when it is not a whole decimal number or
  /// names no valid date. Accepts values with or without the kind bits.
  static std::optional<engine::DateTime> Decode(std::string_view text);
};

}  // namespace game
