#pragma once
/// \file LocalClock.h
/// The device's clock, injectable for tests and deterministic runs. It keeps
/// the instant as 100-nanosecond ticks since 0001-01-01 00:00:00 UTC (the
/// proleptic Gregorian calendar) and shows it as the local date and time of
/// the machine's time zone (the C library's, so the TZ variable and its
/// daylight-saving rules apply). Instants are what to store and subtract: they
/// do not jump when the zone or daylight saving changes; the local date and
/// time are for what a player reads (calendar days, clock faces).

#include <cstdint>
#include <string>

namespace engine {

/// A calendar date and time (local or UTC, as the caller says).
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
  /// The current local date and time.
  DateTime Now() const;
  /// The current instant: ticks since 0001-01-01 00:00:00 UTC.
  std::int64_t NowUtcTicks() const;
  Mode mode() const { return mode_; }

  /// The local date and time of the instant `utcTicks` in the machine's zone.
  static DateTime ToLocal(std::int64_t utcTicks);
  /// The instant at which the machine's zone shows `local`. A time skipped by
  /// a daylight-saving change counts from before the change (02:30 on the
  /// night clocks go from 2 to 3 is 03:30); a time shown twice is the later.
  static std::int64_t ToUtc(const DateTime& local);

  /// Stops following the machine and reads the local time `at` from now on
  /// (Fixed mode), or moves on from `at` with every tick (`ticking`).
  void Set(const DateTime& at, bool ticking = false);
  /// The same from an instant.
  void SetUtc(std::int64_t utcTicks, bool ticking = false);
  /// Moves a set clock on by `seconds` (any sign).
  void Advance(double seconds);
  /// Follows the machine's clock again.
  void UseSystem() { mode_ = Mode::System; }
  /// Called by the runtime once per tick with the real seconds of the tick. A
  /// ticking clock moves on by exactly that time, summed without rounding loss.
  void OnTick(double realSeconds);

 private:
  Mode mode_ = Mode::System;
  std::int64_t utcTicks_ = 0;
  static constexpr std::int64_t kCarryParts = 7200;  ///< parts of a clock tick OnTick counts in
  std::int64_t carryParts_ = 0;                      ///< parts of a tick left over by the last OnTick
};

}  // namespace engine
