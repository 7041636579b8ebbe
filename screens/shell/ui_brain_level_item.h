// A card of the rotate level list. It reads the rotate record of its level, and a locked card
// stays silent: the click sound belongs to a level that opens.
#pragma once

#include "screens/shell/ui_level_item.h"

namespace hexfit {

class UIBrainLevelItem : public UILevelItem {
  HEXFIT_COMPONENT(UIBrainLevelItem)
 public:
  static constexpr const char* kTemplate = "Prefabs/UIBrainLevelItem";

  static UIBrainLevelItem* Creat(GameObject& parent, int levelid, Callback cbclick);
  void OnClick() override;
};

}  // namespace hexfit
