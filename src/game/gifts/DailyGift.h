#pragma once
// The daily gift's shared state and its store keys: the day of the seven-day
// cycle that is (or was last) on offer and whether the cycle ever started.

namespace game {

class DailyGift {
 public:
  /// The day of the cycle on offer or last offered, 1 to 7 (0 before the first start).
  static inline int numberDayReceived = 0;
  /// 1 once the cycle has started.
  static inline int stReceived = 0;

  static constexpr const char* stringNumberDayReceived = "stringDayReceived";
  /// Stored date-time of the last collection ("0", the zero date-time, before any).
  static constexpr const char* stringDayEnd = "stringDayEnd";
  static constexpr const char* stringStReceived = "stringStReceived";
  /// Days in the cycle.
  static constexpr int kDays = 7;
};

}  // namespace game
