// The text form of a level: columns left to right separated by ",", each column's values top to
// bottom separated by ";". -1 = no cell, 0 = fixed cell, 1..12 = the piece covering the cell.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/lattice.h"

namespace hexfit::levelgen {

inline constexpr int kMaxPieces = 12;

// One level on the full layout, indexed by place (board order).
using Cells = std::array<int, kPlaces>;

struct ParsedLine {
  bool ok = false;
  std::string error;                      // why the line was refused, for the log
  std::vector<std::vector<int>> columns;  // as written, any shape
};

ParsedLine ParseLevelLine(std::string_view line);

// A shipped level must list every column and every place of the layout.
bool ColumnsToCells(const std::vector<std::vector<int>>& columns, Cells& cells, std::string& error);

std::string FormatLevelLine(const Cells& cells);

// "\r\n" becomes "\n", the text is split at "\n" and empty lines are dropped.
std::vector<std::string> SplitLevelText(std::string_view text);

}  // namespace hexfit::levelgen
