// Where the game puts each piece in the 700 x 300 tray: one row when the pieces' widths add up
// to at most 700, otherwise pairs stacked in two rows plus a row of the unpaired ones; in the
// rotate mode some pieces then get a scrambling turn. The play screen lays out its pieces with
// this, and the level tools check every level against the very same arithmetic, because a
// level is only good if the real layout keeps its pieces apart and inside the tray.
//
// A piece's position is its rectangle's centre, anchored in the tray: x to the right of the
// tray's left edge, y upwards from its top edge (so negative). The game offsets every piece by
// 0.55 of its size from a whole-unit origin; the checks use hundredths of a unit so that they
// are exact.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/lattice.h"

namespace hexfit::rules {

inline constexpr int kTrayWidth = 700;
inline constexpr int kTrayHeight = 300;

struct TrayPieceSize {
  int width = 0;
  int height = 0;
};

struct TrayRect {
  int piece = 0;  // index into the sizes given to LayOutTray
  int width = 0;
  int height = 0;
  int originX = 0;     // the centre lies at originX + 0.55 * width ...
  int originDrop = 0;  // ... and at -originDrop - 0.55 * height

  // As the play screen places the piece.
  float CentreX() const { return static_cast<float>(originX) + 0.55f * width; }
  float CentreY() const { return -static_cast<float>(originDrop) - 0.55f * height; }
  // Exactly, in hundredths.
  long long X100() const { return 100LL * originX + 55LL * width; }
  long long Y100() const { return -100LL * originDrop - 55LL * height; }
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

// The tray sizes of a level's pieces (`pieces[k]` = the cells of piece k + 1), measured as the
// game builds them.
std::vector<TrayPieceSize> PieceSizes(const std::vector<PlaceSet>& pieces);

// `pieces` in piece-number order. Every level has at least two; a single piece simply gets no
// gap.
TrayLayout LayOutTray(const std::vector<TrayPieceSize>& pieces);

// Draws an integer from `min` to `maxInclusive`, uniformly.
using DrawInt = std::function<int(int min, int maxInclusive)>;

// The rotate mode's scrambling: the turn in degrees of every piece (by index into the sizes; 0 =
// not turned). Pieces with room get a random multiple of 60 degrees, and when fewer than N / 2
// have room, random others are turned upside down. The draws come in a fixed order, so a seeded
// run turns the same pieces the same way.
std::vector<int> ScrambleTurns(const TrayLayout& layout, const DrawInt& drawInt);

// Rotate levels: whether the pieces the scrambling turns by 60-degree steps (the first N / 2
// candidates) still lie inside the tray and clear of the others whatever the turn, taking each
// turned piece as the box around its turned rectangle. Pieces turned by half a turn keep their
// box. Informative only: the game draws the turns at random.
bool TurnedPiecesHaveRoom(const TrayLayout& layout);

// Empty when every rectangle lies inside the tray and no two overlap (touching edges is fine);
// otherwise the first problem found. Pieces are named by `pieceNumbers[i]` for the i-th size
// given to LayOutTray, or i + 1 when the list is empty or short.
std::string FindTrayProblem(const TrayLayout& layout, const std::vector<int>& pieceNumbers = {});

}  // namespace hexfit::rules
