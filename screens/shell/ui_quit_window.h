// The plain quit window, what the back key on the home leads to when no promotion dialog is
// available. Its exit button does not end the game: it sends the app to the background and
// closes the window, so the home is showing when the player comes back.
#pragma once

#include "uikit/ui_dialog.h"

namespace hexfit {

class Button;

class UIQuitWindow : public UIDialog {
  HEXFIT_COMPONENT(UIQuitWindow)
 public:
  Button* uiCloseBtn = nullptr;
  Button* uiExitBtn = nullptr;

  // Bound to uiExitBtn. Where the Android bridge exists the ad manager moves the app's task to
  // the background; elsewhere the front end's own way does it (the window minimises).
  void Exit();

  void Awake() override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
