/*
 * Shows how today's three puzzles stand and starts the chosen one. To start one, the mode's id is
 * looked up in the daily catalogue, whose entry says which field of the user's save holds the
 * puzzle. The mode, the level id and the puzzle are written to PlayState before the screen closes,
 * and the close's callback opens the play screen, which therefore finds them in place.
 */
#include "screens/rewards/ui_daily.h"

#include <optional>
#include <string>

#include "foundation/speaker.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/daily_catalogue.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/play_state.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "uikit/navigator.h"
#include "uikit/ui_helpers.h"

namespace hexfit {
namespace {

bool Solved(const std::optional<DataGameLevelSave>& task) {
  // A puzzle that has not been set yet counts as unsolved, giving "0/1" and no check mark.
  return task && task->levelState == Define::LevelState::isFinish;
}

void ShowTask(const std::optional<DataGameLevelSave>& task, Text* label, GameObject* check) {
  if (label) label->text = Solved(task) ? "1/1" : "0/1";
  SetShown(check, Solved(task));
}

const DataGameUserSave* UserSave() {
  DataGameUser* user = DataGameUser::Instance();
  return user ? &user->GetDataGameUser() : nullptr;
}

// Today's puzzle of the difficulty `mode` stands for; none before the first login day.
std::optional<DataGameLevelSave> TodaysPuzzle(const DataGameModeSave& mode) {
  const DataGameUserSave* save = UserSave();
  const DailyModeEntry* entry = FindDailyMode(mode.id);
  if (!save || !entry) return std::nullopt;
  // entry->task is a pointer to member, so one line serves all three difficulties; the result is a
  // copy of the saved puzzle.
  return save->*entry->task;
}

// Opens the play screen on today's puzzle of one difficulty, with `daily` to come back to.
void StartDaily(UIDaily& daily, const DataGameModeSave& mode) {
  std::optional<DataGameLevelSave> task = TodaysPuzzle(mode);
  PlayClick();
  if (mode.isLock) return;
  // Tested before PlayState is changed or the screen closes: without a navigator the callback
  // below could not open the play screen.
  if (!Navigator::Current()) return;
  if (!task) {
    // Only before the first login day has been counted; there is no puzzle to play yet.
    LogWarning("UIDaily: no daily puzzle for " + mode.gameModeName + " yet");
    return;
  }
  PlayState& play = PlayState::Of(daily.context());
  play.gameMode = Define::GameMode::daily;
  play.mPresentMode = mode;
  // The level id repeats the id inside mDailyLevel, so the two have to be set together.
  play.mPresentLevelId = task->id;
  play.mDailyLevel = *task;
  // The callback holds the screen by reference and hands its address on as the one to come back
  // to, so the screen must outlive its own close.
  daily.Close(true, false, [&daily] {
    if (Navigator* nav = Navigator::Current()) nav->Show(Panel::game, true, &daily, nullptr);
  });
}

}  // namespace

// The catalogue's order fixes the difficulties: its first three entries have to be easy, normal
// and hard, in that order.
UIDaily::UIDaily()
    : DailyEasyMode(MakeDailyMode(DailyCatalogue()[0])),
      DailyNormalMode(MakeDailyMode(DailyCatalogue()[1])),
      DailyHardMode(MakeDailyMode(DailyCatalogue()[2])) {}

void UIDaily::UpdateAchievementData(int numTip) {
  ShowAchievementBadge(mAchievementNumObj, mAchievementNumText, numTip);
}

void UIDaily::ShowAchievement() {
  PlayClick();
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::achievement, true, nullptr, nullptr);
}

void UIDaily::BeforeShow() {
  if (Navigator* nav = Navigator::Current()) nav->UpdateAchievementData();
  DataGameProgress* progress = DataGameProgress::Instance();
  // Without a progress model the total reads 0, which still passes the star test below.
  int stars = progress ? progress->GetPresentStar() : 0;
  if (mStarTxt) mStarTxt->text = std::to_string(stars);
  SetShown(mNormalLock, true);
  SetShown(mHardLock, true);
  // Without a user save the labels and check marks keep what they last showed.
  if (const DataGameUserSave* save = UserSave()) {
    ShowTask(save->dailyEasyTask, mEasyLevelTxt, mEasyLevelChecked);
    ShowTask(save->dailyNormalTask, mNormalLevelTxt, mNormalLevelChecked);
    ShowTask(save->dailyHardTask, mHardLevelTxt, mHardLevelChecked);
  }
  // Every star total opens all three, so the overlays are never seen.
  if (stars >= 0) {
    // Hiding the overlay alone would not be enough, since StartDaily turns away a mode whose
    // isLock is set.
    DailyNormalMode.isLock = false;
    DailyHardMode.isLock = false;
    SetShown(mNormalLock, false);
    SetShown(mHardLock, false);
  }
}

void UIDaily::AfterShow() {
  UIDialog::AfterShow();
  if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSwitchMenuVideo();
}

// The three entries differ only in the mode they pass, and its id selects the puzzle.
void UIDaily::DailyEasy() {
  StartDaily(*this, DailyEasyMode);
}

void UIDaily::DailyNormal() {
  StartDaily(*this, DailyNormalMode);
}

void UIDaily::DailyHard() {
  StartDaily(*this, DailyHardMode);
}

void UIDaily::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mStarTxt);
  map.Fix(mNormalLock);
  map.Fix(mHardLock);
  map.Fix(mEasyLevelTxt);
  map.Fix(mNormalLevelTxt);
  map.Fix(mHardLevelTxt);
  map.Fix(mEasyLevelChecked);
  map.Fix(mNormalLevelChecked);
  map.Fix(mHardLevelChecked);
  map.Fix(mAchievementNumObj);
  map.Fix(mAchievementNumText);
}

}  // namespace hexfit
