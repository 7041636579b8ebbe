/*
 * Converts between Unix seconds and calendar fields, and builds two clocks on that. Both clocks
 * derive local time and UTC from their own UnixSeconds, so the two readings follow one time line:
 * the system clock asks the machine, the fixed one adds passed frame time to a base. ParseDateTime
 * accepts only real calendar dates and has mktime work out the weekday.
 */
#include "platform/services/clock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace hexfit {
namespace {

DateTime FromTm(const std::tm& tm) {
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

// std::tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11. The
// weekday is left out because mktime ignores it and computes its own.
std::tm ToTm(const DateTime& dt) {
  std::tm tm{};
  tm.tm_year = dt.year - 1900;
  tm.tm_mon = dt.month - 1;
  tm.tm_mday = dt.day;
  tm.tm_hour = dt.hour;
  tm.tm_min = dt.minute;
  tm.tm_sec = dt.second;
  // A negative value lets mktime decide whether summer time holds on that date; 0 would put summer
  // dates an hour off in zones that have it.
  tm.tm_isdst = -1;
  return tm;
}

DateTime LocalOf(int64_t unix) {
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  localtime_r(&t, &tm);
  return FromTm(tm);
}

DateTime UtcOf(int64_t unix) {
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm);
}

// `month` must be 1 to 12, as it indexes the table. The year 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

class SystemClock final : public Clock {
 public:
  int64_t UnixSeconds() const override {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  DateTime Local() const override { return LocalOf(UnixSeconds()); }
  DateTime Utc() const override { return UtcOf(UnixSeconds()); }
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(const DateTime& local) { Set(local); }
  int64_t UnixSeconds() const override {
    // Fractions gather in elapsed_ and only whole seconds show: after three steps of 0.25 the
    // clock still reads its base, after the fourth one second more.
    return static_cast<int64_t>(std::floor(static_cast<double>(base_) + elapsed_));
  }
  DateTime Local() const override { return LocalOf(UnixSeconds()); }
  DateTime Utc() const override { return UtcOf(UnixSeconds()); }
  void Advance(double seconds) override {
    if (seconds > 0) elapsed_ += seconds;
  }
  void Set(const DateTime& local) override {
    std::tm tm = ToTm(local);
    base_ = static_cast<int64_t>(std::mktime(&tm));
    elapsed_ = 0;
  }

 private:
  int64_t base_ = 0;
  double elapsed_ = 0;
};

}  // namespace

std::string DateTime::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return buf;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  int fields[6] = {0, 0, 0, 0, 0, 0};
  const char seps[] = {'-', '-', ' ', ':', ':'};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  int count = 0;
  for (int i = 0; i < 6; ++i) {
    // from_chars takes no leading space or plus sign but does take a minus: "2026--1-05" reads as
    // month -1, which the range check below refuses.
    auto [next, ec] = std::from_chars(p, end, fields[i]);
    if (ec != std::errc() || next == p) return std::nullopt;
    p = next;
    ++count;
    if (p == end) break;
    if (i == 5 || *p != seps[i]) return std::nullopt;
    ++p;
  }
  // Only a full date or a full date and time passes; "2026-12-22 09" stops with four fields and is
  // refused.
  if (p != end || (count != 3 && count != 6)) return std::nullopt;
  DateTime dt{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], 0};
  if (dt.year < 1970 || dt.year > 9999 || dt.month < 1 || dt.month > 12 || dt.day < 1 ||
      dt.day > DaysInMonth(dt.year, dt.month) || dt.hour > 23 || dt.minute > 59 || dt.second > 59 ||
      dt.hour < 0 || dt.minute < 0 || dt.second < 0) {
    return std::nullopt;
  }
  std::tm tm = ToTm(dt);
  // Called just for tm_wday. mktime may also shift an hour that a summer time change skips, but
  // that stays in `tm`, and dt keeps what was typed.
  std::mktime(&tm);
  dt.weekday = tm.tm_wday;
  return dt;
}

std::unique_ptr<Clock> MakeSystemClock() {
  return std::make_unique<SystemClock>();
}
std::unique_ptr<Clock> MakeFixedClock(const DateTime& local) {
  return std::make_unique<FixedClock>(local);
}

}  // namespace hexfit
