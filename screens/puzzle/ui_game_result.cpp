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
#include "model/progression/daily_catalogue.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/game_mode_catalogue.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"
#include "screens/shell/ui_tip_top.h"
#include "uikit/navigator.h"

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
    Navigator* nav = Navigator::Current();
    // Paid with the win; the dialog shows it.
    auto next = [this, announce] {
      Present(kNextDialogDelay, [this, announce] { ShowRateAndScore(announce); });
    };
    if (win.giftHints <= 0 || !nav ||
        !nav->ShowGift(win.giftHints, kGiftText, Continue(next), nullptr)) {
      ShowRateAndScore(announce);
    }
  }
  for (UIBlockContainer* piece : blockContainerList) piece->gameObject().SetActive(false);
}

void UIGame::DailyResult() {
  Navigator* nav = Navigator::Current();
  if (!nav || !presentation_) return;
  if (!FindDailyMode(gameMode.id)) return;
  const LevelWin& win = presentation_->win;
  auto leave = Continue([this] { Close(true, true, nullptr); });
  if (!win.firstWin) {
    nav->ShowGift(0, kDailyAgainText, leave, nullptr);
    return;
  }
  // The achievements are announced once the gift dialog has finished appearing.
  nav->ShowGift(win.giftHints, kGiftText, leave, Continue([this] { AnnounceWin(); }));
}

void UIGame::ShowRateAndScore(std::function<void()> cb) {
  Navigator* nav = Navigator::Current();
  RateController* rate = RateController::Instance();
  // After a win the question was asked (and counted) with its record.
  bool due = presentation_ ? presentation_->rateDue : rate && rate->IsShowRate();
  if (due && nav &&
      nav->ShowRatePrompt(
          Continue([this, cb] { Present(kNextDialogDelay, [this, cb] { ShowScore(cb); }); }))) {
    return;
  }
  ShowScore(cb);
}

void UIGame::ShowScore(std::function<void()> cb) {
  if (cb) cb();
  Navigator* nav = Navigator::Current();
  if (!nav) return;
  if (CurrentType() == Define::GameMode::rotate) {
    nav->Show(Panel::tipScoreRotate, true, nullptr, nullptr);
    return;
  }
  // The banner of a threshold comes once the score dialog has appeared, above it.
  nav->Show(Panel::tipScore, true, nullptr, Continue([this] { ShowUnlockBanner(); }));
}

void UIGame::ShowUnlockBanner() {
  Navigator* nav = Navigator::Current();
  if (!presentation_ || !nav) return;
  const LevelWin& win = presentation_->win;
  if (win.unlockStars == 0) return;
  if (win.unlockStars == kRotateUnlockStars) {
    nav->ShowModeBanner(UITipTop::kBrainMode);
  } else if (DataGameProgress* progress = DataGameProgress::Instance()) {
    nav->ShowModeBanner(progress->GetGameModeName(win.unlockModeId));
  }
}

void UIGame::ShowWin() {
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::tipScore, true, nullptr, nullptr);
}

}  // namespace hexfit
