// Tells the player that what they do is not being kept: the store refused a save (a full or
// read-only disk), or there was no usable place for it and the run lives in memory. Shown once a
// run by the controller; the game plays on and every later save tries again. Its text is the
// layout's.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class UITipNoSave : public UIDialog {
  HEXFIT_COMPONENT(UITipNoSave)
 public:
  // Above whatever is open when a save fails: a result, a gift, the play screen.
  void BeforeShow() override;
  // And above what opens after it while it is up, such as the login gift made at the start of
  // a day, so the notice is never hidden under another pop-up.
  void LateUpdate() override;
};

}  // namespace hexfit
