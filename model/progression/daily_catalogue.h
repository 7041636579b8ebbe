// The three daily puzzles as the game ships them: one mode each (ids 26 to 28, after the 25
// chapters), its texts, the hints the first win of the day's puzzle pays, and where the wallet
// keeps that difficulty's puzzle. The mode records made from it are held by the screens only and
// never stored.
//
//   const DailyModeEntry* easy = FindDailyMode(26);
//   DataGameModeSave mode = MakeDailyMode(*easy);
//   const auto& task = user->GetDataGameUser().*easy->task;  // today's easy puzzle, if any
#pragma once

#include <array>
#include <optional>

#include "model/progression/data_game_mode_save.h"
#include "model/progression/data_game_user_save.h"

namespace hexfit {

class DataGameUser;

struct DailyModeEntry {
  int id;
  const char* name;
  const char* desc;
  const char* unlockText;  // kept on the record; no screen shows it
  int hints;               // the gift for the first win of the day's puzzle
  // Today's puzzle of this difficulty in the wallet's record, and the operation that marks it
  // solved.
  std::optional<DataGameLevelSave> DataGameUserSave::*task;
  void (DataGameUser::*finishTask)();
};

inline constexpr int kDailyModeCount = 3;

// Easy, normal, hard.
const std::array<DailyModeEntry, kDailyModeCount>& DailyCatalogue();
// The entry of a daily mode id; nullptr for any other id.
const DailyModeEntry* FindDailyMode(int modeId);
// A fresh mode record of one level (level 1 playable), unlocked.
DataGameModeSave MakeDailyMode(const DailyModeEntry& entry);

}  // namespace hexfit
