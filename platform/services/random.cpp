/*
 * Expands one 64-bit seed into the generator's four words and derives every kind of number from
 * Next. The same seed and the same order of calls repeat the same sequence. An empty range returns
 * early without drawing, so it does not advance the state.
 */
#include "platform/services/random.h"

#include <random>

namespace hexfit {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must lie between 1 and 63, as a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random Random::FromEntropy() {
  std::random_device device;
  uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
  return Random(seed);
}

void Random::Seed(uint64_t seed) {
  // SplitMix advances `seed` on each pass, so the four words differ and cannot all be zero, a
  // state xoshiro would never leave.
  for (uint64_t& s : state_) s = SplitMix(seed);
}

// xoshiro256**: fast, small and the same on every platform, unlike std's distributions.
uint64_t Random::Next() {
  uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

double Random::Value() {
  // Keeps the top 53 bits, as many as a double holds exactly; the largest result is 1 - 2^-53.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the distance between two ints can overflow int. Range(5, 8) has span 3
  // and gives 5, 6 or 7.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 bits spread over [0, 1] with both ends reachable.
  double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace hexfit
