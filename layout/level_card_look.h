// The level number on a level card follows the face the card shows: white on a playable or
// won level, dimmed on a locked one, so the levels still ahead read as such at a glance.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class GameObject;
class Text;

class LevelCardLook : public Behaviour {
  HEXFIT_COMPONENT(LevelCardLook)
 public:
  GameObject* lock = nullptr;  // the locked face
  Text* number = nullptr;
  Color open = Color::White();
  Color locked = Color::White();

  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
