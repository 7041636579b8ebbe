// The outline of a level's board. Its size follows the piece count (few pieces on a big board
// would make pieces too tall for the tray): a block of columns and rows around the middle of the
// layout, with some edge cells carved away and now and then a fixed cell inside for the shape.
#pragma once

#include "tools/levelgen/puzzle_rules.h"
#include "tools/levelgen/rng.h"

namespace hexfit::levelgen {

struct BoardShape {
  PlaceSet pieceCells = 0;
  PlaceSet fixedCells = 0;
};

// Cells a board of `pieces` pieces aims at (before random variation).
int TargetPieceCells(int pieces);

// False when this draw gave no usable board (the caller draws again).
bool MakeBoard(int pieces, bool avoidTurnSymmetry, Rng& rng, BoardShape& out);

// A fixed cell must sit inside the shape (kFixedCellMinNeighbours), and a board has at most
// kMaxFixedCells of them: the rules' own limits, which the verifier and the editor check too.

}  // namespace hexfit::levelgen
