/*
 * Sorts a level's cells into bit sets and measures them against the level rules. Problems are
 * recorded in the result rather than ending the check, so one call reports them all.
 */
#include "rules/level_check.h"

#include <bit>

#include "rules/exact_cover.h"

namespace hexfit::rules {

std::vector<PlaceSet> LevelCheck::UsedPieces() const {
  std::vector<PlaceSet> used;
  for (PlaceSet p : pieceSets) {
    if (p) used.push_back(p);
  }
  return used;
}

LevelCheck CheckLevelCells(const Cells& cells) {
  LevelCheck check;
  PlaceSet board = 0, fixed = 0;
  for (int i = 0; i < kPlaces; ++i) {
    const int v = cells[i];
    // Such a place counts neither as board nor as a piece.
    if (v < 0 || v > kMaxPieces) continue;
    board |= Bit(i);
    if (v == 0) fixed |= Bit(i);
    if (v > check.highestPiece) check.highestPiece = v;
  }
  check.boardCells = CountPlaces(board);
  check.fixedCells = CountPlaces(fixed);
  check.pieceSets = PieceSets(cells, check.highestPiece);
  for (int k = 0; k < check.highestPiece; ++k) {
    const PlaceSet piece = check.pieceSets[k];
    if (!piece) {
      // If only numbers 1 and 3 occur, highestPiece is 3, pieces is 2 and number 2 is listed here.
      check.missingPieces.push_back(k + 1);
      continue;
    }
    ++check.pieces;
    if (!IsConnected(piece)) check.brokenPieces.push_back(k + 1);
  }
  check.boardConnected = IsConnected(board);
  for (PlaceSet s = fixed; s; s &= s - 1) {
    const int p = std::countr_zero(s);
    // Neighbours holds only places inside the layout, so a fixed cell at the rim starts with fewer
    // to count.
    if (CountPlaces(Neighbours(p) & board) < kFixedCellMinNeighbours) {
      check.looseFixedCells.push_back(PlaceAt(p));
    }
  }
  // The game builds no piece for a number that no cell carries, so neither does its tray.
  std::vector<int> numbers;
  for (int k = 0; k < check.highestPiece; ++k) {
    if (check.pieceSets[k]) numbers.push_back(k + 1);
  }
  // UsedPieces skips empty sets in the same order as the loop above, so the n-th tray entry
  // belongs to numbers[n].
  check.tray = LayOutTray(PieceSizes(check.UsedPieces()));
  check.trayProblem = FindTrayProblem(check.tray, numbers);
  return check;
}

}  // namespace hexfit::rules
