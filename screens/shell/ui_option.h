// The options screen: the sound and music switches and the share offer. The switches live in
// DataSetting; the screen keeps no copy and reads them once, on its first active frame.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class Toggle;

class UIOption : public UIDialog {
  HEXFIT_COMPONENT(UIOption)
 public:
  Toggle* ToggleSound = nullptr;  // may be absent from the layout
  Toggle* ToggleMusic = nullptr;  // may be absent from the layout
  GameObject* FBShareBtn = nullptr;

  // The share offer follows whether a share can still pay today.
  void UpdateBtnState();
  // The toggles' value-changed handlers.
  void ClickToggleSound(bool isOn);
  void ClickToggleMusic(bool isOn);
  void FBShare();  // bound to the share button

  // Wires the toggles to the stored switches, once.
  void Start() override;
  void BeforeShow() override;
  void AfterShow() override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
