#include "model/progression/data_game_user_save.h"

#include "foundation/counts.h"
#include "platform/engine/context.h"
#include "platform/services/clock.h"

namespace hexfit {

int TodayOfMonth() {
  // Without a world there is no device clock; the 1st keeps a fresh record's day at 0.
  return Context::HasCurrent() ? Context::Current().clock().Local().day : 1;
}

DataGameUserSave::DataGameUserSave() : loginTime(TodayOfMonth() - 1) {}

namespace {

// 0 stands for the day before the 1st of a month, as a record made on a 1st holds.
constexpr int kLastDayOfMonth = 31;

void RepairTask(const char* name, std::optional<DataGameLevelSave>& task, SaveRepairs& repairs) {
  if (!task) return;
  SaveRepairs::Within within(repairs, name);
  repairs.Clamp("id", task->id, 1, kDailyPuzzleCount);
  // Set when the day is counted and only ever finished after that.
  if (task->levelState == Define::LevelState::isLock) {
    repairs.Set("levelState", task->levelState, Define::LevelState::unLock);
  }
}

}  // namespace

void DataGameUserSave::Repair(SaveRepairs& repairs) {
  repairs.Clamp("loginTime", loginTime, 0, kLastDayOfMonth);
  repairs.Clamp("continuousLoginTimes", continuousLoginTimes, 0, kLoginLadderDays);
  repairs.Clamp("tipGifts", tipGifts, 0, kCountMax);
  repairs.Clamp("coins", coins, 0, kCountMax);
  repairs.Clamp("finishDailyTimes", finishDailyTimes, 0, kDailyPuzzleCount);
  RepairTask("dailyEasyTask", dailyEasyTask, repairs);
  RepairTask("dailyNormalTask", dailyNormalTask, repairs);
  RepairTask("dailyHardTask", dailyHardTask, repairs);
}

void DataFBShareSave::Repair(SaveRepairs& repairs) {
  repairs.Clamp("shareTime", shareTime, 0, kLastDayOfMonth);
}

}  // namespace hexfit
