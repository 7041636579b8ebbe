// Makes one level: a board, a cutting of it into pieces grown compactly (the smallest piece
// grows next, by the cell that least enlarges its tray rectangle), piece numbers that let the
// tray layout fit, and a check that the solution is the only one. Rotate levels that are not
// unique once pieces may turn are repaired locally: a boundary cell where a second solution
// differs moves to the neighbouring piece, and the move stays when the count does not rise.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/levelgen/puzzle_rules.h"
#include "tools/levelgen/rng.h"

namespace hexfit::levelgen {

inline constexpr int kMinPieceCells = 3;
inline constexpr int kMaxPieceCells = 10;

struct MadeLevel {
  bool ok = false;
  Cells cells{};
  int pieces = 0;
  uint64_t solutions = 0;   // under the level's motion (1 = unique)
  uint64_t difficulty = 0;  // see LevelDifficulty
};

inline constexpr uint64_t kMeasureNodeLimit = 200'000'000ull;

// Solver effort: placements tried by the exhaustive search of ExactCover (all solutions), under
// the motion the level is played with. Also gives the solution count. Bounded by `nodeLimit`.
SolveCount MeasureLevel(const Cells& cells, int pieces, Motion motion,
                        uint64_t nodeLimit = kMeasureNodeLimit);

// Numbers pieces 1..N so that the game's tray layout keeps them apart and inside; false when no
// numbering among those tried fits. With `roomToTurn`, a numbering that also leaves the
// scrambled pieces room to turn (TurnedPiecesHaveRoom) is preferred when one is found.
bool NumberForTray(const std::vector<PlaceSet>& pieces, bool roomToTurn, Rng& rng,
                   std::vector<int>& order);

MadeLevel MakeLevel(int pieces, Motion motion, Rng& rng);

}  // namespace hexfit::levelgen
