// The text form of a level: columns left to right separated by ",", each column's values top to
// bottom separated by ";". -1 = no cell, 0 = fixed cell, 1..12 = the piece covering the cell.
// The game reads its level files with these operations and the level tools write and check them
// with the same ones, so a line the tools pass is a line the game reads the same way.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/lattice.h"

namespace hexfit::rules {

inline constexpr int kMaxPieces = 12;

// One level on the full layout, indexed by place (board order).
using Cells = std::array<int, kPlaces>;

struct ParsedLine {
  bool ok = false;
  std::string error;                      // why the line was refused, for the log
  std::vector<std::vector<int>> columns;  // as written, any shape; empty when refused
};

// A value is a decimal integer that fits an int, with spaces, tabs and stray "\r" around it
// tolerated and a leading "+" dropped; anything else refuses the whole line.
ParsedLine ParseLevelLine(std::string_view line);

// A shipped level must list every column and every place of the layout.
bool ColumnsToCells(const std::vector<std::vector<int>>& columns, Cells& cells, std::string& error);

std::string FormatLevelLine(const Cells& cells);

// A level file's text taken apart: "\r\n" becomes "\n", the text is split at every "\n", and
// the empty pieces are dropped; the n-th remaining line is level n.
struct LevelFileLines {
  std::string unified;  // the text with its "\r\n" turned into "\n"
  size_t pieces = 0;    // pieces after the split, empty ones included
  std::vector<std::string> lines;
};

LevelFileLines SplitLevelFile(std::string_view text);
std::vector<std::string> SplitLevelText(std::string_view text);

}  // namespace hexfit::rules
