/*
 * Draws an index at random in proportion to weight: Add stores running totals, and Draw finds the
 * first total above a random number.
 */
#include "monetization/ad_weighted_pick.h"

#include <algorithm>

#include "foundation/utils.h"
#include "platform/services/log.h"

namespace hexfit {

int WeightedPick::Add(bool eligible, int weight) {
  // Ineligible entries use up an index too, so results match the caller's own order.
  const int index = count_++;
  // Negative weights are not meant to be configured; they count as none.
  if (eligible) {
    total_ += std::max(0, weight);
    pairs_.emplace_back(total_, index);
  }
  return total_;
}

int WeightedPick::Draw(const std::string& logPrefix) {
  const int r = total_ > 0 ? Utils::GetRandomInt(total_) : 0;
  int pick = -1;
  // Walks back from the largest total. Weights 1, 0, 3 give totals 1, 1, 4: r = 0 ends on index 0,
  // r = 1 stops at index 2. A zero weight never wins, and a zero total gives -1.
  for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it) {
    LogInfo(logPrefix + "rnd = " + std::to_string(r) + ", kv.Key = " + std::to_string(it->first));
    if (it->first <= r) break;
    pick = it->second;
  }
  return pick;
}

}  // namespace hexfit
