// The 94 achievements as a new player gets them: every count at 0, nothing claimed. One builder
// per family, in the order the achievements screen lists them.
#pragma once

#include <vector>

#include "model/progression/data_game_achievement_save.h"

namespace hexfit {

// Normal modes 1 to 12 have level achievements; the others have none.
inline constexpr int kLevelAchievementModeCount = 12;

struct AchievementCatalogue {
  static DataGameAchievementSave FirstTry();
  static DataGameAchievementSave FirstHint();
  static DataGameAchievementSave FinishLevelIn10s();
  static std::vector<DataGameAchievementSave> DailyPuzzle();
  static std::vector<DataGameAchievementSave> ContinuousLogin();
  // One list per normal mode 1 to 12.
  static std::vector<std::vector<DataGameAchievementSave>> Level();
  // One per normal mode 1 to 25, its target the mode's level count.
  static std::vector<DataGameAchievementSave> Chapter();
  static std::vector<DataGameAchievementSave> Star();
  static std::vector<DataGameAchievementSave> Diamond();
};

}  // namespace hexfit
