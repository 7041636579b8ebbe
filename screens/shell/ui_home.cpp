/*
 * Runs the home screen: its buttons, its refresh on each show, and what may follow once it has
 * appeared. A mode button stores the chosen mode in PlayState, closes the home and then opens the
 * next panel with the home as its last dialog. BeforeShow brings music and badges up to date;
 * AfterShow then starts a due unlock of the rotate mode and checks for a new login day. mCanClick
 * ties these together: it is off while a login gift is on its way, and the buttons that open
 * panels, like the back key, do nothing until it is on again.
 */
#include "screens/shell/ui_home.h"

#include <string>
#include <utility>

#include "foundation/speaker.h"
#include "model/engagement/fb_sdk.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/tween.h"
#include "screens/shell/ui_tip_video_add_hints.h"
#include "uikit/navigator.h"
#include "uikit/ui_helpers.h"

namespace hexfit {

// --- buttons

void UIHome::Play() {
  if (!mCanClick) return;
  PlayClick();
  OpenVariant(Define::GameMode::normal, Panel::menu);
}

void UIHome::DailyTask() {
  if (!mCanClick) return;
  PlayClick();
  OpenVariant(Define::GameMode::daily, Panel::daily);
}

void UIHome::RotateMode() {
  if (!mCanClick) return;
  PlayClick();
  Navigator* nav = Navigator::Current();
  DataGameProgress* progress = DataGameProgress::Instance();
  if (!nav || !progress) return;
  // While locked, the notice opens over the home, which stays open, and PlayState keeps its former
  // mode.
  if (progress->GetDataGameModeLock().rotateLock) {
    nav->Show(Panel::tipLock, true, nullptr, nullptr);
    return;
  }
  OpenVariant(Define::GameMode::rotate, Panel::brainMenu);
}

// The navigator is checked before closing, since without one the home would vanish with nothing to
// follow. The mode is stored first so that the next panel finds it set: Play, for example, stores
// normal and then opens the menu.
void UIHome::OpenVariant(Define::GameMode mode, Panel next) {
  if (!Navigator::Current()) return;
  PlayState::Of(context()).gameMode = mode;
  Close(true, false, [this, next] {
    if (Navigator* nav = Navigator::Current()) nav->Show(next, true, this, nullptr);
  });
}

void UIHome::Option() {
  if (!mCanClick) return;
  PlayClick();
  // The home stays open beneath.
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::option, true, nullptr, nullptr);
}

void UIHome::ShowAchievement() {
  if (!mCanClick) return;
  PlayClick();
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::achievement, true, nullptr, nullptr);
}

void UIHome::FBShare() {
  PlayClick();
  if (FBSdk* sdk = FBSdk::Instance()) sdk->Share();
}

void UIHome::WatchAds() {
  PlayClick();
  UITipVideoAddHints::RequestVideo();
}

// --- refreshes

void UIHome::UpdateAchievementData(int numTip) {
  ShowAchievementBadge(mAchievementNumObj, mAchievementNumText, numTip);
}

void UIHome::UpdateFreeHints() {
  DataGameUser* user = DataGameUser::Instance();
  if (mFreeHints) mFreeHints->SetActive(user && user->CanShare());
}

// --- showing

void UIHome::BeforeShow() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayMusicTitle();
  if (Navigator* nav = Navigator::Current()) nav->UpdateAchievementData();
  DataGameProgress* progress = DataGameProgress::Instance();
  if (mRotateLock) mRotateLock->SetActive(progress && progress->GetDataGameModeLock().rotateLock);
  UpdateFreeHints();
}

void UIHome::AfterShow() {
  UIDialog::AfterShow();
  StartRotateUnlock();
  RollOverDay();
}

void UIHome::StartRotateUnlock() {
  DataGameProgress* progress = DataGameProgress::Instance();
  if (!Navigator::Current() || !progress || !progress->GetDataGameModeLock().rotateLock) return;
  // Reaching the threshold exactly is enough. The unlock itself waits for the delay below, so if
  // that wait never ends the lock stands and the next show tries again.
  if (progress->GetPresentStar() < kRotateUnlockStars) return;
  if (mUnlockAnim) {
    // Back to where the lock stood first: a shake cut short by leaving the home would
    // otherwise shake about the spot where it was cut.
    mUnlockAnim->SetEnabled(true);
    mUnlockAnim->ResetToBeginning();
    mUnlockAnim->PlayForward();
  }
  DoWaitFor(kRotateUnlockSeconds, [this] {
    DataGameProgress* p = DataGameProgress::Instance();
    if (!p) return;
    p->UnlockRotateMode();
    // Above a login gift made on this same show, which lies over every panel.
    if (Navigator* nav = Navigator::Current()) nav->Show(Panel::tipRotateUnLock, true, nullptr, nullptr);
    if (mRotateLock) mRotateLock->SetActive(false);
  });
}

void UIHome::RollOverDay() {
  DataGameUser* user = DataGameUser::Instance();
  if (!user) return;
  // One or the other follows a show: on a day already counted the ad manager gets its turn, on a
  // new day the login gift does.
  if (!user->RollOverLoginDay()) {
    if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSwitchMenuVideo();
    return;
  }
  Navigator* nav = Navigator::Current();
  if (!nav) return;
  // Turned off only after the navigator is known to exist, as the gift's callback is what turns it
  // on again.
  mCanClick = false;
  // The gift calls back frames later, when this home may be gone.
  nav->ShowDailyLogin(true, nullptr, [home = Live<UIHome>(this)] {
    if (home) home->mCanClick = true;
  });
}

void UIHome::DoWaitFor(float time, std::function<void()> cb) {
  StartRoutine(WaitFor(time, std::move(cb)));
}

// Takes cb by value so the routine owns it across the wait; a reference could outlive the caller's
// function.
Routine UIHome::WaitFor(float time, std::function<void()> cb) {
  co_await WaitSeconds(time);
  if (cb) cb();
}

// --- back key

void UIHome::DoClose() {
  if (!mCanClick) return;
  // With another dialog open over the home, such as the options, the count is above 1 and the key
  // doesn't ask to quit.
  if (ShownDialogsOnCanvas() != 1) return;
  PlayClick();
  if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowQuit();
}

// A new object reference in this class needs its line here too, or it keeps the pointer it had
// before the remap.
void UIHome::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mFreeHints);
  map.Fix(mRotateLock);
  map.Fix(mUnlockAnim);
  map.Fix(mAchievementNumObj);
  map.Fix(mAchievementNumText);
}

}  // namespace hexfit
