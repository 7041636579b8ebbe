// The notice that the rotate variant has opened. It has no rules of its own: the home shows it
// and the dialog framework closes it.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class UITipRotateUnLock : public UIDialog {
  HEXFIT_COMPONENT(UITipRotateUnLock)
};

}  // namespace hexfit
