#include "layout/drag_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "layout/widgets.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"

namespace hexfit {
namespace {

// Where a piece would not land: a muted red, quieter than the white of a place it fits.
const Color kStray{1.0f, 0.42f, 0.42f, 0.8f};
const Color kWrong{1.0f, 0.3f, 0.3f, 1};
// How far below a lifted piece its shadow falls, as a share of a cell's height.
constexpr float kShadowDrop = 0.3f;

}  // namespace

Image& DragLook::Pooled(std::vector<Image*>& pool, GameObject& layer, size_t index,
                        const char* sprite, const char* name) {
  while (pool.size() <= index) {
    Image& image = ui::AddImage(layer, name + std::to_string(pool.size()), sprite, {0, 0},
                                placeSize, Color{1, 1, 1, 0});
    image.raycastTarget = false;
    pool.push_back(&image);
  }
  return *pool[index];
}

void DragLook::PlaceOver(Image& image, const GameObject& layer, Vec3 world, const GameObject& like,
                         float grow) const {
  GameObject& o = image.gameObject();
  o.SetPosition(world);
  Vec2 s = like.lossyScale();
  Vec2 layerScale = layer.lossyScale();
  o.SetLocalScale({s.x / layerScale.x * grow, s.y / layerScale.y * grow, 1});
}

const UIBlockContainer* DragLook::Dragged() {
  const UIBlockContainer* dragged = nullptr;
  for (UIBlockContainer* piece : game->blockContainerList) {
    GameObject& o = piece->gameObject();
    bool moving = piece->canMove && o.activeInHierarchy();
    if (moving && !dragged) dragged = piece;
    if (auto* group = o.GetComponent<CanvasGroup>()) {
      float want = turns_.Turning(piece) ? 0.0f
                   : !moving             ? 1.0f
                   : piece->isMatch      ? draggedAlpha
                                         : strayAlpha;
      if (group->alpha != want) group->alpha = want;
    }
  }
  return dragged;
}

size_t DragLook::DrawRims(const UIBlockContainer* dragged) {
  size_t used = 0;
  if (!dragged) return used;
  // A slow breath keeps the rims alive without pulling the eye from the piece.
  float breath = 0.85f + 0.15f * std::sin(static_cast<float>(context().time()) * 7.0f);
  if (dragged->isMatch) {
    for (const UIBlock* place : dragged->uiBlocksMatch) {
      Image& rim = Pooled(rims_, *rims, used++, "g_cell_rim", "DropRim");
      PlaceOver(rim, *rims, place->gameObject().position(), place->gameObject(), 1);
      rim.color = Color{1, 1, 1, breath};
    }
    return used;
  }
  // Not all of it over free places: the free places it does cover, in red.
  for (const UIBlock* cell : dragged->uiBlocksList) {
    const UIBlock* place = cell->matchBlock;
    if (!place) continue;
    Image& rim = Pooled(rims_, *rims, used++, "g_cell_rim", "DropRim");
    PlaceOver(rim, *rims, place->gameObject().position(), place->gameObject(), 1);
    rim.color = kStray.WithAlpha(kStray.a * breath);
  }
  return used;
}

void DragLook::DrawShadows(const UIBlockContainer* dragged) {
  size_t used = 0;
  if (dragged && shadows) {
    for (const UIBlock* cell : dragged->uiBlocksList) {
      const GameObject& o = cell->gameObject();
      if (!o.activeInHierarchy()) continue;
      Image& shadow = Pooled(shadows_, *shadows, used++, "lift_shadow", "LiftShadow");
      Vec3 at = o.position();
      at.y -= o.lossyScale().y * placeSize.y * kShadowDrop;
      PlaceOver(shadow, *shadows, at, o, 1.25f);
      shadow.color = Color{1, 1, 1, 0.75f};
    }
  }
  for (size_t i = used; i < shadows_.size(); ++i) shadows_[i]->color.a = 0;
}

// A piece that was in the hand and is now back in the tray, not placed, flew back.
void DragLook::NoteFlights() {
  std::vector<const UIBlockContainer*> now;
  for (UIBlockContainer* piece : game->blockContainerList) {
    const bool moving = piece->canMove && piece->gameObject().activeInHierarchy();
    const bool wasMoving = std::find(moving_.begin(), moving_.end(), piece) != moving_.end();
    if (wasMoving && !moving && piece->gameObject().activeInHierarchy() && !game->mWin) {
      flashes_.push_back({Live<UIBlockContainer>(piece), 0});
    }
    if (moving) now.push_back(piece);
  }
  moving_ = std::move(now);
}

size_t DragLook::DrawFlashes(size_t used, float dt) {
  for (Flash& f : flashes_) f.age += dt;
  std::erase_if(flashes_, [](const Flash& f) { return !f.piece || f.age >= kFlashSeconds; });
  for (const Flash& f : flashes_) {
    const float left = 1 - f.age / kFlashSeconds;
    // A short shudder as it fades: a red ring round each cell, which reads on every colour.
    const float shake = std::sin(f.age * 60.0f) * left * 0.08f;
    for (const UIBlock* cell : f.piece->uiBlocksList) {
      const GameObject& o = cell->gameObject();
      if (!o.activeInHierarchy()) continue;
      Image& flash = Pooled(rims_, *rims, used++, "g_cell_rim", "DropRim");
      // On the cells as drawn, which in a tight slot are drawn smaller.
      Vec3 at = fit_.ShownAt(*f.piece.get(), o.position());
      at.x += shake;
      PlaceOver(flash, *rims, at, o, 1.15f * fit_.Shown(*f.piece.get()));
      flash.color = kWrong.WithAlpha(left);
    }
  }
  return used;
}

void DragLook::LateUpdate() {
  if (!game || !rims) return;
  const float dt = static_cast<float>(context().deltaTime());
  if (fitted && game->uiBlockContainerBoard) {
    const PlayState* play = PlayState::Current();
    const bool brain = play && play->gameMode == Define::GameMode::rotate;
    fit_.Update(game->blockContainerList, *game->uiBlockContainerBoard, brain, game->mWin);
  }
  turns_.Watch(game->blockContainerList, dt, [this](const UIBlockContainer& piece, float rotation) {
    return fit_.ScaleAt(piece, rotation);
  });
  const UIBlockContainer* dragged = Dragged();
  NoteFlights();
  size_t used = DrawRims(dragged);
  used = DrawFlashes(used, dt);
  DrawShadows(dragged);
  if (fitted && game->uiBlockContainerBoard) fit_.Draw(*fitted, *game->uiBlockContainerBoard);
  turns_.Draw(*rims);
  // Unused pictures stay in the scene, only clear: a piece swept across the board matches and
  // stops matching from frame to frame, and showing or hiding objects rebuilds the frame's
  // lists each time.
  for (size_t i = used; i < rims_.size(); ++i) rims_[i]->color.a = 0;
}

void DragLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(game);
  map.Fix(rims);
  map.Fix(shadows);
  map.Fix(fitted);
  for (Image*& p : fit_.pictures()) map.Fix(p);
  for (Image*& rim : rims_) map.Fix(rim);
  for (Image*& s : shadows_) map.Fix(s);
  for (Image*& p : turns_.pictures()) map.Fix(p);
}

}  // namespace hexfit
