// Sells a locked rotate mode for diamonds; without enough of them it hands over to the
// not-enough-diamonds notice and takes nothing. One tap per showing buys: taps while the offer
// fades out, and taps on an offer for a mode that is already open, take nothing.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class UITipRotateItemUnlock : public UIDialog {
  HEXFIT_COMPONENT(UITipRotateItemUnlock)
 public:
  static constexpr int kPrice = 60;

  int mModeId = 0;

  void SetData(int modeid) { mModeId = modeid; }
  void Unlock();  // bound to the button named "Unlock"

  void BeforeShow() override { answered_ = false; }

 private:
  bool answered_ = false;
};

}  // namespace hexfit
