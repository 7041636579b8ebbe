// One achievement: in progress, complete (count at its target, reward not yet claimed) or
// claimed (finished).
//
//   {"title":"First try","desc":"Enjoy the 1st game time","currentAmount":1,"targetAmount":1,
//    "rewardAmount":2,"finished":false}
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "foundation/counts.h"
#include "foundation/save_codec.h"

namespace hexfit {

struct DataGameAchievementSave {
  std::string title;
  std::string desc;
  int currentAmount = 0;  // never above targetAmount
  int targetAmount = 0;
  int rewardAmount = 0;   // hints
  bool finished = false;  // the reward has been claimed

  DataGameAchievementSave() = default;  // what loading from the store starts from
  DataGameAchievementSave(std::string titleText, std::string descText, int target, int reward)
      : title(std::move(titleText)),
        desc(std::move(descText)),
        targetAmount(target),
        rewardAmount(reward) {}

  bool IsComplete() const { return !finished && currentAmount == targetAmount; }

  // Targets of at least 1, rewards of no fewer than 0 hints, and a count from 0 up to the target.
  // (Which target and reward an achievement has is its family's to say.)
  void Repair(SaveRepairs& repairs) {
    repairs.Clamp("targetAmount", targetAmount, 1, kCountMax);
    repairs.Clamp("rewardAmount", rewardAmount, 0, kCountMax);
    repairs.Clamp("currentAmount", currentAmount, 0, targetAmount);
  }
  bool IsClaimed() const { return finished; }

  bool operator==(const DataGameAchievementSave&) const = default;

  static constexpr auto kMembers =
      std::make_tuple(SaveField("title", &DataGameAchievementSave::title),
                      SaveField("desc", &DataGameAchievementSave::desc),
                      SaveField("currentAmount", &DataGameAchievementSave::currentAmount),
                      SaveField("targetAmount", &DataGameAchievementSave::targetAmount),
                      SaveField("rewardAmount", &DataGameAchievementSave::rewardAmount),
                      SaveField("finished", &DataGameAchievementSave::finished));
};

}  // namespace hexfit
