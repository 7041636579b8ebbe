// Uniform random numbers for the game. One generator per run, seeded from --seed when given, so
// a scripted run draws the same numbers every time.
#pragma once

#include <cstdint>

namespace hexfit {

class Random {
 public:
  explicit Random(uint64_t seed) { Seed(seed); }
  static Random FromEntropy();

  void Seed(uint64_t seed);
  uint64_t Next();
  // [0, 1)
  double Value();
  // Integers in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Floats in [minInclusive, maxInclusive], both ends included.
  float Range(float minInclusive, float maxInclusive);

 private:
  uint64_t state_[4] = {};
};

}  // namespace hexfit
