/*
 * Pays out one day of a seven-step gift ladder and runs the dialog that shows it. SetDate has to
 * come before AfterShow, because the payout, the hint text and the delayed mark all read mDate;
 * left at 0 it pays nothing. AfterShow credits the user and starts a routine that marks the day,
 * while OKBtn pays nothing more and only closes, reports the day to the achievements and destroys
 * the object.
 */
#include "rewards/ui_tip_daily_login.h"

#include <string>

#include "foundation/speaker.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "progression/data_game_achievement.h"
#include "progression/data_game_user.h"

namespace hexfit {
namespace {

bool OnLadder(int day) {
  return day >= 1 && day <= UITipDailyLogin::kLadderDays;
}

}  // namespace

int UITipDailyLogin::DiamondsOfDay(int day) {
  // Day 3 gives 10 * 3 = 30 diamonds, day 7 gives 70.
  return OnLadder(day) ? 10 * day : 0;
}

int UITipDailyLogin::HintsOfDay(int day) {
  // Day 1 gives 50 hints and each further day adds 25, so day 3 gives 50 + 25 * 2 = 100.
  return OnLadder(day) ? 50 + 25 * (day - 1) : 0;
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
    // Slot i stands for day i + 1. With date 3 the marks of days 1 and 2 light up; day 3 itself
    // stays dark until MarkCollectedLater.
    if (mGot[i]) mGot[i]->SetActive(static_cast<int>(i) + 1 < date);
  }
  if (mGiftHint) mGiftHint->SetActive(false);
  if (mGiftDiamond) mGiftDiamond->SetActive(false);
}

void UITipDailyLogin::AfterShow() {
  UIDialog::AfterShow();
  if (mGifts) mGifts->SetActive(true);
  if (OnLadder(mDate)) {
    if (DataGameUser* user = DataGameUser::Instance()) {
      user->AddUserCoins(DiamondsOfDay(mDate));
      user->AddUserTipGifts(HintsOfDay(mDate));
    }
    if (mGiftHint) mGiftHint->SetActive(true);
    if (mGiftHintText) mGiftHintText->text = "+ " + std::to_string(HintsOfDay(mDate));
  } else {
    LogWarning("UITipDailyLogin: ladder day " + std::to_string(mDate) + " gives nothing");
  }
  // The day goes in as an argument, so the routine marks the day that was paid even if mDate
  // changes during the wait.
  StartRoutine(MarkCollectedLater(mDate));
}

Routine UITipDailyLogin::MarkCollectedLater(int day) {
  co_await WaitSeconds(kMarkSeconds);
  // A day off the ladder has no mark to show.
  if (OnLadder(day)) {
    if (GameObject* mark = mGot[static_cast<size_t>(day - 1)]) mark->SetActive(true);
  }
  if (mGifts) mGifts->SetActive(false);
}

void UITipDailyLogin::OKBtn() {
  PlayClick();
  int date = mDate;
  Close(true, false, [this, date] {
    // A day off the ladder paid nothing, so it is no login day for the achievements either.
    DataGameAchievement* achievements = OnLadder(date) ? DataGameAchievement::Instance() : nullptr;
    if (achievements) {
      achievements->CheckContinuousLogin(1);
      achievements->CheckDiamond(DiamondsOfDay(date));
    }
    // Comes last, after the achievements have been told, since the callback still uses this
    // component.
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
