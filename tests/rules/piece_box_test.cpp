#include "rules/piece_box.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace hexfit::rules {
namespace {

PlaceSet Cells(std::initializer_list<std::pair<int, int>> places) {
  PlaceSet s = 0;
  for (auto [c, r] : places) s |= Bit(PlaceIndex(c, r));
  return s;
}

TEST(PieceBoxTest, SizesFromColumnsRowsAndHalfCells) {
  struct Case {
    const char* what;
    PlaceSet piece;
    int width, height;
    int offY;  // 25 lifts the lattice when no top cell stands in an odd column
    int firstLocalColumn;
  } cases[] = {
      {"one cell, odd column", Cells({{3, 2}}), 50, 50, 0, 1},
      {"one cell, even column", Cells({{4, 2}}), 50, 50, 25, 0},
      {"three columns in one row", Cells({{3, 2}, {4, 2}, {5, 2}}), 130, 80, 0, 1},
      {"odd column only, two rows", Cells({{3, 2}, {3, 3}}), 50, 100, 0, 1},
      // top cell in an even column, bottom cell in an odd one: both half cells are missing
      {"even top, odd bottom", Cells({{2, 2}, {3, 3}}), 90, 70, 25, 0},
      {"odd top, even bottom", Cells({{3, 2}, {4, 3}}), 90, 130, 0, 1},
  };
  for (const Case& c : cases) {
    const PieceBox b = MeasurePiece(c.piece);
    EXPECT_EQ(b.width, c.width) << c.what;
    EXPECT_EQ(b.height, c.height) << c.what;
    EXPECT_EQ(b.offY, c.offY) << c.what;
    EXPECT_EQ(b.FirstLocalColumn(), c.firstLocalColumn) << c.what;
    EXPECT_EQ(b.colBeginWithZero, c.firstLocalColumn == 0) << c.what;
  }
}

}  // namespace
}  // namespace hexfit::rules
