// The result dialogs after a won chapter level: the mode's progress as a number, a fraction and
// a bar, what is left to do, and the way on (next level, or back to the list after the mode's
// last one), a retry, sharing and the more-games list. The rotate variant counts diamonds (the
// one a first win earns was paid with the win). The back key is ignored while either is open,
// and the way on is taken once per showing.
#pragma once

#include <optional>
#include <string>

#include "model/progression/data_game_mode_save.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;

class UITipScore : public UIDialog {
  HEXFIT_COMPONENT(UITipScore)
 public:
  // Full width of the progress bar in UI units.
  static constexpr float kStarBarWidth = 230;

  Text* mPresentStarNum = nullptr;
  Text* mPresentStarProgress = nullptr;
  GameObject* mStarProgressBar = nullptr;
  Text* mReststarInfo = nullptr;
  Text* mNextLevelBtn = nullptr;
  GameObject* FBShareBtn = nullptr;
  GameObject* TrophyBtn = nullptr;

  // Shows the share button when sharing is possible, the trophy when cross-promotion runs.
  void UpdateBtnState();
  // Bound to the buttons of the same names.
  virtual void ClickToNextLevel();
  void ClickToRetry();
  void FBShare();
  void Trophy();

  void BeforeShow() override;
  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;

 protected:
  // What differs between the normal and the rotate result.
  virtual std::optional<DataGameLevelSave> LevelData(int modeId, int levelId);
  virtual int FinishedCount(int modeId);
  virtual const char* RestMiddle() const { return " stars to complete the "; }
  // Fills the texts and the bar.
  void ShowResult();
  // True for the first of Next and Retry in a showing; taps while it fades out are ignored.
  bool Answer();
  // After the close: the next level on the same play screen, or back to the level list.
  void GoToNextLevel();
  static void CloseModeBanner();

 private:
  bool answered_ = false;
};

class UITipRotateScore : public UITipScore {
  HEXFIT_COMPONENT(UITipRotateScore)
 public:
  void ClickToNextLevel() override;

 protected:
  std::optional<DataGameLevelSave> LevelData(int modeId, int levelId) override;
  int FinishedCount(int modeId) override;
  const char* RestMiddle() const override { return " diamonds to complete the "; }
};

}  // namespace hexfit
