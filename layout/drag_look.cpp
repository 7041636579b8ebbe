#include "layout/drag_look.h"

#include <cmath>
#include <string>

#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"

namespace hexfit {

Image& DragLook::Rim(size_t index) {
  while (rims_.size() <= index) {
    Image& rim = ui::AddImage(*rims, "DropRim" + std::to_string(rims_.size()), "g_cell_rim", {0, 0},
                              placeSize, Color{1, 1, 1, 0});
    rim.raycastTarget = false;
    rims_.push_back(&rim);
  }
  return *rims_[index];
}

void DragLook::LateUpdate() {
  if (!game || !rims) return;
  const UIBlockContainer* dragged = nullptr;
  for (UIBlockContainer* piece : game->blockContainerList) {
    GameObject& o = piece->gameObject();
    bool moving = piece->canMove && o.activeInHierarchy();
    if (moving && !dragged) dragged = piece;
    if (auto* group = o.GetComponent<CanvasGroup>()) {
      float want = moving ? draggedAlpha : 1.0f;
      if (group->alpha != want) group->alpha = want;
    }
  }
  size_t used = 0;
  if (dragged && dragged->isMatch) {
    // A slow breath keeps the rims alive without pulling the eye from the piece.
    float breath = 0.85f + 0.15f * std::sin(static_cast<float>(context().time()) * 7.0f);
    for (const UIBlock* place : dragged->uiBlocksMatch) {
      Image& rim = Rim(used++);
      GameObject& r = rim.gameObject();
      r.SetPosition(place->gameObject().position());
      Vec2 placeScale = place->gameObject().lossyScale();
      Vec2 layerScale = rims->lossyScale();
      r.SetLocalScale({placeScale.x / layerScale.x, placeScale.y / layerScale.y, 1});
      rim.color = Color{1, 1, 1, breath};
    }
  }
  // Unused rims stay in the scene, only clear: a piece swept across the board matches and
  // stops matching from frame to frame, and showing or hiding objects rebuilds the frame's
  // lists each time.
  for (size_t i = used; i < rims_.size(); ++i) rims_[i]->color.a = 0;
}

void DragLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(game);
  map.Fix(rims);
  for (Image*& rim : rims_) map.Fix(rim);
}

}  // namespace hexfit
