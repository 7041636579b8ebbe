/*
 * Notices when a piece's rotation has jumped by a tap's step and draws its cells swinging to the
 * new place. Watch compares each rotation with the one from its previous call and keeps a list of
 * turns, ageing them and dropping those that are over; Draw places pooled pictures from that list,
 * so Watch should run first in a frame. Turning reports which pieces have a turn under way.
 */
#include "layout/turn_easing.h"

#include <cmath>
#include <string>

#include "layout/widgets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/tween.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_container.h"

namespace hexfit {
namespace {

// The turn between two rotations, in (-180, 180].
float Between(float from, float to) {
  // fmod keeps the sign of the difference, so one correction is enough: from 300 to 0 gives -300,
  // which becomes 60.
  float d = std::fmod(to - from, 360.0f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

Vec2 Turned(Vec2 v, float degrees) {
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void TurnEasing::Watch(const std::vector<UIBlockContainer*>& pieces, float dt,
                       const DrawnScale& scale) {
  for (Turn& t : turns_) t.age += dt;
  std::erase_if(turns_, [](const Turn& t) { return !t.piece || t.age >= kSeconds; });
  std::vector<Seen> now;
  now.reserve(pieces.size());
  for (UIBlockContainer* piece : pieces) {
    const float rotation = piece->gameObject().localRotation();
    // The stored pointer is only compared, never followed, so it may outlive its piece.
    for (const Seen& before : seen_) {
      if (before.piece != piece) continue;
      const float turned = Between(before.rotation, rotation);
      // Only a tap's turn: the win puts every piece back square in one go.
      if (std::fabs(std::fabs(turned) - 60.0f) < 0.5f && !piece->canMove) {
        // A second tap during a turn replaces the first, so a piece has at most one turn in the
        // list.
        std::erase_if(turns_, [piece](const Turn& t) { return t.piece.Is(piece); });
        turns_.push_back({Live<UIBlockContainer>(piece), 0, turned,
                          scale ? scale(*piece, before.rotation) : 1,
                          scale ? scale(*piece, rotation) : 1});
      }
    }
    now.push_back({piece, rotation});
  }
  seen_ = std::move(now);
}

bool TurnEasing::Turning(const UIBlockContainer* piece) const {
  for (const Turn& t : turns_) {
    if (t.piece.Is(piece)) return true;
  }
  return false;
}

void TurnEasing::Draw(GameObject& layer) {
  size_t used = 0;
  const Vec2 layerScale = layer.lossyScale();
  for (const Turn& t : turns_) {
    UIBlockContainer* piece = t.piece.get();
    if (!piece || !piece->gameObject().activeInHierarchy()) continue;
    const float eased = ApplyEase(Ease::OutCubic, t.age / kSeconds);
    // The piece already lies at its final rotation, so its cells are turned back by what is left
    // to go. Half way through a turn of 60 degrees OutCubic gives 0.875, leaving 7.5 degrees.
    const float left = t.degrees * (1 - eased);
    const float grow = Lerp(t.fromScale, t.toScale, eased);
    const Vec3 c = piece->gameObject().position();
    for (const UIBlock* cell : piece->uiBlocksList) {
      const GameObject& o = cell->gameObject();
      if (!o.activeInHierarchy() || !cell->mImage) continue;
      while (pictures_.size() <= used) {
        Image& p = ui::AddImage(layer, "TurnCell" + std::to_string(pictures_.size()), "", {0, 0},
                                {0, 0}, Color{1, 1, 1, 0});
        p.raycastTarget = false;
        pictures_.push_back(&p);
      }
      Image& p = *pictures_[used++];
      const Vec3 at = o.position();
      // Only the offset from the middle is turned; the picture gets no rotation, which keeps the
      // cell upright.
      const Vec2 v = Turned({at.x - c.x, at.y - c.y}, -left) * grow;
      p.sprite = cell->mImage->sprite;
      p.color = cell->mImage->color;
      p.gameObject().SetPosition({c.x + v.x, c.y + v.y, 0});
      p.gameObject().SetSize(o.RectSize());
      const Vec2 s = o.lossyScale();
      p.gameObject().SetLocalScale({s.x / layerScale.x * grow, s.y / layerScale.y * grow, 1});
    }
  }
  for (size_t i = used; i < pictures_.size(); ++i) pictures_[i]->color.a = 0;
}

}  // namespace hexfit
