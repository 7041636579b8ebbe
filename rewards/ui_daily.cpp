/*
 * Runs the daily puzzle menu, which shows the star total and the state of three puzzles and starts
 * the one the player picks. BeforeShow refreshes the display from the user's save and unlocks the
 * modes. DailyEasy, DailyNormal and DailyHard each pass a mode and a copy of its saved task to
 * StartDaily, which stores the choice in UIControl and closes the menu, leaving the play screen to
 * open from the close callback.
 */
#include "rewards/ui_daily.h"

#include <optional>
#include <string>

#include "foundation/speaker.h"
#include "monetization/ad_sdk.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "progression/data_game_user.h"
#include "shell/ui_control.h"

namespace hexfit {
namespace {

void Click() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayOnClick();
}

void SetShown(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

bool Solved(const std::optional<DataGameLevelSave>& task) {
  return task && task->levelState == Define::LevelState::isFinish;
}

// A puzzle that does not exist yet is shown like an unsolved one, as "0/1" without the check mark.
void ShowTask(const std::optional<DataGameLevelSave>& task, Text* label, GameObject* check) {
  if (label) label->text = Solved(task) ? "1/1" : "0/1";
  SetShown(check, Solved(task));
}

const DataGameUserSave* UserSave() {
  DataGameUser* user = DataGameUser::Instance();
  return user ? &user->GetDataGameUser() : nullptr;
}

// Opens the play screen on today's puzzle of one difficulty, with `daily` to come back to.
void StartDaily(UIDaily& daily, const DataGameModeSave& mode,
                std::optional<DataGameLevelSave> task) {
  Click();
  // The click sound has already played, so a locked mode still answers the tap.
  if (mode.isLock) return;
  UIControl* control = gUIControl();
  if (!control) return;
  if (!task) {
    // Only before the first login day has been counted; there is no puzzle to play yet.
    LogWarning("UIDaily: no daily puzzle for " + mode.gameModeName + " yet");
    return;
  }
  // The choice is stored before Close, so it is in place whenever the callback opens the play
  // screen. A solved puzzle is not turned away; UIGame::DailyResult handles a repeated win and
  // gives no hints for it.
  control->gameMode = Define::GameMode::daily;
  control->mPresentMode = mode;
  control->mPresentLevelId = task->id;
  control->mDailyLevel = *task;
  // The callback holds a reference to the dialog, which therefore has to outlive its own closing.
  daily.Close(true, false, [&daily] {
    if (UIControl* c = gUIControl()) c->ShowGame(true, &daily, nullptr);
  });
}

}  // namespace

UIDaily::UIDaily()
    : DailyEasyMode(26, "DailyEasy", "block 3 to 6 levels", "0 To Unlock", false, 1),
      DailyNormalMode(27, "DailyNormal", "block 5 to 7 levels", "60 To Unlock", false, 1),
      DailyHardMode(28, "DailyHard", "block 7 to 10 levels", "120 To Unlock", false, 1) {}

void UIDaily::UpdateAchievementData(int numTip) {
  if (mAchievementNumText) mAchievementNumText->text = std::to_string(numTip);
  // The badge disappears at zero, though its text is still updated.
  SetShown(mAchievementNumObj, numTip != 0);
}

void UIDaily::ShowAchievement() {
  Click();
  if (UIControl* control = gUIControl()) control->ShowAchievement(true, nullptr, nullptr);
}

void UIDaily::BeforeShow() {
  UIControl* control = gUIControl();
  if (control) control->UpdateAchievementData();
  int stars = control ? control->GetPresentStar() : 0;
  if (mStarTxt) mStarTxt->text = std::to_string(stars);
  SetShown(mNormalLock, true);
  SetShown(mHardLock, true);
  // Without user data the labels and check marks keep what they showed before.
  if (const DataGameUserSave* save = UserSave()) {
    ShowTask(save->dailyEasyTask, mEasyLevelTxt, mEasyLevelChecked);
    ShowTask(save->dailyNormalTask, mNormalLevelTxt, mNormalLevelChecked);
    ShowTask(save->dailyHardTask, mHardLevelTxt, mHardLevelChecked);
  }
  // Every star total opens all three, so the overlays are never seen.
  if (stars >= 0) {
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

void UIDaily::DailyEasy() {
  const DataGameUserSave* save = UserSave();
  // Without user data the task is empty, and StartDaily then logs a warning and leaves the menu
  // open.
  StartDaily(*this, DailyEasyMode, save ? save->dailyEasyTask : std::nullopt);
}

void UIDaily::DailyNormal() {
  const DataGameUserSave* save = UserSave();
  StartDaily(*this, DailyNormalMode, save ? save->dailyNormalTask : std::nullopt);
}

void UIDaily::DailyHard() {
  const DataGameUserSave* save = UserSave();
  StartDaily(*this, DailyHardMode, save ? save->dailyHardTask : std::nullopt);
}

// The base class fixes its own pointers first. Those of this class are listed one by one, so a new
// pointer member needs its own line here.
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
