// The level the player is on the way to: the variant chosen on the home (gameMode), the mode
// chosen in a menu or on the daily puzzles screen (mPresentMode), the level chosen in a list
// (mPresentLevelId) and, for a daily puzzle, today's record of it (mDailyLevel). The screens
// that choose write it; the play screen, the level lists and the result dialogs read it. It is
// no screen's own, so it lives in the runtime context: a fresh world starts with nothing chosen.
//
//   PlayState& play = PlayState::Of(context());
//   play.mPresentLevelId = levelId;   // then open the play screen
//
// The current choice lives only in memory, as it always has; the screens set it again before
// the play screen opens.
#pragma once

#include <optional>

#include "model/levels/define.h"
#include "model/progression/data_game_mode_save.h"

namespace hexfit {

class Context;

struct PlayState {
  DataGameModeSave mPresentMode;
  int mPresentLevelId = 0;
  Define::GameMode gameMode = Define::GameMode::normal;
  std::optional<DataGameLevelSave> mDailyLevel;

  static PlayState& Of(Context& context);
  // The running world's; nullptr outside one.
  static PlayState* Current();
};

}  // namespace hexfit
