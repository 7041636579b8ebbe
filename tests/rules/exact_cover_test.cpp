#include "rules/exact_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <thread>

namespace hexfit::rules {
namespace {

PlaceSet P(int c, int r) {
  return Bit(PlaceIndex(c, r));
}

// The four places (1,1), (1,2), (2,1), (2,2) form a rhombus. Two dominoes fill it either both
// upright or both slanting from column 1 to column 2; the third direction never fits.
TEST(ExactCoverTest, RhombusOfTwoDominoes) {
  const std::vector<PlaceSet> upright = {P(1, 1) | P(1, 2), P(2, 1) | P(2, 2)};
  const SolveCount byTranslation = ExactCover(upright, Motion::Translate).Count(100);
  EXPECT_EQ(byTranslation.solutions, 1u);  // the two equal dominoes swapped are no new picture
  EXPECT_FALSE(byTranslation.stopped);
  EXPECT_EQ(ExactCover(upright, Motion::Turn).Count(100).solutions, 2u);
  EXPECT_EQ(ExactCover(upright, Motion::Turn).Count(1).solutions, 1u);
  EXPECT_TRUE(ExactCover(upright, Motion::Turn).Count(1).stopped);
}

TEST(ExactCoverTest, FullLayoutOfUprightDominoesHasOneTilingByTranslation) {
  std::vector<PlaceSet> pieces;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; r += 2) pieces.push_back(P(c, r) | P(c, r + 1));
  }
  EXPECT_EQ(ExactCover(pieces, Motion::Translate).Count(10).solutions, 1u);
  const auto found = ExactCover(pieces, Motion::Translate).Find(10);
  ASSERT_EQ(found.size(), 1u);
  std::vector<PlaceSet> a = found[0], b = pieces;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
}

TEST(ExactCoverTest, NodeLimitStopsTheSearch) {
  std::vector<PlaceSet> pieces;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; r += 2) pieces.push_back(P(c, r) | P(c, r + 1));
  }
  const SolveCount c = ExactCover(pieces, Motion::Turn).Count(UINT64_MAX, 1000);
  EXPECT_TRUE(c.stopped);
  EXPECT_LE(c.nodes, 1001u);
}

TEST(ExactCoverTest, CancelStopsTheSearchFromAnotherThread) {
  std::vector<PlaceSet> pieces;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; r += 2) pieces.push_back(P(c, r) | P(c, r + 1));
  }
  const ExactCover cover(pieces, Motion::Turn);
  std::atomic<bool> cancel{true};
  const SolveCount before = cover.Count(UINT64_MAX, UINT64_MAX, &cancel);
  EXPECT_TRUE(before.stopped);
  EXPECT_EQ(before.nodes, 0u);

  // Counting every tiling of the whole layout by dominoes that turn takes far longer than the
  // moment the other thread waits before it cancels.
  cancel = false;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cancel = true;
  });
  const SolveCount during = cover.Count(UINT64_MAX, UINT64_MAX, &cancel);
  stopper.join();
  EXPECT_TRUE(during.stopped);
  EXPECT_GT(during.nodes, 0u);
  std::atomic<bool> never{false};
  EXPECT_EQ(ExactCover(pieces, Motion::Translate).Count(10, UINT64_MAX, &never).solutions, 1u);
}

// An independent count for small cuttings: place the pieces one by one (each piece in every
// position and turn), and collect the distinct pictures, a picture being which cells carry
// which shape.
std::set<std::vector<std::pair<std::vector<Axial>, PlaceSet>>> Pictures(
    const std::vector<PlaceSet>& pieces, Motion motion) {
  PlaceSet target = 0;
  for (PlaceSet p : pieces) target |= p;
  std::set<std::vector<std::pair<std::vector<Axial>, PlaceSet>>> out;
  std::vector<std::pair<std::vector<Axial>, PlaceSet>> chosen;
  std::function<void(size_t, PlaceSet)> place = [&](size_t k, PlaceSet used) {
    if (k == pieces.size()) {
      if (used == target) {
        auto pic = chosen;
        std::sort(pic.begin(), pic.end());
        out.insert(pic);
      }
      return;
    }
    std::vector<Axial> cells;
    for (PlaceSet s = pieces[k]; s; s &= s - 1)
      cells.push_back(ToAxial(PlaceAt(std::countr_zero(s))));
    const int turns = motion == Motion::Turn ? 6 : 1;
    for (int t = 0; t < turns; ++t) {
      for (int dq = -12; dq <= 12; ++dq) {
        for (int dr = -12; dr <= 12; ++dr) {
          PlaceSet m = 0;
          bool ok = true;
          for (const Axial& a : cells) {
            const Axial b = Turn(a, t);
            const int idx = IndexOfAxial({b.q + dq, b.r + dr});
            if (idx < 0 || !(target & Bit(idx)) || (used & Bit(idx)) || (m & Bit(idx))) {
              ok = false;
              break;
            }
            m |= Bit(idx);
          }
          if (!ok) continue;
          chosen.push_back({CanonicalShape(pieces[k], motion), m});
          place(k + 1, used | m);
          chosen.pop_back();
        }
      }
    }
  };
  place(0, 0);
  return out;
}

