// The records of the mode catalogue: one level with its state, one game mode with its levels,
// and the locks that hold for a whole variant. The daily puzzles use the same two first records.
//
//   DataGameLevelSave     {"id":1,"levelState":2}
//   DataGameModeSave
//   {"id":1,"gameModeName":"Simple",...,"isLock":false,"levels":[...],"levelNum":60}
//   DataGameModeLockSave  {"dailyLock":false,"normalLock":false,"rotateLock":true}
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "foundation/save_codec.h"
#include "model/levels/define.h"

namespace hexfit {

struct DataGameLevelSave {
  int id = 0;  // level number within its mode, from 1
  Define::LevelState levelState = Define::LevelState::isLock;

  // Loading from the store starts from this; the game itself always gives both values.
  DataGameLevelSave() = default;
  DataGameLevelSave(int levelId, Define::LevelState state) : id(levelId), levelState(state) {}

  bool operator==(const DataGameLevelSave&) const = default;

  // A state that is none of the three says nothing of the level: it is taken as playable and
  // not yet won, which neither shuts the player out nor credits a win. The id is its list's to
  // check.
  void Repair(SaveRepairs& repairs);

  static constexpr auto kMembers =
      std::make_tuple(SaveField("id", &DataGameLevelSave::id),
                      SaveField("levelState", &DataGameLevelSave::levelState));
};

struct DataGameModeSave {
  int id = 0;  // 1 to 25; 26 to 28 for the daily puzzles
  std::string gameModeName;
  std::string gameDesc;          // the range of piece counts, "block 3 to 5 levels"
  std::string gameToUnLockDesc;  // shown on a locked mode's entry
  bool isLock = false;
  std::vector<DataGameLevelSave> levels;  // ids 1 to levelNum, in order
  int levelNum = 0;

  // What loading from the store starts from.
  DataGameModeSave() = default;
  // A mode whose level 1 is playable and every other level locked.
  DataGameModeSave(int modeId, std::string name, std::string desc, std::string unlockDesc,
                   bool locked, int levelCount);

  // Brings a stored mode to the id and level count it is meant to have: levelNum = `levelCount`,
  // level records with ids 1 to levelNum (missing ones added locked, extra ones dropped), the
  // first level playable.
  void RepairAs(int modeId, int levelCount, SaveRepairs& repairs);

  bool operator==(const DataGameModeSave&) const = default;

  static constexpr auto kMembers =
      std::make_tuple(SaveField("id", &DataGameModeSave::id),
                      SaveField("gameModeName", &DataGameModeSave::gameModeName),
                      SaveField("gameDesc", &DataGameModeSave::gameDesc),
                      SaveField("gameToUnLockDesc", &DataGameModeSave::gameToUnLockDesc),
                      SaveField("isLock", &DataGameModeSave::isLock),
                      SaveField("levels", &DataGameModeSave::levels),
                      SaveField("levelNum", &DataGameModeSave::levelNum));
};

struct DataGameModeLockSave {
  bool dailyLock = false;   // kept for the stored text; nothing reads it
  bool normalLock = false;  // kept for the stored text; nothing reads it
  bool rotateLock = true;   // the whole rotate variant is closed until the star total reaches 30

  bool operator==(const DataGameModeLockSave&) const = default;

  static constexpr auto kMembers =
      std::make_tuple(SaveField("dailyLock", &DataGameModeLockSave::dailyLock),
                      SaveField("normalLock", &DataGameModeLockSave::normalLock),
                      SaveField("rotateLock", &DataGameModeLockSave::rotateLock));
};

}  // namespace hexfit
