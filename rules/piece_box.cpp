/*
 * Measures the rectangle of a piece and places cell centres inside it. Both MeasurePiece overloads
 * feed their cells to the same Measure, so a list and a bit set of the same places give the same
 * box. PieceCellPosition then takes the box's offY, width, height and colBeginWithZero.
 */
#include "rules/piece_box.h"

#include <algorithm>
#include <bit>

namespace hexfit::rules {

namespace {

// `forEach(visit)` calls `visit` with every cell of the piece; the level generator measures
// pieces in its inner loop, so a set of places is walked where it lies rather than copied.
template <class ForEach>
PieceBox Measure(const ForEach& forEach) {
  PieceBox box;
  bool first = true;
  forEach([&](const Place& p) {
    // The first cell seeds the bounds; starting from the default 0, the minimums would stay at 0.
    if (first) {
      box.firstColumn = box.lastColumn = p.column;
      box.topRow = box.bottomRow = p.row;
      first = false;
    }
    box.firstColumn = std::min(box.firstColumn, p.column);
    box.lastColumn = std::max(box.lastColumn, p.column);
    box.topRow = std::min(box.topRow, p.row);
    box.bottomRow = std::max(box.bottomRow, p.row);
  });
  if (first) return box;
  box.columns = box.lastColumn - box.firstColumn + 1;
  box.rows = box.bottomRow - box.topRow + 1;
  // A second pass is needed because the top and bottom rows are known only once every cell has
  // been seen. `forEach` must therefore be repeatable.
  forEach([&](const Place& p) {
    if (p.row == box.topRow && p.column % 2 == 1) box.topOdd = true;
    if (p.row == box.bottomRow && p.column % 2 == 0) box.bottomEven = true;
  });
  box.offY = box.topOdd ? 0 : 25;
  int hAdj = 0;
  if (box.topOdd && box.bottomEven) hAdj = 30;
  if (!box.topOdd && !box.bottomEven) hAdj = -30;
  // The first column takes 50 and each further one 40, so three columns give 150 - 20 = 130.
  box.width = 50 * box.columns - 10 * (box.columns - 1);
  // Two rows give 130 with both half cells sticking out, 70 with neither and 100 with just one.
  box.height = 50 * box.rows + hAdj;
  box.colBeginWithZero = box.firstColumn % 2 == 0;
  // First column 5 gives base 4 and local column 1; first column 4 also gives base 4, but local
  // column 0.
  box.baseColumn = box.firstColumn - box.firstColumn % 2;
  return box;
}

}  // namespace

PieceBox MeasurePiece(const std::vector<Place>& cells) {
  return Measure([&](const auto& visit) {
    for (const Place& p : cells) visit(p);
  });
}

PieceBox MeasurePiece(PlaceSet piece) {
  return Measure([&](const auto& visit) {
    for (PlaceSet s = piece; s; s &= s - 1) visit(PlaceAt(std::countr_zero(s)));
  });
}

Point PieceCellPosition(int column, int row, bool colBeginWithZero, int offY, int width,
                        int height) {
  // Local columns 0, 1 and 2 come out at -10, 29 and 68. For a piece starting at column 0, the 40
  // added below moves that column to 30.
  const int x = column % 2 == 0 ? (column / 2 - 1) * 78 + 68 : ((column + 1) / 2 - 1) * 78 + 29;
  const int y = column % 2 == 0 ? offY - 53 : offY - 30;
  return {static_cast<float>(x) + (colBeginWithZero ? 40.0f : 0.0f) - 0.55f * width,
          static_cast<float>(y) - 45.5f * (row - 1) + 0.52f * height};
}

}  // namespace hexfit::rules
