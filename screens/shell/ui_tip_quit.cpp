#include "screens/shell/ui_tip_quit.h"

#include "foundation/speaker.h"
#include "screens/puzzle/ui_game.h"
#include "screens/shell/ui_control.h"

namespace hexfit {

void UITipQuit::ClickToQuit() {
  PlayClick();
  Close(true, false, [] {
    UIControl* control = gUIControl();
    // Back to the screen the level was opened from.
    if (control && control->uigame) control->uigame->Close(true, true, nullptr);
  });
}

}  // namespace hexfit
