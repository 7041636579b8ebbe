// Where the controller goes first when the app asks for something else than the home: the
// level editor, or (the developer's shortcut) straight into a level.
#include <optional>
#include <string>

#include "model/progression/daily_catalogue.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "screens/editor/ui_block_editor.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_daily.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_level.h"
#include "screens/shell/ui_menu_vertical.h"

namespace hexfit {
namespace {

struct StartState {
  std::optional<UIControl::StartLevel> startLevel;
  bool startEditor = false;
};

StartState& StartOf(Context& context) {
  return context.Global<StartState>();
}

// The first level of the first chapter still to be won.
UIControl::StartLevel FirstOpenLevel() {
  UIControl::StartLevel start;
  DataGameProgress* progress = DataGameProgress::Instance();
  const DataGameModeSave* mode = progress ? progress->GetGameModeData(1) : nullptr;
  if (!mode) return start;
  for (const DataGameLevelSave& level : mode->levels) {
    if (level.levelState == Define::LevelState::unLock) {
      start.level = level.id;
      break;
    }
  }
  return start;
}

// Chapter 1 to 3 are easy, normal and hard; 26 to 28 name the same by their ids.
const DailyModeEntry* DailyEntryOf(int chapter) {
  int index = chapter >= 26 ? chapter - 26 : chapter - 1;
  if (index < 0 || index >= kDailyModeCount) return nullptr;
  return &DailyCatalogue()[static_cast<size_t>(index)];
}

// Today's puzzle keeps its own state; any other number is played as a fresh one.
DataGameLevelSave DailyLevelOf(const DailyModeEntry& entry, int level) {
  DataGameLevelSave record(level, Define::LevelState::unLock);
  if (DataGameUser* user = DataGameUser::Instance()) {
    const std::optional<DataGameLevelSave>& task = user->GetDataGameUser().*entry.task;
    if (task && task->id == level) record = *task;
  }
  return record;
}

}  // namespace

void UIControl::SetStartLevel(Context& context, std::optional<StartLevel> level) {
  StartOf(context).startLevel = level;
}

void UIControl::SetStartEditor(Context& context, bool editor) {
  StartOf(context).startEditor = editor;
}

bool UIControl::OpenStartEditor() {
  if (!StartOf(context()).startEditor) return false;
  if (!uiBlockEditor) {
    LogError("UIControl: no level editor in the layout to start on");
    return false;
  }
  uiBlockEditor->Show(true, nullptr, nullptr);
  return true;
}

bool UIControl::OpenStartLevel() {
  std::optional<StartLevel> start = StartOf(context()).startLevel;
  if (!start) {
    // Until the home screen is part of the layout the game opens on the first level that
    // is still to be won, so a plain start is playable.
    if (uihome || !uigame) return false;
    start = FirstOpenLevel();
  }
  if (!ChooseStartLevel(*start)) return false;
  ShowGame(true, LinkBackFromStartLevel(start->mode), nullptr);
  return true;
}

bool UIControl::ChooseStartLevel(const StartLevel& start) {
  DataGameProgress* progress = DataGameProgress::Instance();
  if (!progress) return false;
  const DataGameModeSave* mode = nullptr;
  const DailyModeEntry* dailyEntry = nullptr;
  std::optional<DataGameModeSave> daily;
  switch (start.mode) {
    case Define::GameMode::normal:
      mode = start.chapter >= 1 ? progress->GetGameModeData(start.chapter) : nullptr;
      break;
    case Define::GameMode::rotate:
      mode = start.chapter >= 1 ? progress->GetRotateGameModeData(start.chapter) : nullptr;
      break;
    case Define::GameMode::daily:
      if ((dailyEntry = DailyEntryOf(start.chapter))) {
        daily = MakeDailyMode(*dailyEntry);
        mode = &*daily;
      }
      break;
  }
  if (!mode) {
    LogError("UIControl: there is no chapter " + std::to_string(start.chapter) + " to start");
    return false;
  }
  bool levelOk = start.mode == Define::GameMode::daily
                     ? start.level >= 1
                     : start.level >= 1 && start.level <= static_cast<int>(mode->levels.size());
  if (!levelOk) {
    LogError("UIControl: chapter " + std::to_string(start.chapter) + " has no level " +
             std::to_string(start.level));
    return false;
  }
  if (!uigame) {
    LogError("UIControl: no play screen in the layout to open the start level on");
    return false;
  }
  PlayState& play = PlayState::Of(context());
  play.gameMode = start.mode;
  play.mPresentMode = *mode;
  play.mPresentLevelId = start.level;
  play.mDailyLevel.reset();
  if (dailyEntry) play.mDailyLevel = DailyLevelOf(*dailyEntry, start.level);
  return true;
}

// Back from the play screen leads the way the level would have been chosen: its list, the mode
// menu, the home (the daily puzzles, then the home, for a daily one). Nothing opened those
// screens, so their last dialogs are set here; a link left empty would close the last of them
// onto a bare canvas.
UIDialog* UIControl::LinkBackFromStartLevel(Define::GameMode mode) {
  switch (mode) {
    case Define::GameMode::normal:
      if (uilevel) uilevel->uiLastDialog = uimenu;
      if (uimenu) uimenu->uiLastDialog = uihome;
      return uilevel;
    case Define::GameMode::rotate:
      if (uiBrainLevel) uiBrainLevel->uiLastDialog = uiBrainMenu;
      if (uiBrainMenu) uiBrainMenu->uiLastDialog = uihome;
      return uiBrainLevel;
    case Define::GameMode::daily:
      if (uiDaily) uiDaily->uiLastDialog = uihome;
      return uiDaily;
  }
  return nullptr;
}

}  // namespace hexfit
