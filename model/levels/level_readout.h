// What the level editor tells its designer about the grid under the brush: the size of the
// level, whether its pieces and its board hold together, whether its fixed cells and its tray
// keep the rules the shipped levels keep (rules::CheckLevelCells), and how many solutions it has
// by translation and with turns (SolutionCounter). Each line comes with a verdict, which the
// editor shows in its colour: a designer scans for red.
#pragma once

#include <string>
#include <vector>

#include "model/levels/define.h"
#include "model/levels/solution_counter.h"
#include "rules/level_check.h"

namespace hexfit {

enum class Verdict { Plain, Good, Bad };

struct ReadoutLine {
  std::string text;
  Verdict verdict = Verdict::Plain;
  bool operator==(const ReadoutLine&) const = default;
};

struct ShapeReadout {
  // False when the grid cannot be put on the game's board (larger than it, or a place without
  // a number); `size` then says why and there is nothing to count.
  bool onBoard = false;
  rules::LevelCheck check;
  ReadoutLine size, pieces, land, fixed, tray;
  // The pieces to count solutions for; empty when there are none.
  std::vector<rules::PlaceSet> Countable() const;
};

// `grid` is the editor's columns, left to right, each top to bottom, of any size.
ShapeReadout ReadShape(const LevelGrid& grid);

// "unique" (good), "2 solutions", "10+ solutions", "no solution" (bad), or "counting…" while
// the count is not in.
ReadoutLine SolutionsLine(const SolutionCounter::Count& count);
// For a grid with nothing to count: "no solution" as well, since there is no level yet.
ReadoutLine NoSolutionLine();

}  // namespace hexfit
