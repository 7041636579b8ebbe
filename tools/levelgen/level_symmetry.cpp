/*
 * Reduces a level to a text key that stays the same when the level is moved, turned, mirrored or
 * renumbered. Transformed applies one of the twelve lattice symmetries to the labelled cells, then
 * shifts and sorts them; Encode turns that list into text, and the smallest of the twelve texts is
 * the key. The turn test works on the same shifted and sorted lists, but compares them directly
 * and ignores how the board is cut.
 */
#include "tools/levelgen/level_symmetry.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

namespace hexfit::levelgen {
namespace {

struct Labelled {
  Axial a;
  int label;
};

std::vector<Labelled> Transformed(const std::vector<Labelled>& cells, int s) {
  std::vector<Labelled> out;
  int minQ = INT_MAX, minR = INT_MAX;
  for (const Labelled& c : cells) {
    const Axial t = Symmetry(c.a, s);
    out.push_back({t, c.label});
    minQ = std::min(minQ, t.q);
    minR = std::min(minR, t.r);
  }
  for (Labelled& c : out) c.a = {c.a.q - minQ, c.a.r - minR};
  std::sort(out.begin(), out.end(), [](const Labelled& x, const Labelled& y) { return x.a < y.a; });
  return out;
}

std::string Encode(const std::vector<Labelled>& cells) {
  int relabel[kMaxPieces + 1];
  // Pieces are renumbered in the order the sorted cells meet them, so labels 3, 0, 1, 3 encode as
  // B, A, C, B; fixed cells stay A.
  std::fill(std::begin(relabel), std::end(relabel), -1);
  int next = 1;
  std::string key;
  for (const Labelled& c : cells) {
    int label = 0;
    if (c.label > 0) {
      if (relabel[c.label] < 0) relabel[c.label] = next++;
      label = relabel[c.label];
    }
    key += static_cast<char>(c.a.q + 32);
    key += static_cast<char>(c.a.r + 32);
    key += static_cast<char>(label + 'A');
  }
  return key;
}

}  // namespace

std::string CanonicalLevelKey(const Cells& cells) {
  std::vector<Labelled> list;
  for (int i = 0; i < kPlaces; ++i) {
    if (cells[i] < 0) continue;
    // Capping the label keeps it inside Encode's relabel table.
    list.push_back({ToAxial(PlaceAt(i)), std::min(cells[i], kMaxPieces)});
  }
  std::string best;
  for (int s = 0; s < 12; ++s) {
    std::string key = Encode(Transformed(list, s));
    if (s == 0 || key < best) best = std::move(key);
  }
  return best;
}

bool BoardHasTurnSymmetry(PlaceSet pieceCells, PlaceSet fixedCells) {
  std::vector<Labelled> list;
  for (int i = 0; i < kPlaces; ++i) {
    if (pieceCells & Bit(i)) list.push_back({ToAxial(PlaceAt(i)), 1});
    if (fixedCells & Bit(i)) list.push_back({ToAxial(PlaceAt(i)), 0});
  }
  auto same = [](const std::vector<Labelled>& x, const std::vector<Labelled>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
      if (x[i].a != y[i].a || x[i].label != y[i].label) return false;
    }
    return true;
  };
  const std::vector<Labelled> base = Transformed(list, 0);
  // Starts at 1 because 0 is the base itself. An empty board matches at the first turn and gives
  // true.
  for (int k = 1; k < 6; ++k) {
    if (same(base, Transformed(list, k))) return true;
  }
  return false;
}

}  // namespace hexfit::levelgen
