#pragma once
/// \file LocalClock.h
/// The local date and time as the device shows it, injectable for tests and
/// deterministic runs. Times are counted in 100-nanosecond ticks since
/// 0001-01-01 00:00:00 local time (the proleptic Gregorian calendar).

#include <cstdint>
#include <string>

namespace engine {

/// A local calendar date and time.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  /// 100-ns ticks since 0001-01-01 00:00:00.
  std::int64_t Ticks() const;
  static DateTime FromTicks(std::int64_t ticks);
  /// 0 Sunday .. 6 Saturday.
  int DayOfWeek() const;
  /// Days in `month` of `year`.
  static int DaysInMonth(int year, int month);
  /// "YYYY-MM-DD hh:mm:ss".
  std::string ToString() const;
  /// True for a date that exists (month 1..12, day within the month, ...).
  bool Valid() const;
  bool operator==(const DateTime&) const = default;
};

class LocalClock {
 public:
  enum class Mode {
    System,  ///< the machine's local time
    Fixed,   ///< a set time, changed only by Set/Advance
    Ticking  ///< a set time that moves on with the runtime's real-time ticks
  };

  LocalClock() = default;
  /// The current local time.
  DateTime Now() const;
  std::int64_t NowTicks() const;
  Mode mode() const { return mode_; }

  /// Stops following the machine and reads `at` from now on (Fixed mode), or
  /// moves on from `at` with every tick (`ticking`).
  void Set(const DateTime& at, bool ticking = false);
  /// Moves a set clock on by `seconds` (any sign).
  void Advance(double seconds);
  /// Follows the machine's clock again.
  void UseSystem() { mode_ = Mode::System; }
  /// Called by the runtime once per tick with the real seconds of the tick.
  void OnTick(double realSeconds);

 private:
  Mode mode_ = Mode::System;
  std::int64_t ticks_ = 0;
};

}  // namespace engine
