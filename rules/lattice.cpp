/*
 * Converts between board places and axial coordinates and answers questions of adjacency,
 * distance, symmetry and connectivity. Steps and turns are worked out in axial form, then
 * IndexOfAxial maps the result back and rejects points off the layout. Neighbour sets come from a
 * table built on first use.
 */
#include "rules/lattice.h"

#include <array>
#include <bit>
#include <cstdlib>

namespace hexfit::rules {
namespace {

// Rounds down for negative q too, where plain division would round towards zero: -3 gives -2, not
// -1. Steps to the left of column 1 produce such values.
int FloorHalf(int q) {
  return (q - (q & 1)) / 2;
}

std::array<PlaceSet, kPlaces> BuildNeighbours() {
  std::array<PlaceSet, kPlaces> table{};
  static constexpr Axial kSteps[6] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
  for (int i = 0; i < kPlaces; ++i) {
    const Axial a = ToAxial(PlaceAt(i));
    for (const Axial& s : kSteps) {
      const int j = IndexOfAxial({a.q + s.q, a.r + s.r});
      if (j >= 0) table[i] |= Bit(j);
    }
  }
  return table;
}

const std::array<PlaceSet, kPlaces>& NeighbourTable() {
  static const std::array<PlaceSet, kPlaces> table = BuildNeighbours();
  return table;
}

}  // namespace

Axial ToAxial(Place place) {
  const int q = place.column - 1;
  // Column 4, row 2 has q = 3 and r = 2 - 1 - 1 = 0.
  return {q, place.row - 1 - FloorHalf(q)};
}

bool FromAxial(Axial a, Place& place) {
  const int column = a.q + 1;
  const int row = a.r + FloorHalf(a.q) + 1;
  if (!InLayout(column, row)) return false;
  place = {column, row};
  return true;
}

int IndexOfAxial(Axial a) {
  Place p;
  return FromAxial(a, p) ? PlaceIndex(p.column, p.row) : -1;
}

PlaceSet Neighbours(int index) {
  return NeighbourTable()[index];
}

Axial Turn(Axial a, int k) {
  // Brings negative turns into 0..5 as well: -1 becomes 5.
  k = ((k % 6) + 6) % 6;
  for (int i = 0; i < k; ++i) a = {-a.r, a.q + a.r};
  return a;
}

Axial Symmetry(Axial a, int s) {
  if (s >= 6) a = {a.q, -a.q - a.r};
  return Turn(a, s % 6);
}

int HexDistance(Axial a, Axial b) {
  const int dq = a.q - b.q;
  const int dr = a.r - b.r;
  // From (0, 0) to (2, -1) this is (2 + 1 + 1) / 2 = 2 steps.
  return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

int CountPlaces(PlaceSet set) {
  return std::popcount(set);
}
int LowestPlace(PlaceSet set) {
  return set ? std::countr_zero(set) : -1;
}

bool IsConnected(PlaceSet set) {
  if (!set) return true;
  // Isolates the lowest set bit as the starting place; the flood then grows from it, one ring of
  // neighbours at a time.
  PlaceSet reached = set & (~set + 1);
  PlaceSet frontier = reached;
  while (frontier) {
    PlaceSet next = 0;
    for (PlaceSet f = frontier; f; f &= f - 1) next |= Neighbours(std::countr_zero(f));
    // Dropping places already reached is what lets the frontier run empty and the loop end.
    next &= set & ~reached;
    reached |= next;
    frontier = next;
  }
  return reached == set;
}

}  // namespace hexfit::rules
