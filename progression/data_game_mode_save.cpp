#include "progression/data_game_mode_save.h"

#include <utility>

namespace hexfit {

DataGameModeSave::DataGameModeSave(int id, std::string gameModeName, std::string gameDesc,
                                   std::string gameToUnLockDesc, bool isLock, int levelNum)
    : id(id),
      gameModeName(std::move(gameModeName)),
      gameDesc(std::move(gameDesc)),
      gameToUnLockDesc(std::move(gameToUnLockDesc)),
      isLock(isLock),
      levelNum(levelNum) {
  levels.reserve(levelNum > 0 ? static_cast<size_t>(levelNum) : 0);
  for (int i = 1; i <= levelNum; ++i) levels.emplace_back(i, Define::LevelState::isLock);
  if (!levels.empty()) levels.front().levelState = Define::LevelState::unLock;
}

}  // namespace hexfit
