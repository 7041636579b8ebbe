/*
 * Keeps this dialog last among its siblings, both before it shows and after every frame's updates
 * for as long as it is active.
 */
#include "screens/shell/ui_tip_no_save.h"

#include "platform/engine/game_object.h"

namespace hexfit {

void UITipNoSave::BeforeShow() {
  gameObject().SetAsLastSibling();
}

void UITipNoSave::LateUpdate() {
  GameObject& self = gameObject();
  const GameObject* parent = self.parent();
  if (!parent || !self.activeSelf()) return;
  if (self.GetSiblingIndex() != static_cast<int>(parent->childCount()) - 1) {
    self.SetAsLastSibling();
  }
}

}  // namespace hexfit
