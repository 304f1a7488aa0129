#pragma once
// Puts the process in another time zone (a POSIX TZ rule, so no zone files
// are needed) for the life of the object, and back again after it.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testing_support {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    Use(rule);
  }
  ~ScopedTimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  /// Moves to the zone `rule` (for example "UTC0", "CST-8" for UTC+8, or
  /// "CET-1CEST,M3.5.0,M10.5.0/3" for central Europe with daylight saving).
  void Use(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace testing_support
