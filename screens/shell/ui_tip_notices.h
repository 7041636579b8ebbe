// Plain notices: they tell the player one thing and close through the dialog framework alone
// (the back key or a button bound to DoClose). Their texts are the layout's.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

// The rotate variant is still locked.
class UITipLock : public UIDialog {
  HEXFIT_COMPONENT(UITipLock)
};

// Fewer diamonds than a purchase needs.
class UITipNoDiamond : public UIDialog {
  HEXFIT_COMPONENT(UITipNoDiamond)
};

// A rewarded video is being opened.
class UITipVideoOpen : public UIDialog {
  HEXFIT_COMPONENT(UITipVideoOpen)
};

// No video can be watched now.
class UITipVideoUnavailable : public UIDialog {
  HEXFIT_COMPONENT(UITipVideoUnavailable)
};

}  // namespace hexfit
