// The board's hexagonal lattice: 9 columns of 6 places, column 1 at the left, row 1 at the top,
// odd columns half a cell higher than even ones. A place has an index 0..53 in board order
// (column 1 top to bottom, then column 2 ...), so a set of places fits one uint64_t.
//
// For turning and mirroring we use axial coordinates (q = column - 1, r = row - 1 - q / 2 with
// q / 2 rounded down), in which the six neighbour steps are the same from every place.
#pragma once

#include <compare>
#include <cstdint>

namespace hexfit::rules {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 6;
inline constexpr int kPlaces = kColumns * kRows;

using PlaceSet = uint64_t;  // bit i = place index i

struct Place {
  int column = 1;  // 1..9
  int row = 1;     // 1..6
};

struct Axial {
  int q = 0;
  int r = 0;
  auto operator<=>(const Axial&) const = default;
};

constexpr int PlaceIndex(int column, int row) {
  return (column - 1) * kRows + (row - 1);
}
constexpr Place PlaceAt(int index) {
  return {index / kRows + 1, index % kRows + 1};
}
constexpr bool InLayout(int column, int row) {
  return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}
constexpr PlaceSet Bit(int index) {
  return PlaceSet{1} << index;
}

Axial ToAxial(Place place);
// False when the axial point lies outside the 9 x 6 layout.
bool FromAxial(Axial a, Place& place);
// -1 outside the layout.
int IndexOfAxial(Axial a);

// The places next to `index` inside the layout.
PlaceSet Neighbours(int index);

// Turn by k sixths of a full turn about the origin (k taken mod 6).
Axial Turn(Axial a, int k);
// One of the 12 point symmetries of the lattice: 0..5 turns, 6..11 a mirror then a turn.
Axial Symmetry(Axial a, int s);
int HexDistance(Axial a, Axial b);

// Connectivity of a set on the lattice (the empty set counts as connected).
bool IsConnected(PlaceSet set);
int CountPlaces(PlaceSet set);
int LowestPlace(PlaceSet set);

}  // namespace hexfit::rules
