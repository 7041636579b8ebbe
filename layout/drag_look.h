// How a dragged piece shows where it will land. The rules draw its shadow on the board cells
// beneath it, and the piece, hovering over those very cells, hides it; so while a piece is
// dragged it is drawn slightly see-through, and the cells it would fill get a bright rim drawn
// above everything.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class Image;
class UIGame;

class DragLook : public Behaviour {
  HEXFIT_COMPONENT(DragLook)
 public:
  // Bound by the layout.
  UIGame* game = nullptr;
  GameObject* rims = nullptr;  // above the tray, so above the piece in the finger
  Vec2 placeSize{0, 0};        // one board place as drawn, at scale 1
  float draggedAlpha = 0.78f;

  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Image& Rim(size_t index);
  std::vector<Image*> rims_;
};

}  // namespace hexfit
