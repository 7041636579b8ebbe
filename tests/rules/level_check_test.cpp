#include "rules/level_check.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace hexfit::rules {
namespace {

using Paint = std::vector<std::pair<std::pair<int, int>, int>>;

// An empty layout with the given places (column, row) set to their values.
Cells Grid(Paint places) {
  Cells c;
  c.fill(-1);
  for (const auto& [place, value] : places) c[PlaceIndex(place.first, place.second)] = value;
  return c;
}

// Two dominoes side by side in columns 4 and 5, rows 3 and 4 (a rhombus).
Paint Rhombus() {
  return {{{4, 3}, 1}, {{4, 4}, 1}, {{5, 3}, 2}, {{5, 4}, 2}};
}

TEST(LevelCheckTest, CountsAndAGoodShape) {
  const LevelCheck c = CheckLevelCells(Grid(Rhombus()));
  EXPECT_EQ(c.boardCells, 4);
  EXPECT_EQ(c.pieces, 2);
  EXPECT_EQ(c.highestPiece, 2);
  EXPECT_EQ(c.fixedCells, 0);
  EXPECT_TRUE(c.PiecesConnected());
  EXPECT_TRUE(c.boardConnected);
  EXPECT_TRUE(c.FixedCellsWithinRules());
  EXPECT_TRUE(c.missingPieces.empty());
  EXPECT_EQ(c.UsedPieces().size(), 2u);
  EXPECT_FALSE(c.tray.twoRows);

  const LevelCheck empty = CheckLevelCells(Grid({}));
  EXPECT_EQ(empty.boardCells, 0);
  EXPECT_EQ(empty.pieces, 0);
  EXPECT_TRUE(empty.boardConnected);
  EXPECT_TRUE(empty.trayProblem.empty());
}

TEST(LevelCheckTest, FindsWhatBreaksTheRules) {
  // Piece 1 in two parts; piece 3 with no piece 2 before it.
  const LevelCheck broken = CheckLevelCells(Grid({{{1, 1}, 1}, {{1, 3}, 1}, {{1, 2}, 3}}));
  EXPECT_EQ(broken.brokenPieces, std::vector<int>{1});
  EXPECT_EQ(broken.missingPieces, std::vector<int>{2});
  EXPECT_EQ(broken.pieces, 2);
  EXPECT_EQ(broken.highestPiece, 3);

  // Two pieces far apart: each is whole, the board is not.
  const LevelCheck apart = CheckLevelCells(Grid({{{1, 1}, 1}, {{9, 6}, 2}}));
  EXPECT_TRUE(apart.PiecesConnected());
  EXPECT_FALSE(apart.boardConnected);

  // A fixed cell at the rhombus's side has two board neighbours only.
  Cells loose = Grid(Rhombus());
  loose[PlaceIndex(3, 3)] = 0;
  const LevelCheck edge = CheckLevelCells(loose);
  ASSERT_EQ(edge.looseFixedCells.size(), 1u);
  EXPECT_EQ(edge.looseFixedCells[0].column, 3);
  EXPECT_EQ(edge.looseFixedCells[0].row, 3);
  EXPECT_FALSE(edge.FixedCellsWithinRules());

  // Four fixed cells, each well inside a full board of upright dominoes.
  Cells full;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) full[PlaceIndex(c, r)] = 1 + ((c - 1) * 3 + (r - 1) / 2) % 12;
  }
  for (int c : {3, 5, 7}) full[PlaceIndex(c, 3)] = 0;
  full[PlaceIndex(5, 5)] = 0;
  const LevelCheck many = CheckLevelCells(full);
  EXPECT_EQ(many.fixedCells, 4);
  EXPECT_TRUE(many.looseFixedCells.empty());
  EXPECT_FALSE(many.FixedCellsWithinRules());
}

// The game lays out only the pieces that exist, and a problem names them by their numbers.
TEST(LevelCheckTest, TrayTakesThePiecesThatExistAndNamesThemByNumber) {
  const LevelCheck c = CheckLevelCells(Grid({{{4, 3}, 1}, {{4, 4}, 1}, {{5, 3}, 3}, {{5, 4}, 3}}));
  ASSERT_EQ(c.tray.rects.size(), 2u);
  // Two 50-wide pieces: a gap of 600 puts the second one's right edge at 702.5.
  EXPECT_EQ(c.trayProblem, "piece 3 (50x100) leaves the tray");
  EXPECT_EQ(FindTrayProblem(c.tray), "piece 2 (50x100) leaves the tray");
}

}  // namespace
}  // namespace hexfit::rules
