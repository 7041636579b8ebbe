#include "screens/shell/ui_quit_window.h"

#include "model/monetization/ad_sdk.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/services/android_bridge.h"

namespace hexfit {

void UIQuitWindow::Awake() {
  if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { DoClose(); });
  if (uiExitBtn) uiExitBtn->onClick.AddListener([this] { Exit(); });
}

void UIQuitWindow::Exit() {
  if (AdSdk* sdk = AdSdk::Instance()) sdk->SentToBack();
  // With a bridge the task has been moved already; the front end's way as well would send the
  // app back twice.
  if (!context().bridge().IsAvailable()) context().MoveToBack();
  DoClose();
}

void UIQuitWindow::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(uiCloseBtn);
  map.Fix(uiExitBtn);
}

}  // namespace hexfit
