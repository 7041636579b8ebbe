// What follows a win on the play screen, 1.5 seconds after it: the gift of every tenth level or
// of a daily puzzle, the rate prompt, the score dialog, the achievement checks of the win and the
// records it changes. The level itself is recorded as finished only once the score dialog has
// appeared (its show callback), and a daily puzzle when its gift dialog opens.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engagement/rate_controller.h"
#include "engagement/ui_tip_rate.h"
#include "progression/daily_catalogue.h"
#include "progression/data_game_achievement.h"
#include "progression/data_game_progress.h"
#include "progression/data_game_user.h"
#include "progression/game_mode_catalogue.h"
#include "puzzle/ui_block_container.h"
#include "puzzle/ui_game.h"
#include "rewards/ui_tip_get_gift.h"
#include "shell/ui_control.h"
#include "shell/ui_tip_top.h"

namespace hexfit {
namespace {

constexpr const char* kGiftText = "Congratulations!\nGot a gift!";
constexpr const char* kDailyAgainText = "Congratulations!\nCompleted the Daily level!";
// Every tenth level won for the first time gives this many hints.
constexpr int kGiftLevelStep = 10;
constexpr int kGiftLevelHints = 1;
// The pause between a confirmed gift or rating and the next dialog.
constexpr double kNextDialogDelay = 0.3;
// Diamonds for completing the last level of a rotate mode for the first time.
constexpr int kRotateModeDoneCoins = 10;

bool RotateLevelExists(int modeId, int levelId) {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress && progress->GetRotateGameLevelData(modeId, levelId);
}

bool AllDailyFinished() {
  DataGameUser* user = DataGameUser::Instance();
  if (!user) return false;
  const DataGameUserSave& save = user->GetDataGameUser();
  for (const DailyModeEntry& daily : DailyCatalogue()) {
    const std::optional<DataGameLevelSave>& task = save.*daily.task;
    if (!task || task->levelState != Define::LevelState::isFinish) return false;
  }
  return true;
}

// The achievement checks of a normal or rotate win; `wasFinished` is the level's state from
// before this win, `rest` what was left of the ten-second clock.
std::function<void()> LevelWinCheck(bool rotate, int modeId, int levelId, bool wasFinished,
                                    float rest) {
  return [rotate, modeId, levelId, wasFinished, rest] {
    DataGameAchievement* ach = DataGameAchievement::Instance();
    if (!ach) return;
    ach->CheckFirstTry(1);
    if (rest >= 0) ach->CheckFinishLevelIn10s(1);
    if (wasFinished) return;
    if (rotate) {
      ach->CheckDiamond(1);
      if (!RotateLevelExists(modeId, levelId + 1)) {
        if (DataGameUser* user = DataGameUser::Instance()) {
          user->AddUserCoins(kRotateModeDoneCoins);
        }
        ach->CheckDiamond(kRotateModeDoneCoins);
      }
    } else {
      ach->CheckLevel(modeId - 1, 1);
      ach->CheckStar(1);
      ach->CheckChapter(modeId - 1, 1);
    }
  };
}

std::function<void()> DailyWinCheck(float rest) {
  return [rest] {
    DataGameAchievement* ach = DataGameAchievement::Instance();
    if (!ach) return;
    ach->CheckFirstTry(1);
    if (rest >= 0) ach->CheckFinishLevelIn10s(1);
    if (AllDailyFinished()) ach->CheckDailyPuzzle(1);
  };
}

// The score dialog's show callback after a normal win: the level is finished, the next one
// opens, and a star total that reaches a threshold opens its mode (or announces the rotate
// variant).
void RecordNormalWin(int modeId, int levelId, const std::map<int, int>& dic) {
  DataGameProgress* progress = DataGameProgress::Instance();
  UIControl* c = gUIControl();
  if (!progress || !c) return;
  progress->SetGameModeLevelFinish(modeId, levelId);
  progress->OpenNextLevel(modeId, levelId);
  int stars = c->GetPresentStar();
  auto it = dic.find(stars);
  if (it == dic.end()) return;
  c->ShowTipTop(true, nullptr, nullptr);
  if (!c->uiTipTop) return;
  if (stars == kRotateUnlockStars) {
    c->uiTipTop->SetDesc(UITipTop::kBrainMode);
  } else {
    c->uiTipTop->SetDesc(progress->GetGameModeName(it->second));
    progress->OpenGameMode(it->second);
  }
}

void RecordRotateWin(int modeId, int levelId) {
  if (DataGameProgress* progress = DataGameProgress::Instance()) {
    progress->SetRotateGameModeLevelFinish(modeId, levelId);
    progress->OpenRotateNextLevel(modeId, levelId);
  }
}

}  // namespace

void UIGame::ResultFlow() {
  Define::GameMode type = CurrentType();
  if (type == Define::GameMode::daily) {
    DailyResult();
  } else {
    int modeId = gameMode.id;
    int levelId = gameLevelId;
    bool wasFinished = LevelFinished(type, modeId, levelId);
    auto check =
        LevelWinCheck(type == Define::GameMode::rotate, modeId, levelId, wasFinished, restTime_);
    UIControl* control = gUIControl();
    if (levelId >= kGiftLevelStep && levelId % kGiftLevelStep == 0 && !wasFinished && control &&
        control->uiTipGetGift) {
      control->ShowTipGetGift(true, nullptr, nullptr);
      control->uiTipGetGift->SetGiftText(kGiftLevelHints, kGiftText);
      control->uiTipGetGift->SetClickCallback([this, check] {
        DoWaitFor(kNextDialogDelay, [this, check] { ShowRateAndScore(check); });
      });
    } else {
      ShowRateAndScore(check);
    }
  }
  for (UIBlockContainer* piece : blockContainerList) piece->gameObject().SetActive(false);
}

void UIGame::DailyResult() {
  UIControl* control = gUIControl();
  if (!control || !control->uiTipGetGift) return;
  UITipGetGift& gift = *control->uiTipGetGift;
  auto leave = [this] { Close(true, true, nullptr); };
  if (control->mDailyLevel && control->mDailyLevel->levelState == Define::LevelState::isFinish) {
    control->ShowTipGetGift(true, nullptr, nullptr);
    gift.SetGiftText(0, kDailyAgainText);
    gift.SetClickCallback(leave);
    return;
  }
  DataGameUser* user = DataGameUser::Instance();
  if (!user) return;
  const DailyModeEntry* daily = FindDailyMode(gameMode.id);
  if (!daily) return;
  (user->*daily->finishTask)();
  // The check runs once the gift dialog has finished appearing.
  control->ShowTipGetGift(true, nullptr, DailyWinCheck(restTime_));
  gift.SetGiftText(daily->hints, kGiftText);
  gift.SetClickCallback(leave);
}

void UIGame::ShowRateAndScore(std::function<void()> cb) {
  UIControl* control = gUIControl();
  RateController* rate = RateController::Instance();
  if (rate && control && control->uiTipRate && rate->IsShowRate()) {
    control->ShowTipRate(true, nullptr, nullptr);
    control->uiTipRate->SetClickCallback(
        [this, cb] { DoWaitFor(kNextDialogDelay, [this, cb] { ShowScore(cb); }); });
    return;
  }
  ShowScore(cb);
}

void UIGame::ShowScore(std::function<void()> cb) {
  if (cb) cb();
  UIControl* control = gUIControl();
  if (!control) return;
  int modeId = gameMode.id;
  int levelId = gameLevelId;
  if (CurrentType() == Define::GameMode::rotate) {
    control->ShowTipScoreRotate(true, nullptr,
                                [modeId, levelId] { RecordRotateWin(modeId, levelId); });
    return;
  }
  std::map<int, int> dic = gameModeDic;
  control->ShowTipScore(true, nullptr,
                        [modeId, levelId, dic] { RecordNormalWin(modeId, levelId, dic); });
}

void UIGame::ShowWin() {
  if (UIControl* control = gUIControl()) control->ShowTipScore(true, nullptr, nullptr);
}

}  // namespace hexfit
