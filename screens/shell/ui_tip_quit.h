// The question whether to leave the level being played. Confirming closes it and then the
// play screen, which brings back the screen the level was opened from.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class UITipQuit : public UIDialog {
  HEXFIT_COMPONENT(UITipQuit)
 public:
  void ClickToQuit();  // bound to the confirm button
};

}  // namespace hexfit
