// Decides when to ask the player for a store rating: every n-th won chapter level (n from the
// online parameter "rate_pop"), until the player has rated once. A rating pays two hints, with
// the record that says the player has rated.
#pragma once

#include <limits>
#include <string>
#include <tuple>

#include "foundation/save_codec.h"
#include "foundation/singleton.h"

namespace hexfit {

struct RateCtrlSaveDate {
  int askedRateTime = 0;
  bool isRated = false;
  void Repair(SaveRepairs& repairs) {
    repairs.Clamp("askedRateTime", askedRateTime, 0, std::numeric_limits<int>::max());
  }
  static constexpr auto kMembers =
      std::make_tuple(SaveField("askedRateTime", &RateCtrlSaveDate::askedRateTime),
                      SaveField("isRated", &RateCtrlSaveDate::isRated));
};

class RateController : public Singleton<RateController> {
  HEXFIT_COMPONENT(RateController)
 public:
  static constexpr const char* kSaveKey = "RateCtrlSaveDate";
  // Hints for any rating.
  static constexpr int kRateGift = 2;

  RateCtrlSaveDate saveData;

  void Save();
  // Counts this occasion (stored) and answers whether the prompt shows now.
  bool IsShowRate();
  // Records a rating of 1..5 stars; 4 and 5 open the store page.
  void Rate(int star);
  // The player's rating (Rate) and its gift credited to the wallet, in one commit; answers the
  // hints paid. Only the first rating pays: once rated, nothing is recorded or paid again.
  int RewardRating(int star);
  // Opens the app's page in the store.
  void ShowRate();

  void Awake() override;
};

}  // namespace hexfit
