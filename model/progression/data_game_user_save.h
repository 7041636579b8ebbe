// The player's own record (hints, diamonds, login ladder, daily puzzles) and the day of the last
// rewarded share. A day is the day of the month of the device's local clock; month and year are
// not kept.
//
//   DataGameUserSave  {"loginTime":17,"continuousLoginTimes":3,"tipGifts":130,"coins":65,
//                      "finishDailyTimes":3,"dailyEasyTask":{"id":3,"levelState":2},...}
//   DataFBShareSave   {"shareTime":16}
#pragma once

#include <optional>
#include <tuple>

#include "foundation/save_codec.h"
#include "model/progression/data_game_mode_save.h"

namespace hexfit {

// The day of the month now (1 to 31) on the world's clock.
int TodayOfMonth();

// The login gift ladder runs 1 to 7; the daily puzzle number 1 to 210, then again from 1.
inline constexpr int kLoginLadderDays = 7;
inline constexpr int kDailyPuzzleCount = 210;

struct DataGameUserSave {
  // Starts one below today, so the very first start counts as a new login day (0 on the 1st).
  int loginTime = 0;
  int continuousLoginTimes = 0;  // ladder position 1 to 7; 0 until the first login day
  int tipGifts = 5;              // hints
  int coins = 5;                 // diamonds
  int finishDailyTimes = 0;      // current daily puzzle 1 to 210; 0 until the first login day
  // Today's daily puzzles; none until the first login day has been counted.
  std::optional<DataGameLevelSave> dailyEasyTask;
  std::optional<DataGameLevelSave> dailyNormalTask;
  std::optional<DataGameLevelSave> dailyHardTask;

  // Reads the clock for loginTime.
  DataGameUserSave();

  // Days within a month, the ladder within its seven days, the daily number within the daily
  // puzzles, balances not below 0; today's puzzles numbered as daily puzzles and never locked.
  void Repair(SaveRepairs& repairs);

  bool operator==(const DataGameUserSave&) const = default;

  static constexpr auto kMembers =
      std::make_tuple(SaveField("loginTime", &DataGameUserSave::loginTime),
                      SaveField("continuousLoginTimes", &DataGameUserSave::continuousLoginTimes),
                      SaveField("tipGifts", &DataGameUserSave::tipGifts),
                      SaveField("coins", &DataGameUserSave::coins),
                      SaveField("finishDailyTimes", &DataGameUserSave::finishDailyTimes),
                      SaveField("dailyEasyTask", &DataGameUserSave::dailyEasyTask),
                      SaveField("dailyNormalTask", &DataGameUserSave::dailyNormalTask),
                      SaveField("dailyHardTask", &DataGameUserSave::dailyHardTask));
};

struct DataFBShareSave {
  int shareTime = 0;  // the day of the last rewarded share

  DataFBShareSave() = default;  // what loading from the store starts from
  explicit DataFBShareSave(int day) : shareTime(day) {}

  void Repair(SaveRepairs& repairs);  // a day of a month, or the 0 before the 1st

  bool operator==(const DataFBShareSave&) const = default;

  static constexpr auto kMembers =
      std::make_tuple(SaveField("shareTime", &DataFBShareSave::shareTime));
};

}  // namespace hexfit
