// Arithmetic on the counts the game keeps (stars, hints, diamonds, days, plays): sums and changes
// are worked out wide and held at the ends of the range, so a record at the limit of an int,
// however it got there, never wraps a total round to a negative number.
//
//   int stars = SumOfCounts(progressList);          // never negative, at most INT_MAX
//   tipGifts = AddToCount(tipGifts, giftnum);        // spending past 0 stops at 0
//   playtimes = SaturatingAdd(playtimes, 1);         // stops at INT_MAX
#pragma once

#include <cstdint>
#include <limits>

namespace hexfit {

inline constexpr int kCountMax = std::numeric_limits<int>::max();

// a + b, held at the smallest and the largest int.
constexpr int SaturatingAdd(int a, int b) {
  int64_t sum = int64_t{a} + int64_t{b};
  if (sum > kCountMax) return kCountMax;
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// A count that is never below 0, changed by `amount` (negative to spend).
constexpr int AddToCount(int count, int amount) {
  int sum = SaturatingAdd(count, amount);
  return sum < 0 ? 0 : sum;
}

// The total of a list of counts. An entry below 0 means nothing was counted there and adds
// nothing, so the total is never negative either.
template <class Range>
constexpr int SumOfCounts(const Range& counts) {
  int64_t total = 0;
  for (int n : counts) {
    if (n > 0) total += n;
    // At most a few thousand entries, each at most INT_MAX: the wide total cannot overflow,
    // but there is no point in going on once it is past what an int holds.
    if (total >= kCountMax) return kCountMax;
  }
  return static_cast<int>(total);
}

}  // namespace hexfit
