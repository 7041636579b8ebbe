/*
 * Builds a game mode's record with its list of levels, in which the first starts open and the
 * others locked.
 */
#include "progression/data_game_mode_save.h"

#include <utility>

namespace hexfit {

DataGameModeSave::DataGameModeSave(int modeId, std::string name, std::string desc,
                                   std::string unlockDesc, bool locked, int levelCount)
    : id(modeId),
      gameModeName(std::move(name)),
      gameDesc(std::move(desc)),
      gameToUnLockDesc(std::move(unlockDesc)),
      isLock(locked),
      levelNum(levelCount) {
  levels.reserve(levelNum > 0 ? static_cast<size_t>(levelNum) : 0);
  // A count of 3 gives levels 1, 2 and 3; zero or less leaves the list empty.
  for (int i = 1; i <= levelNum; ++i) levels.emplace_back(i, Define::LevelState::isLock);
  if (!levels.empty()) levels.front().levelState = Define::LevelState::unLock;
}

}  // namespace hexfit
