// The rotate level list: the same pages of cards as the normal list over the rotate records of
// the current mode, with the player's diamonds in the header and an options button.
#pragma once

#include "screens/shell/ui_level.h"

namespace hexfit {

class UIBrainLevel : public UILevel {
  HEXFIT_COMPONENT(UIBrainLevel)
 public:
  // Bound to the button "Option"; no click sound, the options screen brings its own.
  void Option();

 protected:
  UILevelItem* CreatCard(GameObject& parent, int levelid) override;
  int HeaderCount() const override;
  int FinishedLevels(int modeId) const override;
};

}  // namespace hexfit
