/*
 * Finds a piece's column and row span in one pass over its set bits, then in a second pass the
 * column parity of its top and bottom rows, which corrects the height.
 */
#include "tools/levelgen/piece_box.h"

#include <algorithm>
#include <bit>

namespace hexfit::levelgen {

PieceBox MeasurePiece(PlaceSet piece) {
  int c0 = kColumns + 1, c1 = 0, rmin = kRows + 1, rmax = 0;
  for (PlaceSet s = piece; s; s &= s - 1) {
    const Place p = PlaceAt(std::countr_zero(s));
    c0 = std::min(c0, p.column);
    c1 = std::max(c1, p.column);
    rmin = std::min(rmin, p.row);
    rmax = std::max(rmax, p.row);
  }
  PieceBox box;
  box.columns = c1 - c0 + 1;
  box.rows = rmax - rmin + 1;
  for (PlaceSet s = piece; s; s &= s - 1) {
    const Place p = PlaceAt(std::countr_zero(s));
    if (p.row == rmin && p.column % 2 == 1) box.topOdd = true;
    if (p.row == rmax && p.column % 2 == 0) box.bottomEven = true;
  }
  // Two cells side by side in one row set both flags: 90 wide, 50 + 30 = 80 high. The -30 case
  // needs at least two rows, as a lone row always sets a flag.
  int hAdj = 0;
  if (box.topOdd && box.bottomEven) hAdj = 30;
  if (!box.topOdd && !box.bottomEven) hAdj = -30;
  box.width = 50 * box.columns - 10 * (box.columns - 1);
  box.height = 50 * box.rows + hAdj;
  return box;
}

}  // namespace hexfit::levelgen
