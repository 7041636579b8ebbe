#include "tools/levelgen/level_symmetry.h"

#include <gtest/gtest.h>

namespace hexfit::levelgen {
namespace {

Cells Empty() {
  Cells c;
  c.fill(-1);
  return c;
}

// A small level: piece 1 = (2,2),(2,3); piece 2 = (3,2),(3,3),(4,2); a fixed cell at (3,4).
Cells Sample() {
  Cells c = Empty();
  c[PlaceIndex(2, 2)] = c[PlaceIndex(2, 3)] = 1;
  c[PlaceIndex(3, 2)] = c[PlaceIndex(3, 3)] = c[PlaceIndex(4, 2)] = 2;
  c[PlaceIndex(3, 4)] = 0;
  return c;
}

// The level under symmetry `symmetry`, moved by the first shift that keeps it in the layout;
// false when there is none.
bool Apply(const Cells& in, int symmetry, int skip, Cells& out) {
  for (int dq = -8; dq <= 8; ++dq) {
    for (int dr = -8; dr <= 8; ++dr) {
      out = Empty();
      bool inside = true;
      for (int i = 0; i < kPlaces && inside; ++i) {
        if (in[i] < 0) continue;
        const Axial a = Symmetry(ToAxial(PlaceAt(i)), symmetry);
        const int j = IndexOfAxial({a.q + dq, a.r + dr});
        if (j < 0)
          inside = false;
        else
          out[j] = in[i];
      }
      if (inside && skip-- == 0) return true;
    }
  }
  return false;
}

TEST(LevelSymmetryTest, MovedTurnedMirroredAndRenumberedLevelsAreTheSame) {
  const Cells base = Sample();
  const std::string key = CanonicalLevelKey(base);
  for (int s = 0; s < 12; ++s) {
    for (int skip : {0, 7}) {
      Cells moved;
      ASSERT_TRUE(Apply(base, s, skip, moved)) << "symmetry " << s;
      EXPECT_EQ(CanonicalLevelKey(moved), key) << "symmetry " << s;
    }
  }
  Cells renumbered = base;
  for (int& v : renumbered) v = v == 1 ? 2 : v == 2 ? 1 : v;
  EXPECT_EQ(CanonicalLevelKey(renumbered), key);
}

TEST(LevelSymmetryTest, OtherCuttingsAndFixedCellsDiffer) {
  const Cells base = Sample();
  Cells recut = base;
  recut[PlaceIndex(3, 2)] = 1;  // piece 1 takes a cell of piece 2
  EXPECT_NE(CanonicalLevelKey(recut), CanonicalLevelKey(base));
  Cells unfixed = base;
  unfixed[PlaceIndex(3, 4)] = 2;
  EXPECT_NE(CanonicalLevelKey(unfixed), CanonicalLevelKey(base));
}

TEST(LevelSymmetryTest, TurnSymmetricBoards) {
  PlaceSet flower = Bit(PlaceIndex(4, 3)) | Neighbours(PlaceIndex(4, 3));
  EXPECT_TRUE(BoardHasTurnSymmetry(flower, 0));
  // Turned by half a turn the rhombus (1,1),(1,2),(2,1),(2,2) is itself.
  const PlaceSet rhombus =
      Bit(PlaceIndex(1, 1)) | Bit(PlaceIndex(1, 2)) | Bit(PlaceIndex(2, 1)) | Bit(PlaceIndex(2, 2));
  EXPECT_TRUE(BoardHasTurnSymmetry(rhombus, 0));
  // A fixed cell off the centre breaks the flower's symmetry.
  EXPECT_FALSE(BoardHasTurnSymmetry(flower & ~Bit(PlaceIndex(4, 2)), Bit(PlaceIndex(4, 2))));
  // The whole layout has odd columns at both ends, so half a turn does not map it onto itself.
  EXPECT_FALSE(BoardHasTurnSymmetry((PlaceSet{1} << kPlaces) - 1, 0));
  // Eight columns (odd at one end, even at the other) do.
  EXPECT_TRUE(BoardHasTurnSymmetry((PlaceSet{1} << (8 * kRows)) - 1, 0));
}

}  // namespace
}  // namespace hexfit::levelgen
