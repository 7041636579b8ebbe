// One card of the rotate mode menu. It reads the rotate catalogue, always offers "Click To
// Unlock" on its locked face, and a click on a locked card opens the dialog that sells the mode.
#pragma once

#include "screens/shell/ui_menu_item_vertical.h"

namespace hexfit {

class UIBrainMenuItemVertical : public UIMenuItemVertical {
  HEXFIT_COMPONENT(UIBrainMenuItemVertical)
 public:
  static constexpr const char* kTemplate = "Prefabs/UIBrainMenuItemVertical";
  static constexpr const char* kLockDesc = "Click To Unlock";

  static UIBrainMenuItemVertical* Creat(GameObject& parent, const DataGameModeSave& modedata,
                                        Callback cbclick);

  const DataGameModeSave* gameMode() const override;
  void OnClick() override;
  // Offers the locked mode for diamonds.
  void OnLockClick();

 protected:
  const std::string& LockDesc(const DataGameModeSave& data) const override;
};

}  // namespace hexfit
