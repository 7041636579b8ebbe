// The offer to watch a video for hints, opened by the play screen's hint button when no hint is
// left.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class UITipVideoAddHints : public UIDialog {
  HEXFIT_COMPONENT(UITipVideoAddHints)
 public:
  // Bound to the watch button: closes the offer, then opens the video or says there is none.
  void WatchAds();
  // The request itself, shared with the home screen's own video button.
  static void RequestVideo();
};

}  // namespace hexfit
