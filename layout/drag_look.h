// How a piece in the hand shows what it will do. The rules draw its shadow on the board cells
// beneath it, and the piece, hovering over those very cells, hides it; so while a piece is
// dragged it is drawn slightly see-through, and the cells it would fill get a bright rim drawn
// above everything. A piece held where it would not land dims and rims the free places under
// it in a muted red; a lifted piece casts a soft shadow on what lies beneath; a piece that flies
// back after a wrong drop flashes red in its slot; a tap turn in Brain Mode is drawn as a
// quick turn, though the piece's lattice turned at once; and a piece lying turned in the tray is
// drawn to fit its slot.
#pragma once

#include <vector>

#include "layout/tray_fit.h"
#include "layout/turn_easing.h"
#include "platform/engine/component.h"
#include "platform/engine/live.h"
#include "platform/engine/math.h"

namespace hexfit {

class Image;
class UIBlockContainer;
class UIGame;

class DragLook : public Behaviour {
  HEXFIT_COMPONENT(DragLook)
 public:
  static constexpr float kFlashSeconds = 0.35f;
  // Bound by the layout.
  UIGame* game = nullptr;
  GameObject* rims = nullptr;     // above the tray, so above the piece in the finger
  GameObject* shadows = nullptr;  // beneath the tray's pieces, above the board
  GameObject* fitted = nullptr;   // just beneath the tray: its pieces drawn to fit their slots
  Vec2 placeSize{0, 0};           // one board place as drawn, at scale 1
  float draggedAlpha = 0.78f;
  float strayAlpha = 0.6f;  // a held piece that would not land

  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  struct Flash {
    Live<UIBlockContainer> piece;
    float age = 0;
  };
  // A clear picture of the layer's pool, made on first need; unused ones stay clear.
  Image& Pooled(std::vector<Image*>& pool, GameObject& layer, size_t index, const char* sprite,
                const char* name);
  // Places a picture of the layer over a world point at the size of `like` as drawn.
  void PlaceOver(Image& image, const GameObject& layer, Vec3 world, const GameObject& like,
                 float grow) const;
  const UIBlockContainer* Dragged();
  size_t DrawRims(const UIBlockContainer* dragged);
  void DrawShadows(const UIBlockContainer* dragged);
  size_t DrawFlashes(size_t used, float dt);
  void NoteFlights();

  std::vector<Image*> rims_;
  std::vector<Image*> shadows_;
  std::vector<Flash> flashes_;
  std::vector<const UIBlockContainer*> moving_;  // pieces in the hand last frame
  TurnEasing turns_;
  TrayFit fit_;
};

}  // namespace hexfit
