// The rectangle a piece gets in the tray, sized the way the game builds a piece from its region:
// its column and row span, and the half-cell corrections at the top and bottom that come from
// odd columns standing higher than even ones.
#pragma once

#include "tools/levelgen/lattice.h"

namespace hexfit::levelgen {

struct PieceBox {
  int columns = 0;
  int rows = 0;
  bool topOdd = false;      // a cell of the top row lies in an odd column
  bool bottomEven = false;  // a cell of the bottom row lies in an even column
  int width = 0;
  int height = 0;
};

// `piece` must not be empty.
PieceBox MeasurePiece(PlaceSet piece);

}  // namespace hexfit::levelgen
