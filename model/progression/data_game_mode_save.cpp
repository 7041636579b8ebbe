/*
 * Builds mode records and mends stored ones, so that the record of a level stands at index id - 1
 * in its mode's list. The constructor lays out a new mode, and RepairAs brings a loaded one to
 * that shape in steps that build on each other: the length first, then the ids, then the state of
 * level 1.
 */
#include "model/progression/data_game_mode_save.h"

#include <utility>

namespace hexfit {

void DataGameLevelSave::Repair(SaveRepairs& repairs) {
  switch (levelState) {
    case Define::LevelState::isLock:
    case Define::LevelState::unLock:
    case Define::LevelState::isFinish:
      return;
  }
  repairs.Set("levelState", levelState, Define::LevelState::unLock);
}

void DataGameModeSave::RepairAs(int modeId, int levelCount, SaveRepairs& repairs) {
  repairs.Set("id", id, modeId);
  repairs.Set("levelNum", levelNum, levelCount);
  // A negative count is taken as 0; cast as it stands it would become a huge size.
  const size_t count = levelCount > 0 ? static_cast<size_t>(levelCount) : 0;
  if (levels.size() > count) {
    SaveRepairs::Within list(repairs, "levels");
    repairs.NoteHere("dropped " + std::to_string(levels.size() - count) + " levels past " +
                     std::to_string(count));
    levels.resize(count);
  } else if (levels.size() < count) {
    SaveRepairs::Within list(repairs, "levels");
    repairs.NoteHere("added levels " + std::to_string(levels.size() + 1) + " to " +
                     std::to_string(count) + ", locked");
    while (levels.size() < count) {
      // The id is worked out before the record is appended: with 58 records the next one gets id
      // 59.
      levels.emplace_back(static_cast<int>(levels.size()) + 1, Define::LevelState::isLock);
    }
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    SaveRepairs::Within level(repairs, "levels");
    SaveRepairs::Within entry(repairs, i);
    repairs.Set("id", levels[i].id, static_cast<int>(i) + 1);
  }
  // Has to follow the growing above: a list that was empty now holds only locked levels, and this
  // opens its first.
  if (!levels.empty() && levels.front().levelState == Define::LevelState::isLock) {
    // Every mode is created with its first level playable, and states only move forward.
    SaveRepairs::Within level(repairs, "levels");
    SaveRepairs::Within entry(repairs, size_t{0});
    repairs.Set("levelState", levels.front().levelState, Define::LevelState::unLock);
  }
}

DataGameModeSave::DataGameModeSave(int modeId, std::string name, std::string desc,
                                   std::string unlockDesc, bool locked, int levelCount)
    : id(modeId),
      gameModeName(std::move(name)),
      gameDesc(std::move(desc)),
      gameToUnLockDesc(std::move(unlockDesc)),
      isLock(locked),
      levelNum(levelCount) {
  levels.reserve(levelNum > 0 ? static_cast<size_t>(levelNum) : 0);
  for (int i = 1; i <= levelNum; ++i) levels.emplace_back(i, Define::LevelState::isLock);
  if (!levels.empty()) levels.front().levelState = Define::LevelState::unLock;
}

}  // namespace hexfit
