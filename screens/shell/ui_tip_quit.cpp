#include "screens/shell/ui_tip_quit.h"

#include "foundation/speaker.h"
#include "uikit/navigator.h"

namespace hexfit {

void UITipQuit::ClickToQuit() {
  PlayClick();
  Close(true, false, [] {
    // Back to the screen the level was opened from.
    if (Navigator* nav = Navigator::Current()) nav->Close(Panel::game, true, true, nullptr);
  });
}

}  // namespace hexfit
