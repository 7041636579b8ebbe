/*
 * Turns the results of the level check and of the solution count into short texts with verdicts.
 * ReadShape copies the editor's grid onto a board-sized array, has it checked once, and passes
 * that one result to the line helpers. Each helper tests its conditions in order and reports the
 * first that applies, so a line names one problem at a time. SolutionsLine works apart from this,
 * on counts that arrive later for the pieces Countable gives.
 */
#include "model/levels/level_readout.h"

namespace hexfit {
namespace {

std::string Count(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "3", "3 and 5", "3, 5 and 7".
std::string NumberList(const std::vector<int>& numbers) {
  std::string out;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // The separator goes in front of a number, and the last one gets " and ": for 3, 5, 7 that is
    // ", " before 5 and " and " before 7.
    if (i > 0) out += i + 1 == numbers.size() ? " and " : ", ";
    out += std::to_string(numbers[i]);
  }
  return out;
}

ReadoutLine PiecesLine(const rules::LevelCheck& c) {
  if (c.pieces == 0) return {"no pieces yet", Verdict::Plain};
  // Broken pieces come before gaps in the numbering, and both before the minimum of two, so a lone
  // broken piece is reported as not connected.
  if (!c.brokenPieces.empty()) {
    const bool one = c.brokenPieces.size() == 1;
    return {(one ? "piece " : "pieces ") + NumberList(c.brokenPieces) +
                (one ? " is not connected" : " are not connected"),
            Verdict::Bad};
  }
  if (!c.missingPieces.empty()) {
    // The game plays such a level, but the numbers are the pieces' colours and the level files
    // use them without a gap.
    return {"no piece " + NumberList(c.missingPieces) + ": the numbers skip it", Verdict::Bad};
  }
  if (c.pieces < 2) return {"every level needs two pieces or more", Verdict::Bad};
  return {"every piece connected", Verdict::Good};
}

ReadoutLine LandLine(const rules::LevelCheck& c) {
  if (c.boardCells == 0) return {"no board yet", Verdict::Plain};
  if (!c.boardConnected) return {"the board is not one piece of land", Verdict::Bad};
  return {"one piece of land", Verdict::Good};
}

ReadoutLine FixedLine(const rules::LevelCheck& c) {
  if (c.boardCells == 0) return {"no fixed cells", Verdict::Plain};
  if (c.fixedCells > rules::kMaxFixedCells) {
    return {std::to_string(c.fixedCells) + " fixed cells, at most " +
                std::to_string(rules::kMaxFixedCells),
            Verdict::Bad};
  }
  // Just the first loose cell is named; the next one shows once that is put right.
  if (!c.looseFixedCells.empty()) {
    const rules::Place p = c.looseFixedCells.front();
    return {"fixed cell at column " + std::to_string(p.column) + ", row " + std::to_string(p.row) +
                " is not inside the shape",
            Verdict::Bad};
  }
  if (c.fixedCells == 0) return {"no fixed cells", Verdict::Good};
  return {"fixed cells within the rules", Verdict::Good};
}

ReadoutLine TrayLine(const rules::LevelCheck& c) {
  if (c.pieces == 0) return {"tray: empty", Verdict::Plain};
  if (!c.trayProblem.empty()) return {"tray: " + c.trayProblem, Verdict::Bad};
  return {c.tray.twoRows ? "tray: two rows" : "tray: one row", Verdict::Good};
}

}  // namespace

std::vector<rules::PlaceSet> ShapeReadout::Countable() const {
  // Off the board, `check` was never filled in, so it is not asked for pieces.
  return onBoard ? check.UsedPieces() : std::vector<rules::PlaceSet>{};
}

ShapeReadout ReadShape(const LevelGrid& grid) {
  ShapeReadout out;
  rules::Cells cells;
  // Places the grid does not reach must read as "no cell"; a 0 there would mean a fixed cell.
  cells.fill(-1);
  for (size_t c = 0; c < grid.size(); ++c) {
    for (size_t r = 0; r < grid[c].size(); ++r) {
      const int v = grid[c][r];
      // Empty places are skipped before the layout test, so a grid larger than the board still
      // passes when its surplus holds no cells.
      if (v < 0) continue;
      const int column = static_cast<int>(c) + 1;
      const int row = static_cast<int>(r) + 1;
      if (!rules::InLayout(column, row)) {
        out.size = {"the game's board has " + std::to_string(rules::kColumns) + " x " +
                        std::to_string(rules::kRows) + " places; column " + std::to_string(column) +
                        ", row " + std::to_string(row) + " is beyond",
                    Verdict::Bad};
        // Leaves onBoard false and the other four lines blank, since the check has not run.
        return out;
      }
      cells[rules::PlaceIndex(column, row)] = v;
    }
  }
  out.onBoard = true;
  out.check = rules::CheckLevelCells(cells);
  const rules::LevelCheck& c = out.check;
  if (c.boardCells == 0) {
    out.size = {"no cells yet: pick a number and paint", Verdict::Plain};
  } else {
    out.size = {Count(c.boardCells, "cell", "cells") + ", " + Count(c.pieces, "piece", "pieces") +
                    ", " + Count(c.fixedCells, "fixed cell", "fixed cells"),
                Verdict::Plain};
  }
  out.pieces = PiecesLine(c);
  out.land = LandLine(c);
  out.fixed = FixedLine(c);
  out.tray = TrayLine(c);
  return out;
}

ReadoutLine SolutionsLine(const SolutionCounter::Count& count) {
  // A count not yet done holds no result, and its zero would otherwise read as "no solution".
  if (!count.done) return {"counting…", Verdict::Plain};
  const rules::SolveCount& c = count.count;
  if (c.solutions == 0) return NoSolutionLine();
  // One solution proves uniqueness only when the search ran to its end.
  if (c.solutions == 1 && !c.stopped) return {"unique", Verdict::Good};
  // Tested before `stopped`, so ten found reads "10+ solutions" however the search ended. Below
  // ten, four found reads "4+ solutions" if stopped and "4 solutions" if complete.
  if (c.solutions >= SolutionCounter::kLimit) {
    return {std::to_string(SolutionCounter::kLimit) + "+ solutions", Verdict::Bad};
  }
  // Stopped short of the limit: the search ran into its safety net, so there may be more.
  if (c.stopped) {
    if (c.solutions == 1) return {"1 found, too many ways to try them all", Verdict::Plain};
    return {std::to_string(c.solutions) + "+ solutions", Verdict::Bad};
  }
  return {std::to_string(c.solutions) + " solutions", Verdict::Bad};
}

ReadoutLine NoSolutionLine() {
  return {"no solution", Verdict::Bad};
}

}  // namespace hexfit
