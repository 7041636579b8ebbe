/*
 * Checks the short texts and verdicts that describe a level: how many solutions were counted, and
 * what the shape of its grid allows. Both come from plain functions, so the tests pass in a count
 * or a grid and compare lines, with no counter running. A grid's Countable pieces are empty when
 * there is nothing to count or when it leaves the board.
 */
#include "model/levels/level_readout.h"

#include <gtest/gtest.h>

namespace hexfit {
namespace {

// Builds a finished count. A default Count is not done, which is why the first case below reads as
// still counting.
SolutionCounter::Count Counted(uint64_t solutions, bool stopped = false) {
  SolutionCounter::Count c;
  c.done = true;
  c.count.solutions = solutions;
  c.count.stopped = stopped;
  return c;
}

TEST(LevelReadoutTest, SolutionVerdicts) {
  struct Case {
    SolutionCounter::Count count;
    ReadoutLine line;
  };
  // A stopped count is a lower bound, so it gets a plus sign. One solution from a stopped search
  // is not called unique, since a second may exist, and is judged neither good nor bad.
  for (const Case& c : {
           Case{{}, {"counting…", Verdict::Plain}},
           Case{Counted(0), {"no solution", Verdict::Bad}},
           Case{Counted(1), {"unique", Verdict::Good}},
           Case{Counted(2), {"2 solutions", Verdict::Bad}},
           Case{Counted(9), {"9 solutions", Verdict::Bad}},
           Case{Counted(10, true), {"10+ solutions", Verdict::Bad}},
           // The search's safety net ended it early: more may exist.
           Case{Counted(3, true), {"3+ solutions", Verdict::Bad}},
           Case{Counted(1, true), {"1 found, too many ways to try them all", Verdict::Plain}},
       }) {
    EXPECT_EQ(SolutionsLine(c.count), c.line) << c.line.text;
  }
  EXPECT_EQ(NoSolutionLine(), (ReadoutLine{"no solution", Verdict::Bad}));
}

TEST(LevelReadoutTest, ShapeLinesOfSmallGrids) {
  // The example line -1;3;3,2;2;0 of the level format: two pieces and a fixed cell with two
  // board neighbours.
  const ShapeReadout example = ReadShape({{-1, 3, 3}, {2, 2, 0}});
  ASSERT_TRUE(example.onBoard);
  // Columns are listed first and rows inside them; -1 is an empty place and 0 a fixed cell. That
  // leaves 3, 3, 2, 2 and 0: five cells, with pieces 3 and 2 but no 1.
  EXPECT_EQ(example.size.text, "5 cells, 2 pieces, 1 fixed cell");
  EXPECT_EQ(example.pieces, (ReadoutLine{"no piece 1: the numbers skip it", Verdict::Bad}));
  EXPECT_EQ(example.land, (ReadoutLine{"one piece of land", Verdict::Good}));
  EXPECT_EQ(example.fixed.text, "fixed cell at column 2, row 3 is not inside the shape");
  EXPECT_EQ(example.fixed.verdict, Verdict::Bad);
  // One entry for each of the two pieces; the fixed cell adds none, and the bad verdict on the
  // numbering does not prevent a count.
  EXPECT_EQ(example.Countable().size(), 2u);

  const ShapeReadout good = ReadShape({{}, {}, {}, {-1, -1, 1, 1}, {-1, -1, 2, 2}});
  EXPECT_EQ(good.pieces, (ReadoutLine{"every piece connected", Verdict::Good}));
  EXPECT_EQ(good.fixed, (ReadoutLine{"no fixed cells", Verdict::Good}));
  EXPECT_EQ(good.tray.verdict, Verdict::Bad);  // two narrow pieces: the last leaves the tray

  const ShapeReadout one = ReadShape({{1, 1}});
  EXPECT_EQ(one.pieces, (ReadoutLine{"every level needs two pieces or more", Verdict::Bad}));
  EXPECT_EQ(one.tray, (ReadoutLine{"tray: one row", Verdict::Good}));

  const ShapeReadout apart = ReadShape({{1, 1, -1, -1, -1, 2}});
  EXPECT_EQ(apart.land, (ReadoutLine{"the board is not one piece of land", Verdict::Bad}));
  // The land is whole here, but piece 2 lies between the two cells of piece 1.
  const ShapeReadout broken = ReadShape({{1, 2, 1}});
  EXPECT_EQ(broken.pieces, (ReadoutLine{"piece 1 is not connected", Verdict::Bad}));

  const ShapeReadout empty = ReadShape({{-1, -1}, {-1}});
  EXPECT_EQ(empty.size.verdict, Verdict::Plain);
  EXPECT_EQ(empty.pieces.text, "no pieces yet");
  EXPECT_TRUE(empty.Countable().empty());
}

TEST(LevelReadoutTest, AGridBeyondTheGamesBoardIsNotCounted) {
  LevelGrid wide(10, std::vector<int>(6, -1));
  // Indexes start at 0 and the message counts from 1, so this cell is reported as column 10, row
  // 1.
  wide[9][0] = 1;
  const ShapeReadout r = ReadShape(wide);
  EXPECT_FALSE(r.onBoard);
  EXPECT_EQ(r.size.verdict, Verdict::Bad);
  EXPECT_NE(r.size.text.find("column 10, row 1"), std::string::npos) << r.size.text;
  EXPECT_TRUE(r.Countable().empty());
  // Empty places beyond the board do no harm.
  wide[9][0] = -1;
  wide[0].push_back(-1);
  EXPECT_TRUE(ReadShape(wide).onBoard);
}

}  // namespace
}  // namespace hexfit
