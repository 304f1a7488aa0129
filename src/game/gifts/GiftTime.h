#pragma once
// The clock rules the reward features share: instants read from and written
// to the progress store, the time the player has been away from the home
// screen, and the whole days between two instants.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class LocalClock;
}

namespace game {

class GiftTime {
 public:
  /// The instant stored under `key`, or nothing when it is absent or is no
  /// stored date-time (then one line is logged by the caller's choice).
  static std::optional<std::int64_t> Read(const char* key);
  /// Writes the clock's current instant under `key`.
  static void WriteNow(const engine::LocalClock& clock, const char* key);
  /// The instant under `key`; written with now (and now returned) when the
  /// key is absent or unreadable.
  static std::int64_t ReadOrWriteNow(const engine::LocalClock& clock, const char* key);

  /// Seconds since the player last left: on the first start after a launch
  /// (`firstStartAfterLaunch`, cleared here) since the game was last left
  /// ("SaveTime"), later since the home screen was last left
  /// ("LastTimeInSceneHome", written with now when empty). A clock that was
  /// set back gives a negative span; it counts as no time away, so that a
  /// saved count-down resumes where it stood instead of growing.
  static double SecondsAway(const engine::LocalClock& clock, bool& firstStartAfterLaunch);

  /// Seconds from `from` to `to` (instants).
  static double Seconds(std::int64_t from, std::int64_t to);
  /// Whole days from `from` to `to`, truncated towards zero.
  static std::int64_t WholeDays(std::int64_t from, std::int64_t to);
};

}  // namespace game
