// A won level, recorded in the frame the board fills: everything the win changes in stored
// progress (the level finished, the next one opened, a chapter opened at its star total, the
// statistics, the achievements, a daily puzzle solved) and every reward it earns (the hint of a
// tenth level or a daily puzzle, the diamonds of a rotate level) is written in one commit before
// RecordLevelWin returns. Whatever the play screen does next (the fall-away, the pause, the
// gift, the rate prompt, the score dialog) only shows what the returned LevelWin says; hiding
// the screen in between, or the game ending, loses nothing and pays nothing twice.
//
//   LevelWin win = RecordLevelWin({type, mode, levelId, restTime, thresholds, solvedBefore});
//   if (win.giftHints) ...show the gift of win.giftHints (already paid)...
//   DataGameAchievement::Announce(win.completedAchievements);  // when the result shows
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/levels/define.h"
#include "model/progression/data_game_mode_save.h"

namespace hexfit {

struct LevelWinInput {
  Define::GameMode type = Define::GameMode::normal;
  DataGameModeSave mode;  // the mode record the level was started on (id and name are used)
  int levelId = 0;
  // What was left of the ten-second clock; 0 or more counts as a quick win.
  float restTime = -1;
  // Star total -> mode that a first normal win reaching it opens (the rotate variant's entry at
  // its own total opens nothing here: the home does that).
  std::map<int, int> thresholds;
  // Daily puzzles: the player's copy of today's puzzle already said it was solved.
  bool solvedBefore = false;
};

struct LevelWin {
  Define::GameMode type = Define::GameMode::normal;
  int modeId = 0;
  int levelId = 0;
  // Not won before (for a daily puzzle: not solved today), so this win counted.
  bool firstWin = false;
  // The star total (finished normal levels) before this win.
  int starsBefore = 0;
  // Hints paid with the record: a tenth level's or today's daily puzzle's first win.
  int giftHints = 0;
  // Diamonds paid with the record: one for a rotate level's first win, and the bonus for the
  // first completion of a rotate mode's last level.
  int diamonds = 0;
  bool rotateModeDone = false;
  // The star total this first win reached when it is one of the thresholds, and the mode it maps
  // to there; 0 when none was reached.
  int unlockStars = 0;
  int unlockModeId = 0;
  // Titles of the achievements the win completed, held back for the result to announce.
  std::vector<std::string> completedAchievements;
};

// Hints of a first win of every tenth level of a chapter.
inline constexpr int kGiftLevelStep = 10;
inline constexpr int kGiftLevelHints = 1;
// Diamonds for the first win of a rotate level, and for first completing a rotate mode.
inline constexpr int kRotateWinCoins = 1;
inline constexpr int kRotateModeDoneCoins = 10;

LevelWin RecordLevelWin(const LevelWinInput& input);

}  // namespace hexfit
