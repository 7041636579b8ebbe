// Where the game puts each piece in the 700 x 300 tray: one row when the pieces' widths add up
// to at most 700, otherwise pairs stacked in two rows plus a row of the unpaired ones. The
// arithmetic (integer gaps, the 0.55 offsets) is reproduced exactly, because a level is only
// good if the real layout keeps its pieces apart and inside the tray.
//
// Positions are taken as the centres of the pieces' rectangles, and are kept in hundredths of a
// unit so that the checks are exact.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/piece_box.h"

namespace hexfit::levelgen {

inline constexpr int kTrayWidth = 700;
inline constexpr int kTrayHeight = 300;

struct TrayRect {
  int piece = 0;  // index into the boxes given to LayOutTray
  int width = 0;
  int height = 0;
  long long x100 = 0;  // centre, x to the right of the tray's left edge
  long long y100 = 0;  // centre, y upwards from the tray's top edge (so negative)
  long long Left() const { return x100 - 50LL * width; }
  long long Right() const { return x100 + 50LL * width; }
  long long Top() const { return y100 + 50LL * height; }
  long long Bottom() const { return y100 - 50LL * height; }
};

struct TrayLayout {
  bool twoRows = false;
  int gap = 0;                         // g of the single row, a of the two-row layout
  int lastPairSpacing = 0;             // d of the last pair (two rows)
  std::vector<int> top, bottom, rest;  // two rows: piece indexes per list
  std::vector<TrayRect> rects;         // in the game's final piece-list order
  // Rotate levels: the pieces that have room to be turned when the tray is scrambled, and how
  // many pieces get turned (N / 2).
  std::vector<int> turnCandidates;
  int turnCount = 0;
};

// `boxes` in piece-number order; at least two pieces.
TrayLayout LayOutTray(const std::vector<PieceBox>& boxes);

// Rotate levels: whether the pieces the scrambling turns by 60-degree steps (the first N / 2
// candidates) still lie inside the tray and clear of the others whatever the turn, taking each
// turned piece as the box around its turned rectangle. Pieces turned by half a turn keep their
// box. Informative only: the game draws the turns at random.
bool TurnedPiecesHaveRoom(const TrayLayout& layout);

// Empty when every rectangle lies inside the tray and no two overlap (touching edges is fine);
// otherwise the first problem found.
std::string FindTrayProblem(const TrayLayout& layout);

}  // namespace hexfit::levelgen
