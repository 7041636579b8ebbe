// What a level's cells add up to, against the rules every shipped level keeps: its pieces and
// whether each is one connected group, whether the board is one piece of land, whether its few
// fixed cells sit inside the shape, and how the game lays its pieces out in the tray. The level
// verifier turns this into its findings and the level editor into its readout, so a level the
// editor calls sound is one the verifier passes on the same grounds.
#pragma once

#include <string>
#include <vector>

#include "rules/lattice.h"
#include "rules/level_line.h"
#include "rules/tray_layout.h"

namespace hexfit::rules {

// A fixed cell holds the shape together rather than marking a hole in its edge: at least this
// many of its neighbours are board cells. A board carries only a few of them.
inline constexpr int kFixedCellMinNeighbours = 4;
inline constexpr int kMaxFixedCells = 3;

struct LevelCheck {
  int boardCells = 0;  // every place with a cell, fixed ones included
  int fixedCells = 0;
  int pieces = 0;        // piece numbers that some cell carries
  int highestPiece = 0;  // the largest of them
  // By piece number: pieceSets[k] holds the cells of piece k + 1 (empty for a number not used).
  std::vector<PlaceSet> pieceSets;
  std::vector<int> missingPieces;  // numbers below the highest that no cell carries
  std::vector<int> brokenPieces;   // pieces whose cells are not one connected group
  bool boardConnected = true;
  std::vector<Place> looseFixedCells;  // fixed cells with too few board neighbours
  // The game's tray for the pieces that exist, in piece-number order; trayProblem is empty
  // when every piece lies inside the tray and clear of the others.
  TrayLayout tray;
  std::string trayProblem;

  bool PiecesConnected() const { return brokenPieces.empty(); }
  bool FixedCellsWithinRules() const {
    return fixedCells <= kMaxFixedCells && looseFixedCells.empty();
  }
  // The non-empty piece sets, in piece-number order: what the solver and the tray work on.
  std::vector<PlaceSet> UsedPieces() const;
};

// `cells` hold -1 (or any negative value) for no cell, 0 for a fixed cell and 1..12 for a
// piece; larger values are taken as no piece and left to the caller to refuse.
LevelCheck CheckLevelCells(const Cells& cells);

}  // namespace hexfit::rules
