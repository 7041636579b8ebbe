// The enumerations that puzzle play, the progress records and the screens share. Stored as
// their integer values wherever a record holding them is saved.
#pragma once

#include <vector>

namespace hexfit {

struct Define {
  enum class BlockType : int { board = 0, container = 1 };
  // halfFilled belongs to the set, but nothing in the game sets it.
  enum class BlockState : int { unFilled = 0, halfFilled = 1, isFilled = 2 };
  enum class LevelState : int { isLock = 0, unLock = 1, isFinish = 2 };
  enum class GameMode : int { normal = 0, daily = 1, rotate = 2 };
  enum class ScrollType : int { vertical = 0, horizontal = 1, both = 2 };
  enum class DeviceType : int { phone = 0, slate = 1 };
};

// A level: columns left to right, each its cells top to bottom. Negative = no cell, 0 = a fixed
// cell, 1..12 = the piece that covers it in the solution.
using LevelGrid = std::vector<std::vector<int>>;

}  // namespace hexfit
