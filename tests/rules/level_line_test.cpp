/*
 * Checks the text form of a level in both directions: a line is parsed into columns, the columns
 * are laid into the fixed grid, and the cells are formatted back into the same line. Parsing
 * accepts a partial grid, which the step into cells then refuses; both explain a refusal in an
 * error text.
 */
#include "rules/level_line.h"

#include <gtest/gtest.h>

namespace hexfit::rules {
namespace {

TEST(LevelLineTest, ParsesTheTwoColumnExample) {
  const ParsedLine p = ParseLevelLine("-1;3;3,2;2;0");
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.columns, (std::vector<std::vector<int>>{{-1, 3, 3}, {2, 2, 0}}));
}

TEST(LevelLineTest, ToleratesSignsAndSpaces) {
  const ParsedLine p = ParseLevelLine(" +4 ;-1\t, 0 ");
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.columns, (std::vector<std::vector<int>>{{4, -1}, {0}}));
}

TEST(LevelLineTest, RefusesWhatIsNotAnInteger) {
  // A form feed or vertical tab is no white space the game lets stand around a value.
  for (const char* bad :
       {"1;x", "1;;2", "", "1,", "1;2.5", "1;+", "1;99999999999", "- 1", "1 2", "1;\v2", "\f1"}) {
    const ParsedLine p = ParseLevelLine(bad);
    EXPECT_FALSE(p.ok) << bad;
    EXPECT_FALSE(p.error.empty()) << bad;
    // One bad value voids the whole line: "1;x" gives no columns, although its 1 could be read.
    EXPECT_TRUE(p.columns.empty()) << bad;
  }
}

TEST(LevelLineTest, CellsNeedTheWholeLayoutAndFormatBack) {
  Cells cells{};
  std::string error;
  EXPECT_FALSE(ColumnsToCells(ParseLevelLine("-1;3;3,2;2;0").columns, cells, error));
  EXPECT_NE(error.find("2 columns"), std::string::npos);

  std::string line;
  for (int c = 1; c <= kColumns; ++c) {
    if (c > 1) line += ',';
    line += c == 4 ? "1;1;2;2;0;-1" : "-1;-1;-1;-1;-1;-1";
  }
  ASSERT_TRUE(ColumnsToCells(ParseLevelLine(line).columns, cells, error)) << error;
  // Columns and rows count from 1, so row 3 of "1;1;2;2;0;-1" is the first 2.
  EXPECT_EQ(cells[PlaceIndex(4, 1)], 1);
  EXPECT_EQ(cells[PlaceIndex(4, 3)], 2);
  EXPECT_EQ(cells[PlaceIndex(4, 5)], 0);
  EXPECT_EQ(cells[PlaceIndex(4, 6)], -1);
  EXPECT_EQ(FormatLevelLine(cells), line);

  std::string shortColumn = line;
  // The 12 characters are all of column 4; its replacement has five values, one short of the
  // layout.
  shortColumn.replace(shortColumn.find("1;1;2;2;0;-1"), 12, "1;1;2;2;0");
  EXPECT_FALSE(ColumnsToCells(ParseLevelLine(shortColumn).columns, cells, error));
  EXPECT_NE(error.find("column 4"), std::string::npos);
}

TEST(LevelLineTest, SplitsFilesLikeTheGame) {
  EXPECT_EQ(SplitLevelText("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitLevelText("a\n\n\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(SplitLevelText("\r\n\n").empty());
  // The game logs the text and the count of pieces, empty ones included, as it loads a file.
  const LevelFileLines file = SplitLevelFile("a\r\n\r\nb\r\n");
  EXPECT_EQ(file.unified, "a\n\nb\n");
  // Cutting "a\n\nb\n" at each line feed gives "a", "", "b" and "", the last from the closing line
  // feed.
  EXPECT_EQ(file.pieces, 4u);
  EXPECT_EQ(file.lines, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace hexfit::rules
