/*
 * Draws from generators with fixed seeds, so every run sees the same numbers and a failure can be
 * repeated. One test compares whole mixed sequences from equal and different seeds; the others
 * check the bounds of single calls, with empty and very wide ranges among them.
 */
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace hexfit {
namespace {

std::vector<double> Draws(Random& random) {
  std::vector<double> draws;
  for (int i = 0; i < 200; ++i) {
    // Of a 64-bit value this leaves at most 53 bits, which a double holds exactly, so two
    // different draws are not rounded into equal ones.
    draws.push_back(static_cast<double>(random.Next() >> 11));
    draws.push_back(random.Value());
    draws.push_back(random.Range(0, 1000));
    draws.push_back(random.Range(-1.0f, 1.0f));
  }
  return draws;
}

TEST(RandomTest, TheSeedFixesTheWholeSequence) {
  Random a(12345), b(12345), other(12346);
  const std::vector<double> first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  EXPECT_NE(first, Draws(other));
  a.Seed(12345);
  EXPECT_EQ(Draws(a), first) << "seeding again starts over";
}

TEST(RandomTest, IntegerRangeIncludesTheMinimumAndExcludesTheMaximum) {
  Random random(7);
  struct Case {
    int min, max;
  } const cases[] = {{3, 7}, {-5, -2}, {0, 1}, {-1, 1}};
  // The number of possible values is max - min: {-5, -2} can give -5, -4 and -3, which is 3. With
  // at most 4 values, 5000 draws leave practically no chance of missing one.
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << "every value turns up";
  }
}

TEST(RandomTest, EmptyRangesGiveTheMinimum) {
  Random random(7);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(random.Range(2.5f, -1.0f), 2.5f);
}

TEST(RandomTest, TheWidestIntegerRangeDoesNotOverflow) {
  Random random(99);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width, INT_MAX - INT_MIN, is 2^32 - 1 and does not fit in an int.
    int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatsStayWithinTheirBounds) {
  Random random(3);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 20000; ++i) {
    double v = random.Value();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    float f = random.Range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    // The float maximum may itself be returned, unlike the integer one and the 1.0 of Value().
    ASSERT_LE(f, 3.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 0.01);
  EXPECT_GT(highest, 0.99);
}

}  // namespace
}  // namespace hexfit
