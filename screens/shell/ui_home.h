// The hub screen: the three ways of play (chapters, daily puzzles, the rotate variant), the
// options, the achievements, the share offer and the video for free hints. Each time it has
// finished appearing it does the day's roll-over (login gift, new daily puzzles) and opens the
// rotate variant once enough stars are collected.
#pragma once

#include <functional>

#include "model/levels/define.h"
#include "model/progression/game_mode_catalogue.h"
#include "uikit/navigator.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;
class TweenShake;

class UIHome : public UIDialog {
  HEXFIT_COMPONENT(UIHome)
 public:
  // The star total at which the rotate variant opens by itself.
  static constexpr int kRotateUnlockStars = hexfit::kRotateUnlockStars;
  // How long the lock shakes before it opens.
  static constexpr float kRotateUnlockSeconds = 3.5f;

  GameObject* mFreeHints = nullptr;   // the share offer; shown while a share can still pay
  GameObject* mRotateLock = nullptr;  // drawn over the rotate button while it is locked
  TweenShake* mUnlockAnim = nullptr;  // shakes the lock just before it opens
  GameObject* mAchievementNumObj = nullptr;
  Text* mAchievementNumText = nullptr;
  // False while the login gift is appearing: the guarded buttons and the back key wait for it.
  bool mCanClick = true;

  // --- bound to the buttons of the same name (the first five are guarded by mCanClick)
  void Play();
  void DailyTask();
  void RotateMode();
  void Option();
  void ShowAchievement();
  void FBShare();
  void WatchAds();

  // --- called by the controller
  // The number of achievements ready to claim; the badge shows when it is not 0.
  void UpdateAchievementData(int numTip);
  void UpdateFreeHints();

  // Waits `time` seconds on the home, then runs `cb`; a home hidden first never runs it.
  void DoWaitFor(float time, std::function<void()> cb);

  void BeforeShow() override;
  void AfterShow() override;
  // The back key: offers to leave the game, but only with the home alone on the canvas.
  void DoClose() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine WaitFor(float time, std::function<void()> cb);
  // Chooses the variant, then leaves for its first screen.
  void OpenVariant(Define::GameMode mode, Panel next);
  void StartRotateUnlock();
  void RollOverDay();
};

}  // namespace hexfit
