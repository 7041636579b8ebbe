// The daily puzzles screen: today's puzzle in three difficulties, each marked solved ("1/1") or
// not ("0/1"), the star total and the badge of achievements waiting to be claimed. Choosing a
// difficulty opens the play screen on that daily puzzle, with this screen to come back to.
#pragma once

#include "model/progression/data_game_mode_save.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;

class UIDaily : public UIDialog {
  HEXFIT_COMPONENT(UIDaily)
 public:
  // Bound by the layout.
  Text* mStarTxt = nullptr;
  GameObject* mNormalLock = nullptr;
  GameObject* mHardLock = nullptr;
  Text* mEasyLevelTxt = nullptr;
  Text* mNormalLevelTxt = nullptr;
  Text* mHardLevelTxt = nullptr;
  GameObject* mEasyLevelChecked = nullptr;
  GameObject* mNormalLevelChecked = nullptr;
  GameObject* mHardLevelChecked = nullptr;
  // The three daily modes (ids 26 to 28) of the daily catalogue, made with the screen and never
  // stored. Their ids are how the play screen tells the difficulties apart when one is won.
  DataGameModeSave DailyEasyMode;
  DataGameModeSave DailyNormalMode;
  DataGameModeSave DailyHardMode;
  GameObject* mAchievementNumObj = nullptr;
  Text* mAchievementNumText = nullptr;

  UIDaily();

  // The number of achievements ready to claim; the badge shows when it is not 0.
  void UpdateAchievementData(int numTip);
  void ShowAchievement();  // the achievements button
  // The three entries, named "DailyEasy", "DailyNormal", "DailyHard".
  void DailyEasy();
  void DailyNormal();
  void DailyHard();

  void BeforeShow() override;
  void AfterShow() override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
