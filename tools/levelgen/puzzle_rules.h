// The puzzle's rules that the level tools build on: the lattice, level lines, piece boxes, the
// tray layout and the exact-cover solver. They are the game's own (puzzle/rules), so what the
// verifier passes is what the player's tray and board do; here they go by their short names.
#pragma once

#include "rules/exact_cover.h"
#include "rules/lattice.h"
#include "rules/level_check.h"
#include "rules/level_line.h"
#include "rules/piece_box.h"
#include "rules/tray_layout.h"

namespace hexfit::levelgen {

using rules::Axial;
using rules::Bit;
using rules::CountPlaces;
using rules::FromAxial;
using rules::HexDistance;
using rules::IndexOfAxial;
using rules::InLayout;
using rules::IsConnected;
using rules::kColumns;
using rules::kPlaces;
using rules::kRows;
using rules::LowestPlace;
using rules::Neighbours;
using rules::Place;
using rules::PlaceAt;
using rules::PlaceIndex;
using rules::PlaceSet;
using rules::Symmetry;
using rules::ToAxial;
using rules::Turn;

using rules::Cells;
using rules::CheckLevelCells;
using rules::ColumnsToCells;
using rules::FormatLevelLine;
using rules::kFixedCellMinNeighbours;
using rules::kMaxFixedCells;
using rules::kMaxPieces;
using rules::LevelCheck;
using rules::ParsedLine;
using rules::ParseLevelLine;
using rules::SplitLevelText;

using rules::MeasurePiece;
using rules::PieceBox;

using rules::FindTrayProblem;
using rules::LayOutTray;
using rules::PieceSizes;
using rules::TrayLayout;
using rules::TrayPieceSize;
using rules::TurnedPiecesHaveRoom;

using rules::CanonicalShape;
using rules::ExactCover;
using rules::Motion;
using rules::PieceSets;
using rules::SolveCount;

}  // namespace hexfit::levelgen
