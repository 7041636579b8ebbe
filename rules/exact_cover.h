// Our exact-cover solver for a level: fill every piece cell of the board with the level's
// pieces, each used once, moved by translation only or also turned by sixths of a turn.
//
// The board fits one uint64_t, so the search is a plain depth-first fill: the lowest empty place
// must be covered by some piece whose lowest cell lands there. Pieces of the same shape form one
// class that is chosen by count, so two identical pieces swapped are the same picture and are
// never counted as a second solution. Classes are tried in the order of their shapes' codes,
// never in the order of the level's own numbering, so the effort does not depend on the answer.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "rules/lattice.h"
#include "rules/level_line.h"

namespace hexfit::rules {

enum class Motion { Translate, Turn };

// A shape up to translation (and turns for Motion::Turn): sorted axial cells, first at (0, 0),
// the smallest such list over the allowed turns.
std::vector<Axial> CanonicalShape(PlaceSet piece, Motion motion);

struct SolveCount {
  uint64_t solutions = 0;
  uint64_t nodes = 0;    // placements made during the search
  bool stopped = false;  // a limit ended the search early
};

class ExactCover {
 public:
  // `pieces[k]` are the cells of piece k + 1; `target` the places to fill (their union).
  ExactCover(const std::vector<PlaceSet>& pieces, Motion motion);

  // `cancel`, when given, is read now and then from another thread's point of view: once it is
  // set the search ends soon after, with `stopped` set and the count so far.
  SolveCount Count(uint64_t solutionLimit, uint64_t nodeLimit = UINT64_MAX,
                   const std::atomic<bool>* cancel = nullptr) const;
  // Up to `limit` solutions, each as the list of place sets it puts pieces on.
  std::vector<std::vector<PlaceSet>> Find(int limit) const;
  int ClassCount() const { return static_cast<int>(classCounts_.size()); }

 private:
  struct Search;
  PlaceSet target_ = 0;
  std::vector<int> classCounts_;
  // placements_[cls * kPlaces + place] = place sets of class cls whose lowest place is `place`
  std::vector<std::vector<PlaceSet>> placements_;
};

std::vector<PlaceSet> PieceSets(const Cells& cells, int pieceCount);

}  // namespace hexfit::rules
