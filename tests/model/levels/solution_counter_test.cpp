#include "model/levels/solution_counter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace hexfit {
namespace {

using rules::Bit;
using rules::PlaceIndex;
using rules::PlaceSet;

PlaceSet P(int c, int r) {
  return Bit(PlaceIndex(c, r));
}

// The counts of the newest grid once both are in; a test failure after a few seconds.
SolutionCounter::Counts Wait(SolutionCounter& counter) {
  SolutionCounter::Counts last;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    if (auto c = counter.TakeFinished()) last = *c;
    if (last.translate.done && last.turn.done) return last;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ADD_FAILURE() << "the counts did not arrive";
  return last;
}

// Two dominoes in a rhombus: one way by translation, two with turns.
std::vector<PlaceSet> Rhombus() {
  return {P(4, 3) | P(4, 4), P(5, 3) | P(5, 4)};
}

// Pieces of one shape are one class, so swapping two of them is no new solution.
TEST(SolutionCounterTest, CountsByTranslationAndWithTurnsUpToTheLimit) {
  SolutionCounter counter;
  struct Case {
    const char* what;
    std::vector<PlaceSet> pieces;
    uint64_t translate, turn;
  };
  // A column of five: a domino and a tromino fit it two ways round.
  const std::vector<PlaceSet> column = {P(3, 1) | P(3, 2), P(3, 3) | P(3, 4) | P(3, 5)};
  // A domino among four single cells in column 2: the domino may lie at any of five heights.
  const std::vector<PlaceSet> slide = {P(2, 1) | P(2, 2), P(2, 3), P(2, 4), P(2, 5), P(2, 6)};
  // Twelve dominoes upright in columns 1 to 4 (and part of 5): turned, they tile it in many ways.
  std::vector<PlaceSet> dominoes;
  for (int c = 1; c <= 4; ++c) {
    for (int r = 1; r <= 6; r += 2) dominoes.push_back(P(c, r) | P(c, r + 1));
  }
  for (const Case& c : {Case{"rhombus", Rhombus(), 1, 2}, Case{"column", column, 2, 2},
                        Case{"slide", slide, 5, 5}, Case{"dominoes", dominoes, 1, 10}}) {
    SCOPED_TRACE(c.what);
    const uint64_t serial = counter.Submit(c.pieces);
    const SolutionCounter::Counts counts = Wait(counter);
    EXPECT_EQ(counts.serial, serial);
    EXPECT_EQ(counts.translate.count.solutions, c.translate);
    EXPECT_EQ(counts.turn.count.solutions, c.turn);
  }
}

// Only the newest grid's counts are handed over: an older one's, finished or cancelled, never.
TEST(SolutionCounterTest, ANewerGridSupersedesAnOlderOne) {
  SolutionCounter counter;
  std::vector<PlaceSet> dominoes;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 6; r += 2) dominoes.push_back(P(c, r) | P(c, r + 1));
  }
  counter.Submit(dominoes);
  const uint64_t newest = counter.Submit(Rhombus());
  const SolutionCounter::Counts counts = Wait(counter);
  EXPECT_EQ(counts.serial, newest);
  EXPECT_EQ(counts.turn.count.solutions, 2u);
  EXPECT_FALSE(counter.TakeFinished()) << "the same counts twice";

  counter.Submit(dominoes);
  counter.Cancel();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(counter.TakeFinished());
}

}  // namespace
}  // namespace hexfit
