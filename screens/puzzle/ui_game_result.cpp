// What follows a win on the play screen, 1.5 seconds after it: the gift of every tenth level or
// of a daily puzzle, the rate prompt, the score dialog and the unlock banner. The win itself,
// its rewards and its achievements were recorded in the frame it happened (RecordLevelWin);
// these steps only show what that recorded, and announce the achievements where they were
// always announced: as the score dialog opens, or once a daily gift has appeared.
//
// Each step runs at most once, and only while its win is the one being presented: a level
// started since, or a second tap on a dialog that takes the flow on, does nothing.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "model/engagement/rate_controller.h"
#include "screens/engagement/ui_tip_rate.h"
#include "model/progression/daily_catalogue.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/game_mode_catalogue.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_tip_top.h"

namespace hexfit {
namespace {

constexpr const char* kGiftText = "Congratulations!\nGot a gift!";
constexpr const char* kDailyAgainText = "Congratulations!\nCompleted the Daily level!";
// The pause between a confirmed gift or rating and the next dialog.
constexpr double kNextDialogDelay = 0.3;

}  // namespace

// --- the presentation's steps

void UIGame::Present(double seconds, std::function<void()> step) {
  if (!presentation_) return;
  presentation_->waiting = std::move(step);
  presentation_->waitSeconds = seconds;
  ArmPresentation();
}

void UIGame::ArmPresentation() {
  if (!presentation_ || !presentation_->waiting) return;
  if (!gameObject().activeInHierarchy()) return;  // armed again when shown
  StopRoutine(presentationWait_);
  presentationWait_ = StartRoutine(WaitToPresent(presentation_->waitSeconds, presentation_->id));
}

Routine UIGame::WaitToPresent(double seconds, uint64_t id) {
  co_await WaitSeconds(seconds);
  if (!presentation_ || presentation_->id != id || !presentation_->waiting) co_return;
  std::function<void()> step;
  step.swap(presentation_->waiting);
  step();
}

std::function<void()> UIGame::Continue(std::function<void()> step) {
  if (!presentation_) return nullptr;
  auto taken = std::make_shared<bool>(false);
  return [this, id = presentation_->id, taken, step = std::move(step)] {
    if (*taken || !presentation_ || presentation_->id != id) return;
    *taken = true;
    step();
  };
}

void UIGame::CancelPresentation() {
  if (!presentation_) return;
  StopRoutine(presentationWait_);
  presentationWait_ = {};
  // Completed is completed: the player hears of it now rather than never.
  AnnounceWin();
  presentation_.reset();
}

void UIGame::AnnounceWin() {
  if (!presentation_ || presentation_->announced) return;
  presentation_->announced = true;
  std::vector<std::string> titles = presentation_->win.completedAchievements;
  DataGameAchievement::Announce(titles);
}

// --- the result

void UIGame::ResultFlow() {
  if (!presentation_) return;
  const LevelWin& win = presentation_->win;
  if (win.type == Define::GameMode::daily) {
    DailyResult();
  } else {
    auto announce = [this] { AnnounceWin(); };
    UIControl* control = gUIControl();
    if (win.giftHints > 0 && control && control->uiTipGetGift) {
      // Paid with the win; the dialog shows it.
      control->ShowTipGetGift(true, nullptr, nullptr);
      control->uiTipGetGift->SetGiftText(win.giftHints, kGiftText);
      control->uiTipGetGift->SetClickCallback(Continue([this, announce] {
        Present(kNextDialogDelay, [this, announce] { ShowRateAndScore(announce); });
      }));
    } else {
      ShowRateAndScore(announce);
    }
  }
  for (UIBlockContainer* piece : blockContainerList) piece->gameObject().SetActive(false);
}

void UIGame::DailyResult() {
  UIControl* control = gUIControl();
  if (!control || !control->uiTipGetGift || !presentation_) return;
  if (!FindDailyMode(gameMode.id)) return;
  UITipGetGift& gift = *control->uiTipGetGift;
  const LevelWin& win = presentation_->win;
  auto leave = Continue([this] { Close(true, true, nullptr); });
  if (!win.firstWin) {
    control->ShowTipGetGift(true, nullptr, nullptr);
    gift.SetGiftText(0, kDailyAgainText);
    gift.SetClickCallback(leave);
    return;
  }
  // The achievements are announced once the gift dialog has finished appearing.
  control->ShowTipGetGift(true, nullptr, Continue([this] { AnnounceWin(); }));
  gift.SetGiftText(win.giftHints, kGiftText);
  gift.SetClickCallback(leave);
}

void UIGame::ShowRateAndScore(std::function<void()> cb) {
  UIControl* control = gUIControl();
  RateController* rate = RateController::Instance();
  // After a win the question was asked (and counted) with its record.
  bool due = presentation_ ? presentation_->rateDue : rate && rate->IsShowRate();
  if (due && control && control->uiTipRate) {
    control->ShowTipRate(true, nullptr, nullptr);
    control->uiTipRate->SetClickCallback(
        Continue([this, cb] { Present(kNextDialogDelay, [this, cb] { ShowScore(cb); }); }));
    return;
  }
  ShowScore(cb);
}

void UIGame::ShowScore(std::function<void()> cb) {
  if (cb) cb();
  UIControl* control = gUIControl();
  if (!control) return;
  if (CurrentType() == Define::GameMode::rotate) {
    control->ShowTipScoreRotate(true, nullptr, nullptr);
    return;
  }
  // The banner of a threshold comes once the score dialog has appeared, above it.
  control->ShowTipScore(true, nullptr, Continue([this] { ShowUnlockBanner(); }));
}

void UIGame::ShowUnlockBanner() {
  UIControl* control = gUIControl();
  if (!presentation_ || !control) return;
  const LevelWin& win = presentation_->win;
  if (win.unlockStars == 0) return;
  control->ShowTipTop(true, nullptr, nullptr);
  if (!control->uiTipTop) return;
  if (win.unlockStars == kRotateUnlockStars) {
    control->uiTipTop->SetDesc(UITipTop::kBrainMode);
  } else if (DataGameProgress* progress = DataGameProgress::Instance()) {
    control->uiTipTop->SetDesc(progress->GetGameModeName(win.unlockModeId));
  }
}

void UIGame::ShowWin() {
  if (UIControl* control = gUIControl()) control->ShowTipScore(true, nullptr, nullptr);
}

}  // namespace hexfit
