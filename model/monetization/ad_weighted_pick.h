// The weighted draw that decides which network shows an ad (and which promoted app a promotion
// shows): among the candidates that are eligible, each is chosen with the chance weight / total.
//
//   WeightedPick pick;
//   for (AdBase* ad : ads) {
//     int total = pick.Add(ad->IsBannerLoaded(), ad->priorityBanner);
//     LogInfo("ad = ... total = " + std::to_string(total));   // the caller's own line
//   }
//   int chosen = pick.Draw("");   // index into the candidates, or -1
//
// A candidate of weight 0 is never chosen; with every weight 0 nothing is.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hexfit {

class WeightedPick {
 public:
  // Adds the next candidate in order; the running total after it.
  int Add(bool eligible, int weight);
  // Draws r with Utils::GetRandomInt(total) and answers the first eligible candidate whose
  // running total exceeds r. Logs `logPrefix` + "rnd = r, kv.Key = total" for every recorded
  // pair it visits, walking from the last to the first.
  int Draw(const std::string& logPrefix);
  int total() const { return total_; }

 private:
  int total_ = 0;
  int count_ = 0;
  std::vector<std::pair<int, int>> pairs_;  // (running total, candidate index)
};

}  // namespace hexfit
