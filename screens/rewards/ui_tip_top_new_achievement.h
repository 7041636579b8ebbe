// The banner that announces an achievement that has just become complete. It lies above every
// open dialog, closes itself two seconds after appearing, and when tapped opens the
// achievements screen. The back key leaves it alone.
#pragma once

#include <string>

#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;

class UITipTopNewAchievement : public UIDialog {
  HEXFIT_COMPONENT(UITipTopNewAchievement)
 public:
  bool IsTimedNotice() const override { return true; }
  static constexpr double kShowSeconds = 2;

  Text* mAchievementName = nullptr;  // bound by the layout

  void SetDesc(const std::string& modename);
  void GetBtn();  // bound to the banner, named "GetBtn"

  void BeforeShow() override;
  void AfterShow() override;
  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine CloseLater();
};

}  // namespace hexfit
