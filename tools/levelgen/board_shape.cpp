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

// How many cells the pieces are to cover, and how many fixed cells lie among them.
struct BoardAim {
  int target = 0;
  int fixedCount = 0;
};

BoardAim AimOf(int pieces, bool avoidTurnSymmetry, Rng& rng) {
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
  if (target + fixedCount > kPlaces) fixedCount = kPlaces - target;
  return {target, fixedCount};
}

// The block of columns and rows the board is carved from, near the middle of the layout.
struct BoardBlock {
  int c0 = 0, nc = 0, r0 = 0, nr = 0;
};

// False when no block of a good shape holds the cells with little to carve away.
bool ChooseBlock(int pieces, const BoardAim& aim, Rng& rng, BoardBlock& block) {
  struct Size {
    int nc, nr;
  };
  std::vector<Size> sizes;
  for (int nc = 2; nc <= kColumns; ++nc) {
    for (int nr = 2; nr <= kRows; ++nr) {
      const int area = nc * nr;
      const int excess = area - aim.target - aim.fixedCount;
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
  block.nc = size.nc;
  block.nr = size.nr;
  block.c0 = 1 + std::min(freeCols, freeCols / 2 + rng.Below(2));
  block.r0 = 1 + std::min(freeRows, freeRows / 2 + (freeRows % 2 ? rng.Below(2) : 0));
  return true;
}

// Up to `count` fixed cells, each inside the region and apart from the others.
PlaceSet ChooseFixedCells(PlaceSet region, int count, Rng& rng) {
  PlaceSet fixed = 0;
  for (int f = 0; f < count; ++f) {
    std::vector<int> inner;
    for (PlaceSet s = region & ~fixed; s; s &= s - 1) {
      const int p = std::countr_zero(s);
      if (NeighbourCount(p, region) == 6 && !(Neighbours(p) & fixed)) inner.push_back(p);
    }
    if (inner.empty()) break;
    fixed |= Bit(inner[rng.Below(static_cast<int>(inner.size()))]);
  }
  return fixed;
}

// Carves `excess` edge cells off the region, corners more often, never the fixed cells or their
// neighbours and never splitting it; a mirrored board loses each cell with its mirror image
// about the column sum `mirrorSum` (-1: not mirrored). False when it cannot be done.
bool CarveEdges(PlaceSet& region, PlaceSet fixed, int excess, int mirrorSum, Rng& rng) {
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
    if (mirrorSum >= 0) {
      const Place pl = PlaceAt(p);
      const int m = PlaceIndex(mirrorSum - pl.column, pl.row);
      if (m != p) {
        if (excess < 2 || (keep & Bit(m)) || !(region & Bit(m))) continue;
        cut |= Bit(m);
      }
    }
    if (!IsConnected(region & ~cut)) continue;
    region &= ~cut;
    excess -= std::popcount(cut);
  }
  return excess == 0;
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
  const BoardAim aim = AimOf(pieces, avoidTurnSymmetry, rng);
  BoardBlock block;
  if (!ChooseBlock(pieces, aim, rng, block)) return false;
  PlaceSet region = Block(block.c0, block.nc, block.r0, block.nr);
  const PlaceSet fixed = ChooseFixedCells(region, aim.fixedCount, rng);
  const bool mirrored = !avoidTurnSymmetry && block.nc % 2 == 1 && rng.Chance(0.5);
  const int excess = std::popcount(region) - std::popcount(fixed) - aim.target;
  if (!CarveEdges(region, fixed, excess, mirrored ? 2 * block.c0 + block.nc - 1 : -1, rng)) {
    return false;
  }
  out.fixedCells = fixed;
  out.pieceCells = region & ~fixed;
  if (avoidTurnSymmetry && BoardHasTurnSymmetry(out.pieceCells, out.fixedCells)) return false;
  return true;
}

}  // namespace hexfit::levelgen
