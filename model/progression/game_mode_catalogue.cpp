/*
 * Holds the fixed table of game modes and derives from it the map from star totals to the modes
 * they open. Both are built on the first call and handed out by reference, so callers share one
 * copy for the whole run. A mode's threshold is taken from its table row, so changing it there
 * changes the map too.
 */
#include "model/progression/game_mode_catalogue.h"

namespace hexfit {

// Each row follows the field order of GameModeEntry, so the two flags are the normal lock, then
// the rotate lock: mode 2 starts open in the normal variant and locked in the rotate one. The
// unlock text and unlockStars are separate values and have to be changed together.
const std::array<GameModeEntry, kGameModeCount>& GameModeCatalogue() {
  // The number in each unlock text is the star total that opens the mode.
  static const std::array<GameModeEntry, kGameModeCount> kModes = {{
      {1, "Simple", "block 3 to 5 levels", 60, false, false, "", 0},
      {2, "Regular", "block 5 to 6 levels", 60, false, true, "", 0},
      {3, "Normal", "block 3 to 6 levels", 60, false, true, "", 0},
      {4, "Difficult", "block 3 to 6 levels", 60, true, true, "", 0},
      {5, "Superior", "block 6 to 7 levels", 60, true, true, "", 0},
      {6, "Professional", "block 7 to 8 levels", 60, true, true, "", 0},
      {7, "Master", "block 8 to 9 levels", 60, true, true, "", 0},
      {8, "Normal-A", "block 9 to 10 levels", 60, true, true, "", 0},
      {9, "Difficult-A", "block 6 to 10 levels", 60, true, true, "", 0},
      {10, "Very-Hard", "block 7 to 10 levels", 60, true, true, "", 0},
      {11, "Super-Hard", "block 7 to 10 levels", 60, true, true, "", 0},
      {12, "Mad-Max", "block 5 levels", 60, true, true, "", 0},
      {13, "Magic", "block 6 levels", 60, true, true, "300 To Unlock", 300},
      {14, "Regular-S", "block 7 levels", 60, true, true, "360 To Unlock", 360},
      {15, "Normal-S", "block 6 to 7 levels", 100, true, true, "390 To Unlock", 390},
      {16, "Superior-S", "block 7 to 8 levels", 100, true, true, "450 To Unlock", 450},
      {17, "Champion", "block 5 to 9 levels", 100, true, true, "510 To Unlock", 510},
      {18, "Hero", "block 5 to 9 levels", 100, true, true, "570 To Unlock", 570},
      {19, "Chilling", "block 8 to 9 levels", 100, true, true, "630 To Unlock", 630},
      {20, "Master-S", "block 9 to 10 levels", 100, true, true, "690 To Unlock", 690},
      {21, "Ultimate", "block 10 to 11 levels", 100, true, true, "750 To Unlock", 750},
      {22, "Bad-Mad", "block 8 to 11 levels", 100, true, true, "810 To Unlock", 810},
      {23, "Super-Mad", "block 8 to 11 levels", 100, true, true, "840 To Unlock", 840},
      {24, "Block-Abstract", "block 6 to 11 levels", 80, true, true, "900 To Unlock", 900},
      {25, "Block-Artist", "block 6 to 12 levels", 100, true, true, "930 To Unlock", 930},
  }};
  return kModes;
}

const std::map<int, int>& StarUnlockTable() {
  static const std::map<int, int> table = [] {
    std::map<int, int> t{{kRotateUnlockStars, kRotateUnlockModeId}};
    // emplace keeps an entry that already exists, so thresholds must differ from each other and
    // from kRotateUnlockStars; a second mode at 300 would be dropped silently. Modes with 0 stay
    // out, which leaves 300 leading to mode 13.
    for (const GameModeEntry& mode : GameModeCatalogue()) {
      if (mode.unlockStars > 0) t.emplace(mode.unlockStars, mode.id);
    }
    return t;
  }();
  return table;
}

}  // namespace hexfit
