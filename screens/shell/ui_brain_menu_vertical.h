// The rotate mode menu: the same two pages of cards as the normal menu over the rotate
// catalogue, with the player's diamonds in the header. Locked cards are bought here; after a
// purchase the unlock dialog calls UpdateItemState so the diamonds and cards show it at once.
#pragma once

#include "screens/shell/ui_menu_vertical.h"

namespace hexfit {

class UIBrainMenuVertical : public UIMenuVertical {
  HEXFIT_COMPONENT(UIBrainMenuVertical)
 protected:
  const std::vector<DataGameModeSave>& ModeList() const override;
  UIMenuItemVertical* CreatCard(GameObject& parent, const DataGameModeSave& mode) override;
  int HeaderCount() const override;
  void ShowModeLevels() override;
};

}  // namespace hexfit
