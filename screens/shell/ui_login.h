// A welcome card the controller holds and hides at start-up; it has no behaviour of its own.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class UILogin : public UIDialog {
  HEXFIT_COMPONENT(UILogin)
};

}  // namespace hexfit
