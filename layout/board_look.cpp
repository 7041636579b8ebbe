#include "layout/board_look.h"

#include <algorithm>
#include <string>

#include "layout/art/palette.h"
#include "layout/widgets.h"
#include "platform/engine/game_object.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_board_control.h"
#include "screens/puzzle/ui_game.h"
#include "uikit/navigator.h"

namespace hexfit {

void BoardLook::CentreBoard() {
  if (!board || !game || !game->mBlockBoardControl) return;
  bool any = false;
  Vec2 lo{0, 0}, hi{0, 0};
  for (const auto& column : game->mBlockBoardControl->blockColumnList) {
    for (const UIBlock* cell : column) {
      const GameObject& o = cell->gameObject();
      if (!o.activeSelf()) continue;
      Vec3 p = o.localPosition();
      if (!any) {
        lo = hi = {p.x, p.y};
        any = true;
      }
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  if (!any) return;
  // The places' centres span the shape less one place; the middle is the same either way.
  Vec2 middle = (lo + hi) * 0.5f;
  Vec3 at = board->localPosition();
  board->SetLocalPosition({centre.x - middle.x, centre.y - middle.y, at.z});
}

Image& BoardLook::Pooled(std::vector<Image*>& pool, GameObject& layer, size_t index,
                         const char* sprite) {
  while (pool.size() <= index) {
    Image& image =
        ui::AddImage(layer, layer.name() + std::to_string(pool.size()), sprite, {0, 0}, placeSize);
    image.raycastTarget = false;
    pool.push_back(&image);
  }
  return *pool[index];
}

void BoardLook::LateUpdate() {
  if (!game || !hintRims || !hintGlows) return;
  size_t used = 0;
  Navigator* nav = Navigator::Current();
  // With the cell's own colour at the controller's alpha (0.2 to 0.6) the ring pulses in step,
  // from clearly there to full strength; the glow beneath stays, so that even at its faintest
  // the cell shows its piece's colour rather than the dark of the socket.
  float alpha = std::min(1.0f, 0.45f + (nav ? nav->HintAlpha() : 0.6f));
  for (const auto& region : game->blockCombinationInBoardList) {
    for (const UIBlock* cell : region) {
      if (!cell->mTip || cell->mState == Define::BlockState::isFilled) continue;
      const GameObject& o = cell->gameObject();
      if (!o.activeInHierarchy()) continue;
      Vec3 p = o.localPosition();
      Color colour = art::PieceColourOf(cell->id);
      Image& glow = Pooled(glows_, *hintGlows, used, "g_cell_flash");
      Image& rim = Pooled(rims_, *hintRims, used, "g_cell_rim");
      ++used;
      for (Image* image : {&glow, &rim}) {
        GameObject& g = image->gameObject();
        g.SetLocalPosition({p.x, p.y, 0});
        g.SetLocalScale(o.localScale());
        if (!g.activeSelf()) g.SetActive(true);
      }
      glow.color = colour.WithAlpha(0.4f);
      rim.color = colour.WithAlpha(alpha);
    }
  }
  for (std::vector<Image*>* pool : {&glows_, &rims_}) {
    for (size_t i = used; i < pool->size(); ++i) {
      GameObject& g = (*pool)[i]->gameObject();
      if (g.activeSelf()) g.SetActive(false);
    }
  }
}

void BoardLook::RemapReferences(const ReferenceMap& map) {
  map.Fix(game);
  map.Fix(board);
  map.Fix(hintGlows);
  map.Fix(hintRims);
  for (Image*& glow : glows_) map.Fix(glow);
  for (Image*& rim : rims_) map.Fix(rim);
}

}  // namespace hexfit
