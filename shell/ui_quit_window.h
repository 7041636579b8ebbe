// The plain quit window, what the back key on the home leads to when no promotion dialog is
// available. Its exit button does not end the game: it sends the app to the background and
// closes the window, so the home is showing when the player comes back.
#pragma once

#include <functional>

#include "shell/ui_dialog.h"

namespace hexfit {

class Button;

class UIQuitWindow : public UIDialog {
  HEXFIT_COMPONENT(UIQuitWindow)
 public:
  // Without an Android bridge nothing can move the app to the background, so the window front
  // end sets this to minimise its window (a front end without one leaves it empty). Not called
  // where the bridge exists: the app's task is moved there instead. Empty by default.
  static inline std::function<void()> sendToBackground;

  Button* uiCloseBtn = nullptr;
  Button* uiExitBtn = nullptr;

  // Bound to uiExitBtn.
  void Exit();

  void Awake() override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
