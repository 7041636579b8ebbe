/*
 * Switches off the other showing dialogs under the canvas, records them in the caller's vector,
 * and later switches the surviving ones back on. Hide opens a round and Restore or Forget ends it;
 * `open_` tells Hide whether the vector still belongs to the round under way.
 */
#include "uikit/dialogs_put_aside.h"

#include "platform/engine/game_object.h"
#include "uikit/navigator.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

GameObject* DialogsPutAside::CanvasOf(const GameObject& panel) {
  if (Navigator* nav = Navigator::Current(); nav && nav->Canvas()) return nav->Canvas();
  for (GameObject* o = panel.parent(); o; o = o->parent()) {
    if (o->name() == "Canvas") return o;
  }
  return panel.parent();
}

void DialogsPutAside::Hide(UIDialog& list, std::vector<Live<UIDialog>>& hidden,
                           const StaysShown& staysShown) {
  if (!open_) hidden.clear();
  open_ = true;
  GameObject* canvas = CanvasOf(list.gameObject());
  if (!canvas) return;
  for (UIDialog* dialog : canvas->GetComponentsInChildren<UIDialog>()) {
    if (dialog == &list || !dialog->IsShow()) continue;
    if (staysShown && staysShown(*dialog)) continue;
    dialog->gameObject().SetActive(false);
    // A second Hide in the same round adds no duplicates: dialogs put aside earlier are inactive
    // and fail the IsShow test above.
    hidden.emplace_back(dialog);
  }
}

void DialogsPutAside::Restore(std::vector<Live<UIDialog>>& hidden) {
  for (const Live<UIDialog>& put : hidden) {
    UIDialog* dialog = put.get();
    if (!dialog || dialog->IsTimedNotice()) continue;
    dialog->gameObject().SetActive(true);
  }
  hidden.clear();
  open_ = false;
}

}  // namespace hexfit
