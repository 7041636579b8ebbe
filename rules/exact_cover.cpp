/*
 * Finds the ways to tile a set of places with given pieces. The constructor does the costly work
 * once: it groups equal shapes into classes and lists the placements that stay inside the target,
 * filed by class and lowest place. Count and Find then each run a fresh Search over those
 * unchanged tables with their own copy of the class counts. They differ in their limits and in
 * whether the solutions are recorded.
 */
#include "rules/exact_cover.h"

#include <algorithm>
#include <bit>
#include <map>

namespace hexfit::rules {
namespace {

// Moves a shape so that its smallest cell is (0, 0). Sorting comes first, and subtracting one
// offset from every cell keeps that order: (3, 1), (2, 2) becomes (0, 0), (1, -1). The list must
// not be empty, as front() is read.
std::vector<Axial> Normalised(std::vector<Axial> cells) {
  std::sort(cells.begin(), cells.end());
  const Axial first = cells.front();
  for (Axial& a : cells) a = {a.q - first.q, a.r - first.r};
  return cells;
}

std::vector<Axial> ToAxials(PlaceSet set) {
  std::vector<Axial> cells;
  // s &= s - 1 clears the lowest set bit, so the loop visits the places in rising index order and
  // ends when none are left.
  for (PlaceSet s = set; s; s &= s - 1) cells.push_back(ToAxial(PlaceAt(std::countr_zero(s))));
  return cells;
}

std::vector<Axial> Turned(const std::vector<Axial>& cells, int k) {
  std::vector<Axial> out;
  out.reserve(cells.size());
  for (const Axial& a : cells) out.push_back(Turn(a, k));
  return Normalised(std::move(out));
}

}  // namespace

// Lists compare cell by cell, so the smallest of the six normalised turns is the same for any two
// pieces that match after a turn. That makes it usable as a class key.
std::vector<Axial> CanonicalShape(PlaceSet piece, Motion motion) {
  const std::vector<Axial> cells = ToAxials(piece);
  std::vector<Axial> best = Normalised(cells);
  if (motion == Motion::Turn) {
    for (int k = 1; k < 6; ++k) best = std::min(best, Turned(cells, k));
  }
  return best;
}

std::vector<PlaceSet> PieceSets(const Cells& cells, int pieceCount) {
  std::vector<PlaceSet> sets(pieceCount, 0);
  for (int i = 0; i < kPlaces; ++i) {
    // Fixed cells, places without a cell and numbers above pieceCount end up in no set.
    if (cells[i] >= 1 && cells[i] <= pieceCount) sets[cells[i] - 1] |= Bit(i);
  }
  return sets;
}

ExactCover::ExactCover(const std::vector<PlaceSet>& pieces, Motion motion) {
  std::map<std::vector<Axial>, int> classes;  // ordered by shape code
  for (PlaceSet p : pieces) {
    target_ |= p;
    // An empty piece is skipped here because it has no first cell to normalise by.
    if (p) ++classes[CanonicalShape(p, motion)];
  }
  placements_.assign(classes.size() * kPlaces, {});
  int cls = 0;
  for (const auto& [shape, count] : classes) {
    classCounts_.push_back(count);
    std::vector<std::vector<Axial>> orientations{shape};
    if (motion == Motion::Turn) {
      for (int k = 1; k < 6; ++k) orientations.push_back(Turned(shape, k));
      std::sort(orientations.begin(), orientations.end());
      // Symmetric shapes repeat themselves: a straight pair of cells has only 3 different
      // orientations among its 6 turns.
      orientations.erase(std::unique(orientations.begin(), orientations.end()), orientations.end());
    }
    for (const auto& o : orientations) {
      for (PlaceSet s = target_; s; s &= s - 1) {
        // The anchor is where the orientation's (0, 0) cell lands. Axial order, q then r, agrees
        // with index order, column then row, so the anchor is also the lowest bit of the finished
        // mask.
        const Axial anchor = ToAxial(PlaceAt(std::countr_zero(s)));
        PlaceSet mask = 0;
        bool fits = true;
        for (const Axial& a : o) {
          const int idx = IndexOfAxial({anchor.q + a.q, anchor.r + a.r});
          if (idx < 0 || !(target_ & Bit(idx))) {
            fits = false;
            break;
          }
          mask |= Bit(idx);
        }
        if (fits) placements_[cls * kPlaces + std::countr_zero(mask)].push_back(mask);
      }
    }
    for (int place = 0; place < kPlaces; ++place) {
      auto& v = placements_[cls * kPlaces + place];
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    }
    ++cls;
  }
}

// Reading an atomic at every placement would cost the search a good share of its speed; every
// few thousand placements is still well under a millisecond apart.
constexpr uint64_t kCancelCheckMask = 4095;

// The state of one run. `left` holds how many pieces of each class are still to be placed; Run
// lowers a count before it recurses and restores it afterwards, and does the same with `stack`
// when solutions are recorded.
struct ExactCover::Search {
  const ExactCover& cover;
  std::vector<int> left;
  uint64_t solutionLimit;
  uint64_t nodeLimit;
  SolveCount result;
  std::vector<PlaceSet> stack;
  std::vector<std::vector<PlaceSet>>* found = nullptr;
  const std::atomic<bool>* cancel = nullptr;

  void Run(PlaceSet open) {
    // With pieces that do not overlap, their areas add up to the target, so nothing left open
    // means that every piece has been placed.
    if (!open) {
      ++result.solutions;
      if (found) found->push_back(stack);
      if (result.solutions >= solutionLimit) result.stopped = true;
      return;
    }
    const int place = std::countr_zero(open);
    const int classes = static_cast<int>(left.size());
    for (int c = 0; c < classes; ++c) {
      if (!left[c]) continue;
      for (PlaceSet mask : cover.placements_[c * kPlaces + place]) {
        // A placement that touches a filled place is no use; all its cells must still be open.
        if (mask & ~open) continue;
        // The count rises before the test, so a limit of 10 stops at the eleventh placement and
        // reports 11 nodes.
        if (++result.nodes > nodeLimit) {
          result.stopped = true;
          return;
        }
        if (cancel && (result.nodes & kCancelCheckMask) == 0 &&
            cancel->load(std::memory_order_relaxed)) {
          result.stopped = true;
          return;
        }
        --left[c];
        if (found) stack.push_back(mask);
        Run(open & ~mask);
        if (found) stack.pop_back();
        ++left[c];
        // Tested after the undo, so a stopped search unwinds without trying further placements.
        if (result.stopped) return;
      }
    }
  }
};

SolveCount ExactCover::Count(uint64_t solutionLimit, uint64_t nodeLimit,
                             const std::atomic<bool>* cancel) const {
  // The search itself first reads the flag at node 4096, so a smaller one would otherwise miss a
  // cancel that was already set.
  if (cancel && cancel->load(std::memory_order_relaxed)) return {0, 0, true};
  Search s{*this, classCounts_, solutionLimit, nodeLimit, {}, {}, nullptr, cancel};
  s.Run(target_);
  return s.result;
}

std::vector<std::vector<PlaceSet>> ExactCover::Find(int limit) const {
  std::vector<std::vector<PlaceSet>> found;
  // A limit of 0 or less is raised to 1, which also keeps a negative value from turning into a
  // huge unsigned one.
  Search s{*this,  classCounts_, static_cast<uint64_t>(std::max(limit, 1)), UINT64_MAX, {}, {},
           &found, nullptr};
  s.Run(target_);
  return found;
}

}  // namespace hexfit::rules
