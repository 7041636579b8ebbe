#include "model/monetization/ad_weighted_pick.h"

#include <algorithm>
#include <limits>

#include "foundation/utils.h"
#include "platform/services/log.h"

namespace hexfit {

int WeightedPick::Add(bool eligible, int weight) {
  const int index = count_++;
  // Negative weights are not meant to be configured; they count as none.
  if (eligible) {
    // Weights come from outside (the configuration); a total past an int holds stays at the
    // largest one rather than wrap round to a negative draw.
    const int w = std::max(0, weight);
    total_ = w > std::numeric_limits<int>::max() - total_ ? std::numeric_limits<int>::max()
                                                           : total_ + w;
    pairs_.emplace_back(total_, index);
  }
  return total_;
}

int WeightedPick::Draw(const std::string& logPrefix) {
  const int r = total_ > 0 ? Utils::GetRandomInt(total_) : 0;
  int pick = -1;
  for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it) {
    LogInfo(logPrefix + "rnd = " + std::to_string(r) + ", kv.Key = " + std::to_string(it->first));
    if (it->first <= r) break;
    pick = it->second;
  }
  return pick;
}

}  // namespace hexfit
