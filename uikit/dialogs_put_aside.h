// The dialogs a full-screen list puts aside while it shows (the achievements screen, the
// more-games list): hidden without their close hooks, remembered, and shown again when the list
// closes, so the player comes back to where they were.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/live.h"

namespace hexfit {

class GameObject;
class UIDialog;

class DialogsPutAside {
 public:
  // Which showing dialog stays in view above the list.
  using StaysShown = std::function<bool(const UIDialog&)>;

  // Hides every dialog showing on the canvas but `list` and those `staysShown` names, into
  // `hidden`. Shown again while still open, the list keeps what it hid the first time, or
  // closing it would leave the player on an empty canvas.
  void Hide(UIDialog& list, std::vector<Live<UIDialog>>& hidden, const StaysShown& staysShown);
  // Shows the hidden dialogs again, all but the timed notices (the moment they told of is past)
  // and any that went while hidden (a dialog made from a template may be removed).
  void Restore(std::vector<Live<UIDialog>>& hidden);
  // However the list closed, its next opening starts afresh.
  void Forget() { open_ = false; }

  // The layout's root, where every dialog lives.
  static GameObject* CanvasOf(const GameObject& panel);

 private:
  bool open_ = false;
};

}  // namespace hexfit
