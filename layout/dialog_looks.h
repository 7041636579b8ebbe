// Looks of two pop-ups that follow what the player did or chose, which the dialogs themselves
// do not draw: the rate prompt lights every star up to the one tapped (and keeps them lit while
// it closes), and the chapter offer names the chapter it sells.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace hexfit {

class GameObject;
class Text;
class Toggle;
class UITipRotateItemUnlock;

class RateStarsLook : public Behaviour {
  HEXFIT_COMPONENT(RateStarsLook)
 public:
  std::vector<Toggle*> stars;    // one to five
  std::vector<GameObject*> lit;  // the lit face of each, in the same order

  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;
};

class UnlockOfferLook : public Behaviour {
  HEXFIT_COMPONENT(UnlockOfferLook)
 public:
  UITipRotateItemUnlock* dialog = nullptr;
  Text* chapter = nullptr;

  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  int shown_ = -1;
};

}  // namespace hexfit
