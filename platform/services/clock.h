// The device's clock. The game reads local date and time, UTC and Unix seconds through this
// interface only, so a run can be pinned to a date (--clock) and tests can move time by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hexfit {

struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday; 1970-01-01 was a Thursday

  std::string ToString() const;  // "2026-12-22 09:00:00"
  bool operator==(const DateTime&) const = default;
};

// Parses "Y-M-D h:m:s" (the time part may be left out); nothing for anything else, including
// out-of-range fields such as month 13 or February 30.
std::optional<DateTime> ParseDateTime(std::string_view text);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t UnixSeconds() const = 0;
  virtual DateTime Local() const = 0;
  virtual DateTime Utc() const = 0;
  // Frame time passing. The system clock ignores it; a fixed clock moves with it.
  virtual void Advance(double /*seconds*/) {}
  // Moves a fixed clock to a new local date and time; the system clock ignores it.
  virtual void Set(const DateTime& /*local*/) {}
};

std::unique_ptr<Clock> MakeSystemClock();
// A clock that starts at `local` (device local time, converted with the machine's time zone)
// and moves only with Advance and Set, so runs are repeatable.
std::unique_ptr<Clock> MakeFixedClock(const DateTime& local);

}  // namespace hexfit