// A fixed stream with a fixed mapping to ranges, so the sampled cuttings are the same on every
// standard library.
class Draws {
 public:
  explicit Draws(uint64_t seed) : gen_(seed) {}
  int Between(int lo, int hi) { return lo + static_cast<int>(gen_() % (hi - lo + 1)); }
  int Below(int n) { return static_cast<int>(gen_() % n); }

 private:
  std::mt19937_64 gen_;
};

TEST(ExactCoverTest, AgreesWithABruteForceCountOnSmallCuttings) {
  Draws rng(11);
  int checked = 0, ambiguous = 0;
  for (int round = 0; round < 60; ++round) {
    // A random connected patch of 6 to 9 places cut into 2 or 3 connected pieces.
    const int size = rng.Between(6, 9);
    PlaceSet patch = Bit(PlaceIndex(rng.Between(3, 6), rng.Between(2, 5)));
    while (std::popcount(patch) < size) {
      std::vector<int> edge;
      for (PlaceSet s = patch; s; s &= s - 1) {
        for (PlaceSet n = Neighbours(std::countr_zero(s)) & ~patch; n; n &= n - 1)
          edge.push_back(std::countr_zero(n));
      }
      patch |= Bit(edge[rng.Below(static_cast<int>(edge.size()))]);
    }
    const int count = rng.Between(2, 3);
    std::vector<PlaceSet> pieces(count, 0);
    std::vector<int> places;
    for (PlaceSet s = patch; s; s &= s - 1) places.push_back(std::countr_zero(s));
    for (int k = 0; k < count; ++k) pieces[k] = Bit(places[k * places.size() / count]);
    PlaceSet open = patch;
    for (PlaceSet p : pieces) open &= ~p;
    bool grew = true;
    while (open && grew) {
      grew = false;
      for (auto& p : pieces) {
        PlaceSet around = 0;
        for (PlaceSet s = p; s; s &= s - 1) around |= Neighbours(std::countr_zero(s));
        if (around & open) {
          const PlaceSet pick = (around & open) & (~(around & open) + 1);
          p |= pick;
          open &= ~pick;
          grew = true;
        }
      }
    }
    if (open) continue;
    for (Motion motion : {Motion::Translate, Motion::Turn}) {
      const uint64_t expected = Pictures(pieces, motion).size();
      EXPECT_EQ(ExactCover(pieces, motion).Count(UINT64_MAX).solutions, expected)
          << "round " << round;
      ambiguous += expected > 1;
      ++checked;
    }
  }
  EXPECT_GT(checked, 60);
  EXPECT_GT(ambiguous, 5);  // the table must hold cases with more than one picture
}

TEST(ExactCoverTest, ShapesUpToTurnsAndTranslation) {
  const PlaceSet a = P(2, 2) | P(2, 3) | P(3, 3);
  const PlaceSet moved = P(4, 3) | P(4, 4) | P(5, 4);  // the same shape two columns on
  EXPECT_EQ(CanonicalShape(a, Motion::Translate), CanonicalShape(moved, Motion::Translate));
  const PlaceSet line = P(2, 2) | P(2, 3) | P(2, 4);
  const PlaceSet slanted = P(2, 2) | P(3, 3) | P(4, 3);  // the same line turned by 60 degrees
  EXPECT_NE(CanonicalShape(line, Motion::Translate), CanonicalShape(slanted, Motion::Translate));
  EXPECT_EQ(CanonicalShape(line, Motion::Turn), CanonicalShape(slanted, Motion::Turn));
}

}  // namespace
}  // namespace hexfit::rules
