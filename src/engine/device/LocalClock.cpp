#include "engine/device/LocalClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
// Days from 0001-01-01 to the civil date (proleptic Gregorian), after H. Hinnant.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t days0001, std::int64_t& y, unsigned& m, unsigned& d) {
  std::int64_t z = days0001 - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}
}  // namespace

std::int64_t DateTime::Ticks() const {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  return seconds * kTicksPerSecond + static_cast<std::int64_t>(millisecond) * 10'000;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = ticks % kTicksPerDay;
  if (rest < 0) {
    rest += kTicksPerDay;
    --days;
  }
  std::int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  DateTime t;
  t.year = static_cast<int>(y);
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  std::int64_t secs = rest / kTicksPerSecond;
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  t.millisecond = static_cast<int>(rest % kTicksPerSecond / 10'000);
  return t;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return static_cast<int>((days + 1) % 7);
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool DateTime::Valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::string DateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

namespace {
// Seconds from 0001-01-01 00:00:00 to the Unix epoch 1970-01-01 00:00:00.
constexpr std::int64_t kEpochSeconds = 62'135'596'800;

// How far the machine's zone is ahead of UTC at the instant `utcTicks`.
std::int64_t ZoneOffsetTicks(std::int64_t utcTicks) {
  return LocalClock::ToLocal(utcTicks).Ticks() - utcTicks / 10'000 * 10'000;
}
}  // namespace

DateTime LocalClock::ToLocal(std::int64_t utcTicks) {
  std::int64_t seconds = utcTicks / DateTime::kTicksPerSecond;
  std::int64_t rest = utcTicks % DateTime::kTicksPerSecond;
  if (rest < 0) {
    rest += DateTime::kTicksPerSecond;
    --seconds;
  }
  const std::time_t unix = static_cast<std::time_t>(seconds - kEpochSeconds);
  std::tm local{};
  // A zone the C library cannot place the instant in shows it as UTC.
  if (!localtime_r(&unix, &local)) return DateTime::FromTicks(utcTicks);
  return DateTime{local.tm_year + 1900,
                  local.tm_mon + 1,
                  local.tm_mday,
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec,
                  static_cast<int>(rest / 10'000)};
}

std::int64_t LocalClock::ToUtc(const DateTime& local) {
  // The offset in force is looked up twice: first near the wall-clock value
  // read as UTC, then at the instant that first guess gives.
  const std::int64_t wall = local.Ticks();
  const std::int64_t guess = wall - ZoneOffsetTicks(wall);
  return wall - ZoneOffsetTicks(guess);
}

DateTime LocalClock::Now() const { return ToLocal(NowUtcTicks()); }

std::int64_t LocalClock::NowUtcTicks() const {
  if (mode_ != Mode::System) return utcTicks_;
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return (kEpochSeconds * 1'000'000 + sinceEpoch) * 10;
}

void LocalClock::Set(const DateTime& at, bool ticking) { SetUtc(ToUtc(at), ticking); }

void LocalClock::SetUtc(std::int64_t utcTicks, bool ticking) {
  utcTicks_ = utcTicks;
  carryParts_ = 0;
  mode_ = ticking ? Mode::Ticking : Mode::Fixed;
}

void LocalClock::Advance(double seconds) {
  if (mode_ == Mode::System) return;
  utcTicks_ += static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond);
}

void LocalClock::OnTick(double realSeconds) {
  if (mode_ != Mode::Ticking) return;
  // A 60 Hz tick is 166,666 2/3 clock ticks, which no double holds exactly:
  // the time is counted in 1/7200 parts of a clock tick, whole numbers for
  // every common tick rate (30 to 240 Hz), and the parts left over carried, so
  // that an hour of ticks moves the clock by exactly an hour.
  carryParts_ += std::llround(realSeconds * static_cast<double>(DateTime::kTicksPerSecond) * kCarryParts);
  utcTicks_ += carryParts_ / kCarryParts;
  carryParts_ %= kCarryParts;
}

}  // namespace engine
