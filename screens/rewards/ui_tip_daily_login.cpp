/*
 * Takes the login gift dialog from filling to removal. SetGift stores what was paid and SetDate
 * the ladder day; AfterShow reads both, so they must be set before the dialog has appeared.
 * Confirming closes it, and the step handed to Close announces the completed achievements and
 * destroys the object.
 */
#include "screens/rewards/ui_tip_daily_login.h"

#include <string>

#include "foundation/speaker.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"

namespace hexfit {

int UITipDailyLogin::DiamondsOfDay(int day) {
  return DataGameUser::LoginGiftDiamonds(day);
}

int UITipDailyLogin::HintsOfDay(int day) {
  return DataGameUser::LoginGiftHints(day);
}

void UITipDailyLogin::Awake() {
  if (!mOkBtn) {
    LogError("UITipDailyLogin: no OK button in the layout");
    return;
  }
  mOkBtn->onClick = [this] { OKBtn(); };
}

void UITipDailyLogin::SetDate(int date) {
  mDate = date;
  for (size_t i = 0; i < mGot.size(); ++i) {
    // The comparison is strict, so today's own mark stays off: for date 3, days 1 and 2 are marked
    // and day 3 waits for MarkCollectedLater.
    if (mGot[i]) mGot[i]->SetActive(static_cast<int>(i) + 1 < date);
  }
  if (mGiftHint) mGiftHint->SetActive(false);
  if (mGiftDiamond) mGiftDiamond->SetActive(false);
}

void UITipDailyLogin::SetGift(DataGameUser::LoginDayGift gift) {
  paidHints_ = gift.hints;
  completedAchievements_ = std::move(gift.completedAchievements);
}

void UITipDailyLogin::AfterShow() {
  UIDialog::AfterShow();
  if (mGifts) mGifts->SetActive(true);
  if (paidHints_ > 0) {
    if (mGiftHint) mGiftHint->SetActive(true);
    if (mGiftHintText) mGiftHintText->text = "+ " + std::to_string(paidHints_);
  } else {
    LogWarning("UITipDailyLogin: ladder day " + std::to_string(mDate) + " paid nothing");
  }
  // The day is passed by value, so the routine marks this day even if mDate changes during the
  // wait.
  StartRoutine(MarkCollectedLater(mDate));
}

Routine UITipDailyLogin::MarkCollectedLater(int day) {
  co_await WaitSeconds(kMarkSeconds);
  // A day off the ladder has no mark to show.
  if (day >= 1 && day <= kLadderDays) {
    if (GameObject* mark = mGot[static_cast<size_t>(day - 1)]) mark->SetActive(true);
  }
  if (mGifts) mGifts->SetActive(false);
}

void UITipDailyLogin::OKBtn() {
  if (confirmed_) return;
  // Never reset, as a confirmed dialog is destroyed and not shown again.
  confirmed_ = true;
  PlayClick();
  Close(true, false, [this] {
    // The titles are taken first: a listener may show another dialog.
    std::vector<std::string> completed;
    completed.swap(completedAchievements_);
    DataGameAchievement::Announce(completed);
    // Comes last, because the steps before it still use this dialog's members.
    context().Destroy(gameObject());
  });
}

void UITipDailyLogin::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  for (GameObject*& mark : mGot) map.Fix(mark);
  map.Fix(mGifts);
  map.Fix(mGiftHint);
  map.Fix(mGiftDiamond);
  map.Fix(mGiftHintText);
  map.Fix(mOkBtn);
}

}  // namespace hexfit
