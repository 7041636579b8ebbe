/*
 * Draws a random board outline as sets of places, one bit per place. MakeBoard first settles how
 * many cells the pieces and the fixed cells need, then picks a block at least that large, puts the
 * fixed cells inside it and carves edge cells away until the count is exact. Carving relies on the
 * fixed cells being chosen already, since their neighbours must stay. A dead end returns false,
 * and the caller draws again with the same generator, which has moved on by then.
 */
#include "tools/levelgen/board_shape.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "tools/levelgen/level_symmetry.h"

namespace hexfit::levelgen {
namespace {

int NeighbourCount(int place, PlaceSet within) {
  return std::popcount(Neighbours(place) & within);
}

PlaceSet Block(int c0, int nc, int r0, int nr) {
  PlaceSet set = 0;
  for (int c = c0; c < c0 + nc; ++c) {
    for (int r = r0; r < r0 + nr; ++r) set |= Bit(PlaceIndex(c, r));
  }
  return set;
}

}  // namespace

int TargetPieceCells(int pieces) {
  // Average piece size by piece count: big pieces for small levels, the whole layout for 11+.
  static constexpr double kAverage[] = {0,   0,   8.5, 8.0, 7.0, 6.0, 5.5,
                                        5.4, 5.3, 5.2, 5.0, 4.8, 4.5};
  // The first two table entries are fillers, so the count is held to 2..12. 5 pieces give 5 * 6.0
  // = 30 cells; 7 give 7 * 5.4 = 37.8, rounded to 38.
  const int n = std::clamp(pieces, 2, 12);
  return std::min(kPlaces, static_cast<int>(std::lround(n * kAverage[n])));
}

bool MakeBoard(int pieces, bool avoidTurnSymmetry, Rng& rng, BoardShape& out) {
  int fixedCount = 0;
  if (rng.Chance(0.3)) fixedCount = 1;
  if (pieces >= 7 && rng.Chance(0.12)) fixedCount = 2;
  // Levels of 11 or 12 turning pieces on a plain block have thousands of solutions; a couple of
  // fixed cells and a less regular outline break most of them.
  if (pieces >= 11 && avoidTurnSymmetry) fixedCount = 2 + rng.Below(2);
  const int spread = std::max(1, pieces / 3);
  int aim = TargetPieceCells(pieces);
  if (pieces >= 11 && avoidTurnSymmetry) aim -= 3;
  const int target = std::clamp(aim + rng.Between(-spread, spread), 3 * pieces + 1, kPlaces);
  // The pieces' cells come first: fixed cells are given up when the layout cannot hold both.
  if (target + fixedCount > kPlaces) fixedCount = kPlaces - target;

  struct Size {
    int nc, nr;
  };
  std::vector<Size> sizes;
  for (int nc = 2; nc <= kColumns; ++nc) {
    for (int nr = 2; nr <= kRows; ++nr) {
      const int area = nc * nr;
      // Cells left to carve once the fixed ones are taken out. With target 30 and 1 fixed cell, a
      // block of 32 cells has 1 to carve, within its limit of 32 / 4 = 8.
      const int excess = area - target - fixedCount;
      if (excess < 0 || excess > std::max(2, area / 4)) continue;
      if (nr > nc + 1 || nc > 2 * nr + 2) continue;  // no towers, no thin strips
      // Few pieces must be wide ones (see the tray), so their board is wide and low.
      if (pieces <= 6 && (nc < 7 || nr > 4)) continue;
      sizes.push_back({nc, nr});
    }
  }
  if (sizes.empty()) return false;
  const Size size = sizes[rng.Below(static_cast<int>(sizes.size()))];
  const int freeCols = kColumns - size.nc;
  const int freeRows = kRows - size.nr;
  const int c0 = 1 + std::min(freeCols, freeCols / 2 + rng.Below(2));
  const int r0 = 1 + std::min(freeRows, freeRows / 2 + (freeRows % 2 ? rng.Below(2) : 0));
  PlaceSet region = Block(c0, size.nc, r0, size.nr);

  PlaceSet fixed = 0;
  for (int f = 0; f < fixedCount; ++f) {
    std::vector<int> inner;
    // Walks the set bits from the lowest up; s &= s - 1 drops the one just handled.
    for (PlaceSet s = region & ~fixed; s; s &= s - 1) {
      const int p = std::countr_zero(s);
      if (NeighbourCount(p, region) == 6 && !(Neighbours(p) & fixed)) inner.push_back(p);
    }
    if (inner.empty()) break;
    fixed |= Bit(inner[rng.Below(static_cast<int>(inner.size()))]);
  }

  const bool mirrored = !avoidTurnSymmetry && size.nc % 2 == 1 && rng.Chance(0.5);
  // First plus last column of the block. For columns 3 to 7 the sum is 10, so column 4 mirrors to
  // 6 and the middle column 5 to itself.
  const int mirrorSum = 2 * c0 + size.nc - 1;
  auto mirrorOf = [&](int p) {
    const Place pl = PlaceAt(p);
    return PlaceIndex(mirrorSum - pl.column, pl.row);
  };
  // Counted afresh, because fewer fixed cells than planned may have found room.
  int excess = std::popcount(region) - std::popcount(fixed) - target;
  const PlaceSet keep = fixed | [&] {
    PlaceSet n = 0;
    for (PlaceSet s = fixed; s; s &= s - 1) n |= Neighbours(std::countr_zero(s));
    return n;
  }();
  int guard = 0;
  while (excess > 0 && ++guard < 200) {
    std::vector<int> edge;
    int fewest = 7;
    for (PlaceSet s = region & ~keep; s; s &= s - 1) {
      const int p = std::countr_zero(s);
      const int nb = NeighbourCount(p, region);
      if (nb > 4 || !IsConnected(region & ~Bit(p))) continue;
      edge.push_back(p);
      fewest = std::min(fewest, nb);
    }
    if (edge.empty()) return false;
    std::vector<int> corners;
    for (int p : edge) {
      if (NeighbourCount(p, region) == fewest) corners.push_back(p);
    }
    const std::vector<int>& pool = rng.Chance(0.6) ? corners : edge;
    const int p = pool[rng.Below(static_cast<int>(pool.size()))];
    PlaceSet cut = Bit(p);
    if (mirrored) {
      const int m = mirrorOf(p);
      if (m != p) {
        // A pair costs two cells. If its partner may not go, the draw is dropped and only guard
        // moves on, which is why the loop needs that limit.
        if (excess < 2 || (keep & Bit(m)) || !(region & Bit(m))) continue;
        cut |= Bit(m);
      }
    }
    // Each cell alone left the board connected, but losing both at once may still split it.
    if (!IsConnected(region & ~cut)) continue;
    region &= ~cut;
    excess -= std::popcount(cut);
  }
  if (excess != 0) return false;
  // Written before the symmetry test, so the contents of out count only when true is returned.
  out.fixedCells = fixed;
  out.pieceCells = region & ~fixed;
  if (avoidTurnSymmetry && BoardHasTurnSymmetry(out.pieceCells, out.fixedCells)) return false;
  return true;
}

}  // namespace hexfit::levelgen
