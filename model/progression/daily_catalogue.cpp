/*
 * Keeps the daily modes in one constant table, finds an entry by mode id and makes a playable mode
 * record from it.
 */
#include "model/progression/daily_catalogue.h"

#include "model/progression/data_game_user.h"

namespace hexfit {

const std::array<DailyModeEntry, kDailyModeCount>& DailyCatalogue() {
  // Built on the first call and kept for the run, so pointers from FindDailyMode stay valid. The
  // two member pointers in each entry let the same calling code serve every difficulty without a
  // switch on the id.
  static const std::array<DailyModeEntry, kDailyModeCount> kModes = {{
      {26, "DailyEasy", "block 3 to 6 levels", "0 To Unlock", 3, &DataGameUserSave::dailyEasyTask,
       &DataGameUser::FinishEasyDailyTaskState},
      {27, "DailyNormal", "block 5 to 7 levels", "60 To Unlock", 5,
       &DataGameUserSave::dailyNormalTask, &DataGameUser::FinishNormalDailyTaskState},
      {28, "DailyHard", "block 7 to 10 levels", "120 To Unlock", 10,
       &DataGameUserSave::dailyHardTask, &DataGameUser::FinishHardDailyTaskState},
  }};
  return kModes;
}

const DailyModeEntry* FindDailyMode(int modeId) {
  for (const DailyModeEntry& entry : DailyCatalogue()) {
    if (entry.id == modeId) return &entry;
  }
  return nullptr;
}

DataGameModeSave MakeDailyMode(const DailyModeEntry& entry) {
  return DataGameModeSave(entry.id, entry.name, entry.desc, entry.unlockText, false, 1);
}

}  // namespace hexfit
