// The banner that announces a newly opened mode. It sits above every other dialog, closes
// itself two seconds after appearing, and when pressed leads out of the level to the mode menu
// (or to the home for the rotate variant). The back key is ignored while it is up.
#pragma once

#include <string>

#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;

class UITipTop : public UIDialog {
  HEXFIT_COMPONENT(UITipTop)
 public:
  bool IsTimedNotice() const override { return true; }
  // The mode name under which the rotate variant is announced.
  static constexpr const char* kBrainMode = "Brain Mode";
  static constexpr double kShowSeconds = 2;

  Text* mDesc = nullptr;
  std::string mModeName;

  void SetDesc(const std::string& modename);
  void GoToBtn();  // bound to the button named "GoToBtn"

  void BeforeShow() override;
  void AfterShow() override;
  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine CloseLater();
};

}  // namespace hexfit
