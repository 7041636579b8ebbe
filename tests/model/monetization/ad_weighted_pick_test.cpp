#include "model/monetization/ad_weighted_pick.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/world.h"

namespace hexfit {
namespace {

class WeightedPickTest : public testing::World {
 protected:
  struct Candidate {
    bool eligible;
    int weight;
  };
  // How often each candidate wins over `draws` draws.
  std::vector<int> Shares(const std::vector<Candidate>& candidates, int draws) {
    std::vector<int> wins(candidates.size() + 1, 0);
    for (int i = 0; i < draws; ++i) {
      WeightedPick pick;
      for (const Candidate& c : candidates) pick.Add(c.eligible, c.weight);
      int chosen = pick.Draw("");
      ++wins[chosen < 0 ? candidates.size() : static_cast<size_t>(chosen)];
    }
    return wins;
  }
};

TEST_F(WeightedPickTest, SharesFollowTheWeightsOfTheReadyOnes) {
  ctx.SetRandomSeed(20261222);
  // Not ready (weight 40) and weight 0 must never win; the others share by 30 : 50 : 20.
  const std::vector<Candidate> candidates = {
      {true, 30}, {false, 40}, {true, 0}, {true, 50}, {true, 20}};
  const int draws = 10000;
  std::vector<int> wins = Shares(candidates, draws);
  EXPECT_EQ(wins[1], 0);
  EXPECT_EQ(wins[2], 0);
  EXPECT_EQ(wins[5], 0) << "something ready must always be picked";
  const double expected[] = {0.30, 0, 0, 0.50, 0.20};
  for (size_t i : {0u, 3u, 4u}) {
    EXPECT_NEAR(static_cast<double>(wins[i]) / draws, expected[i], 0.02) << "candidate " << i;
  }
}

TEST_F(WeightedPickTest, NothingIsPickedWithoutAReadyWeight) {
  struct Case {
    std::vector<Candidate> candidates;
  };
  const Case cases[] = {
      {{}},
      {{{false, 10}, {false, 90}}},
      {{{true, 0}, {true, 0}}},
  };
  for (const Case& c : cases) {
    std::vector<int> wins = Shares(c.candidates, 50);
    EXPECT_EQ(wins.back(), 50) << c.candidates.size() << " candidates";
  }
}

TEST_F(WeightedPickTest, RunningTotalsAndTheFirstCandidateAboveTheDraw) {
  WeightedPick pick;
  EXPECT_EQ(pick.Add(true, 30), 30);
  EXPECT_EQ(pick.Add(false, 50), 30);
  EXPECT_EQ(pick.Add(true, 70), 100);
  // With one candidate only it wins every draw.
  WeightedPick single;
  single.Add(false, 5);
  single.Add(true, 1);
  EXPECT_EQ(single.Draw(""), 1);
}

TEST_F(WeightedPickTest, WeightsFromOutsideCannotWrapTheTotalRound) {
  ctx.SetRandomSeed(7);
  // A configuration's priorities can be anything an int holds; their sum must not turn negative
  // (which would pick nothing, or worse).
  const std::vector<Candidate> candidates = {{true, 2147483647}, {true, 2147483647}, {true, 5}};
  std::vector<int> wins = Shares(candidates, 200);
  EXPECT_EQ(wins.back(), 0) << "something is always picked";
  EXPECT_GT(wins[0], 0);
  WeightedPick pick;
  for (const Candidate& c : candidates) pick.Add(c.eligible, c.weight);
  EXPECT_EQ(pick.total(), 2147483647);
}

}  // namespace
}  // namespace hexfit
