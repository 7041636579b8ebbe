// Levels compared up to the lattice's own symmetries: two levels are the same puzzle when a
// translation, turn or mirror image of one gives the other's board and cutting (piece numbers
// only pick colours, so they do not count).
#pragma once

#include <string>

#include "tools/levelgen/puzzle_rules.h"

namespace hexfit::levelgen {

// Equal for two levels exactly when they are the same puzzle in the sense above.
std::string CanonicalLevelKey(const Cells& cells);

// True when some turn of 60, 120 ... 300 degrees maps the board (piece cells and fixed cells)
// onto itself after a translation. Such a board can never have a single solution once pieces
// may turn: the whole solution turned is another one.
bool BoardHasTurnSymmetry(PlaceSet pieceCells, PlaceSet fixedCells);

}  // namespace hexfit::levelgen
