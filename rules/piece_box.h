// The rectangle a piece gets, and where its cells lie inside it, as the game builds a piece from
// its region: its column and row span, and the half-cell corrections at the top and bottom that
// come from odd columns standing higher than even ones.
#pragma once

#include <vector>

#include "rules/lattice.h"

namespace hexfit::rules {

struct PieceBox {
  int firstColumn = 0;  // leftmost and rightmost board columns
  int lastColumn = 0;
  int topRow = 0;  // smallest and largest board rows
  int bottomRow = 0;
  int columns = 0;
  int rows = 0;
  bool topOdd = false;      // a cell of the top row lies in an odd column
  bool bottomEven = false;  // a cell of the bottom row lies in an even column
  int offY = 0;             // 0 when topOdd, else 25: lifts the lattice by the missing half cell
  int width = 0;
  int height = 0;
  // Local columns keep the parity of board columns: they count from the even column at or left
  // of the first one, so a piece starting in an even column has local columns from 0.
  bool colBeginWithZero = false;
  int baseColumn = 0;

  int LocalColumn(int boardColumn) const { return boardColumn - baseColumn; }
  int LocalRow(int boardRow) const { return boardRow - topRow + 1; }
  int FirstLocalColumn() const { return firstColumn - baseColumn; }
};

// An empty piece gives an all-zero box.
PieceBox MeasurePiece(const std::vector<Place>& cells);
PieceBox MeasurePiece(PlaceSet piece);

struct Point {
  float x = 0;
  float y = 0;
};

// Centre of the cell in local column `column` and row `row` (row 1 at the top) of a piece, in
// the piece's rectangle: origin at its centre, y upwards. Columns step 39 across, rows 45.5
// down, odd columns 23 higher.
Point PieceCellPosition(int column, int row, bool colBeginWithZero, int offY, int width,
                        int height);

}  // namespace hexfit::rules
