#include "rules/lattice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace hexfit::rules {
namespace {

std::set<std::pair<int, int>> NeighbourPlaces(int column, int row) {
  std::set<std::pair<int, int>> out;
  for (PlaceSet s = Neighbours(PlaceIndex(column, row)); s; s &= s - 1) {
    const Place p = PlaceAt(LowestPlace(s));
    out.insert({p.column, p.row});
  }
  return out;
}

// Columns 2 to 4, rows 2 to 4; odd columns stand half a cell higher:
//
//        col 2   col 3   col 4
//               (3,2)
//        (2,2)          (4,2)
//               (3,3)
//        (2,3)          (4,3)
//               (3,4)
//        (2,4)          (4,4)
//
// So (3,3) touches (2,2), (2,3), (4,2), (4,3) beside it, and the even column's (2,3) touches
// (1,3), (1,4), (3,3), (3,4).
TEST(LatticeTest, NeighboursFollowTheDrawing) {
  using S = std::set<std::pair<int, int>>;
  EXPECT_EQ(NeighbourPlaces(3, 3), (S{{3, 2}, {3, 4}, {2, 2}, {2, 3}, {4, 2}, {4, 3}}));
  EXPECT_EQ(NeighbourPlaces(2, 3), (S{{2, 2}, {2, 4}, {1, 3}, {1, 4}, {3, 3}, {3, 4}}));
  // Corners and edges lose the places outside the layout.
  EXPECT_EQ(NeighbourPlaces(1, 1), (S{{1, 2}, {2, 1}}));
  EXPECT_EQ(NeighbourPlaces(2, 6), (S{{2, 5}, {1, 6}, {3, 6}}));
  EXPECT_EQ(NeighbourPlaces(9, 1), (S{{9, 2}, {8, 1}}));
  EXPECT_EQ(NeighbourPlaces(8, 1), (S{{8, 2}, {7, 1}, {7, 2}, {9, 1}, {9, 2}}));
}

// The tray's own lattice: columns 39 apart, rows 45.5, odd columns 23 higher. Two places are
// neighbours exactly when their centres are about one cell apart there.
TEST(LatticeTest, NeighboursAreTheNearestCentresOfTheDrawnLattice) {
  auto centre = [](int index) {
    const Place p = PlaceAt(index);
    return std::pair<double, double>{39.0 * p.column, -45.5 * p.row + (p.column % 2 ? 23 : 0)};
  };
  for (int a = 0; a < kPlaces; ++a) {
    for (int b = 0; b < kPlaces; ++b) {
      if (a == b) continue;
      const auto [ax, ay] = centre(a);
      const auto [bx, by] = centre(b);
      const bool close = std::hypot(ax - bx, ay - by) < 50;
      EXPECT_EQ(close, (Neighbours(a) & Bit(b)) != 0) << a << " " << b;
    }
  }
}

TEST(LatticeTest, AxialRoundTripAndTurnsKeepNeighbours) {
  for (int i = 0; i < kPlaces; ++i) {
    EXPECT_EQ(IndexOfAxial(ToAxial(PlaceAt(i))), i);
    const Axial a = ToAxial(PlaceAt(i));
    EXPECT_EQ(Turn(a, 6), a);
    EXPECT_EQ(Symmetry(Symmetry(a, 6), 6), a);  // a mirror twice is nothing
    for (PlaceSet s = Neighbours(i); s; s &= s - 1) {
      const Axial b = ToAxial(PlaceAt(LowestPlace(s)));
      EXPECT_EQ(HexDistance(a, b), 1);
      for (int sym = 0; sym < 12; ++sym)
        EXPECT_EQ(HexDistance(Symmetry(a, sym), Symmetry(b, sym)), 1);
    }
  }
  EXPECT_EQ(IndexOfAxial({9, 0}), -1);
  EXPECT_EQ(IndexOfAxial({0, 6}), -1);
}

TEST(LatticeTest, Connectivity) {
  const PlaceSet column1 = Bit(PlaceIndex(1, 1)) | Bit(PlaceIndex(1, 2)) | Bit(PlaceIndex(1, 3));
  EXPECT_TRUE(IsConnected(column1));
  EXPECT_TRUE(IsConnected(0));
  EXPECT_FALSE(IsConnected(Bit(PlaceIndex(1, 1)) | Bit(PlaceIndex(1, 3))));
  // (1,2) and (2,1): odd column 1 meets rows 1 and 2 of column 2.
  EXPECT_TRUE(IsConnected(Bit(PlaceIndex(1, 2)) | Bit(PlaceIndex(2, 1))));
  EXPECT_FALSE(IsConnected(Bit(PlaceIndex(1, 1)) | Bit(PlaceIndex(2, 2))));
}

}  // namespace
}  // namespace hexfit::rules
