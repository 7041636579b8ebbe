/*
 * Tests date parsing and printing, the fixed clock that moves only when told to, and the system
 * clock. The fixed clock takes its start as local time, so those tests set the time zone before
 * they make it; otherwise UTC and the Unix seconds would depend on the machine. Exact results are
 * compared for the fixed clock, while the system clock can only be held between two readings of
 * the machine's time.
 */
#include "platform/services/clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>

namespace hexfit {
namespace {

TEST(ClockTest, ParsesValidDatesAndRejectsEverythingElse) {
  struct Case {
    const char* text;
    // The seventh field is the weekday, counted from Sunday as 0: 2026-12-22 is a Tuesday, so 2. A
    // date without a time means midnight.
    std::optional<DateTime> expected;
  } const cases[] = {
      {"2026-12-22 09:00:00", DateTime{2026, 12, 22, 9, 0, 0, 2}},
      {"2026-12-22", DateTime{2026, 12, 22, 0, 0, 0, 2}},
      {"1970-01-01 00:00:00", DateTime{1970, 1, 1, 0, 0, 0, 4}},
      {"2024-02-29 23:59:59", DateTime{2024, 2, 29, 23, 59, 59, 4}},
      {"2000-02-29", DateTime{2000, 2, 29, 0, 0, 0, 2}},
      {"2027-01-01", DateTime{2027, 1, 1, 0, 0, 0, 5}},
      {"2026-02-29", std::nullopt},
      {"2100-02-29", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"2026-12-00", std::nullopt},
      {"1969-12-31", std::nullopt},
      {"2026-12-22 24:00:00", std::nullopt},
      {"2026-12-22 23:60:00", std::nullopt},
      {"2026-12-22 23:59:60", std::nullopt},
      {"2026-12-22 -1:00:00", std::nullopt},
      {"2026-12-22 09:00", std::nullopt},
      {"2026-12-22 09:00:00:00", std::nullopt},
      {"2026-12-22T09:00:00", std::nullopt},
      {"2026/12/22", std::nullopt},
      {" 2026-12-22", std::nullopt},
      {"2026-12-22 ", std::nullopt},
      {"2026-12-22 09:00:00x", std::nullopt},
      {"+2026-12-22", std::nullopt},
      {"99999999999-01-01", std::nullopt},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDateTime(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ClockTest, PrintsWithZeroPadding) {
  EXPECT_EQ((DateTime{2026, 1, 2, 3, 4, 5, 5}).ToString(), "2026-01-02 03:04:05");
}

// Sets the process's time zone for one test; a POSIX rule, so no zone database is needed.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    hadOld_ = old != nullptr;
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    if (old) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ; the destructor needs the same call after putting the
    // old value back.
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadOld_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Tells a variable that was not set from one that was set to nothing, so that each is restored
  // as it was.
  bool hadOld_ = false;
  std::string old_;
};

TEST(ClockTest, FixedClockStartsAtLocalTimeAndKnowsUtc) {
  // POSIX counts the offset westwards, so JST-9 is nine hours ahead of UTC and 09:00 local is
  // 00:00 UTC.
  ScopedTimeZone tokyo("JST-9");
  auto clock = MakeFixedClock(*ParseDateTime("2026-12-22 09:00:00"));
  EXPECT_EQ(clock->Local(), (DateTime{2026, 12, 22, 9, 0, 0, 2}));
  EXPECT_EQ(clock->Utc(), (DateTime{2026, 12, 22, 0, 0, 0, 2}));
  // 20809 days after 1970-01-01, times 86400 seconds.
  EXPECT_EQ(clock->UnixSeconds(), 1797897600);
}

TEST(ClockTest, FixedClockMovesOnlyWithAdvanceAndSet) {
  ScopedTimeZone utc("UTC0");
  auto clock = MakeFixedClock(*ParseDateTime("2026-12-31 23:59:58"));
  const int64_t start = clock->UnixSeconds();
  clock->Advance(0.6);
  EXPECT_EQ(clock->UnixSeconds(), start);
  clock->Advance(0.6);  // fractions add up instead of being dropped per frame
  EXPECT_EQ(clock->UnixSeconds(), start + 1);
  clock->Advance(-5);
  EXPECT_EQ(clock->UnixSeconds(), start + 1) << "time does not run backwards";
  // The two steps of 0.6 made one second and left 0.2; with 0.8 more a second one is full, and
  // 23:59:58 plus two seconds crosses into the new year.
  clock->Advance(0.8);
  EXPECT_EQ(clock->Local(), (DateTime{2027, 1, 1, 0, 0, 0, 5}));

  clock->Set(*ParseDateTime("2026-03-01 12:00:00"));
  EXPECT_EQ(clock->Local(), (DateTime{2026, 3, 1, 12, 0, 0, 0}));
  clock->Advance(0.5);
  EXPECT_EQ(clock->Local().second, 0) << "Set drops the fraction gathered before";
}

TEST(ClockTest, SystemClockFollowsTheMachine) {
  auto clock = MakeSystemClock();
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const int64_t seen = clock->UnixSeconds();
  const int64_t after = static_cast<int64_t>(std::time(nullptr));
  // Bracketed by two readings, so the test also holds when a second ticks over in between.
  EXPECT_GE(seen, before);
  EXPECT_LE(seen, after);
  clock->Advance(3600);
  EXPECT_LE(clock->UnixSeconds(), static_cast<int64_t>(std::time(nullptr)));
}

}  // namespace
}  // namespace hexfit
