/*
 * Shrinks the drawing of a piece that would leave its slot, without moving or scaling the piece
 * itself. Update must run before Draw: it has Rebuild carve new slots when the list of pieces
 * differs, then flags the pieces and silhouettes that do not fit and switches their own pictures
 * off. Draw reads those flags and has Mirror copy the flagged objects, scaled about their middles,
 * into a pool of pictures kept on the layer. ScaleOf is the one measure behind both steps.
 */
#include "layout/tray_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "layout/widgets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/render_geometry.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_container.h"

namespace hexfit {
namespace {

// Below this a piece would be too small to make out; a slot that tight would be a fault of
// the layout, and a piece drawn over its neighbour a lesser harm than one that vanishes.
constexpr float kSmallest = 0.05f;
// Shares from here up count as full size, so rounding in the sine and cosine does not mark a piece
// that just fills its slot as fitted.
constexpr float kWhole = 1 - 1e-4f;

Vec2 Turned(Vec2 v, float degrees) {
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The gap between two boxes across x and across y (negative where they overlap that way).
float GapX(const TrayBox& a, const TrayBox& b) {
  return std::max(b.x0 - a.x1, a.x0 - b.x1);
}
float GapY(const TrayBox& a, const TrayBox& b) {
  return std::max(b.y0 - a.y1, a.y0 - b.y1);
}

// Switches the pictures of a piece or a silhouette on or off, cells and outlines alike.
void SetDrawn(GameObject& root, bool drawn) {
  // Switches the Image components and not the objects, which stay active, so Draw still finds them
  // and Mirror can still read their cells.
  for (Image* image : root.GetComponentsInChildren<Image>(true)) image->SetEnabled(drawn);
}

// The alpha the groups from `o` up to `root` give a picture of `o`.
float GroupsUpTo(const GameObject& o, const GameObject& root) {
  float a = 1;
  for (const GameObject* g = &o; g; g = g->parent()) {
    if (auto* group = g->GetComponent<CanvasGroup>()) a *= group->alpha;
    if (g == &root) break;
  }
  return a;
}

}  // namespace

// Every slot starts as the whole tray and is trimmed once for each other piece. Pieces spanning x
// 0 to 2 and 4 to 6 at the same height have an x gap of 2 and a negative y gap, so one slot ends
// and the other begins at x = 3.
std::vector<TrayBox> CarveSlots(const std::vector<TrayBox>& pieces, const TrayBox& tray) {
  std::vector<TrayBox> slots(pieces.size(), tray);
  for (size_t k = 0; k < pieces.size(); ++k) {
    const TrayBox& a = pieces[k];
    TrayBox& slot = slots[k];
    for (size_t j = 0; j < pieces.size(); ++j) {
      if (j == k) continue;
      const TrayBox& b = pieces[j];
      // Both of a pair take the same line, so their slots meet there and never overlap.
      if (GapX(a, b) >= GapY(a, b)) {
        const float right = b.x0 - a.x1, left = a.x0 - b.x1;
        // Equal distances mean the two middles coincide on this axis. The index then decides, the
        // earlier piece taking the lower side; otherwise both would be trimmed on the same side
        // and their slots would overlap.
        if (right > left || (right == left && j > k)) {
          slot.x1 = std::min(slot.x1, (a.x1 + b.x0) * 0.5f);
        } else {
          slot.x0 = std::max(slot.x0, (b.x1 + a.x0) * 0.5f);
        }
      } else {
        const float above = b.y0 - a.y1, below = a.y0 - b.y1;
        if (above > below || (above == below && j > k)) {
          slot.y1 = std::min(slot.y1, (a.y1 + b.y0) * 0.5f);
        } else {
          slot.y0 = std::max(slot.y0, (b.y1 + a.y0) * 0.5f);
        }
      }
    }
  }
  return slots;
}

// Measures from originalPosition, so a piece that is away from its place still gets the slot where
// it rests. Cell offsets are added to the centre unscaled, which holds only while a piece's units
// match the tray's.
void TrayFit::Rebuild(const std::vector<UIBlockContainer*>& pieces, const GameObject& tray) {
  serials_.clear();
  pieces_.clear();
  const Affine toTray = tray.WorldMatrix().Inverse();
  std::vector<TrayBox> unturned;
  for (UIBlockContainer* piece : pieces) {
    serials_.push_back(piece->gameObject().serial());
    Piece p;
    p.piece = Live<UIBlockContainer>(piece);
    p.centre = toTray.Apply(piece->originalPosition.xy());
    TrayBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const UIBlock* cell : piece->uiBlocksList) {
      const GameObject& o = cell->gameObject();
      const Vec3 scale = o.localScale();
      const Vec2 size = o.RectSize();
      Cell c{o.localPosition().xy(), {size.x * scale.x * 0.5f, size.y * scale.y * 0.5f}};
      box = {std::min(box.x0, p.centre.x + c.offset.x - c.half.x),
             std::min(box.y0, p.centre.y + c.offset.y - c.half.y),
             std::max(box.x1, p.centre.x + c.offset.x + c.half.x),
             std::max(box.y1, p.centre.y + c.offset.y + c.half.y)};
      p.cells.push_back(c);
    }
    unturned.push_back(box);
    pieces_.push_back(std::move(p));
  }
  const auto [mn, mx] = tray.LocalRect();
  const std::vector<TrayBox> slots = CarveSlots(unturned, {mn.x, mn.y, mx.x, mx.y});
  for (size_t k = 0; k < pieces_.size(); ++k) pieces_[k].slot = slots[k];
}

// Finds the largest share at which the turned cells stay within the slot. Only the offset is
// turned, not the half size, as cells are taken to stay upright. With 90 units of room a reach of
// 120 lowers the share to 0.75; a later reach of 100 then needs only 75 and changes nothing.
float TrayFit::ScaleOf(const Piece& p, float rotation) const {
  float s = 1;
  // How far out the drawing may reach from the middle, against how far it does.
  auto limit = [&s](float room, float reach) {
    if (reach > 0 && reach * s > room) s = room / reach;
  };
  for (const Cell& c : p.cells) {
    const Vec2 v = Turned(c.offset, rotation);
    limit(p.slot.x1 - p.centre.x, v.x + c.half.x);
    limit(p.centre.x - p.slot.x0, -(v.x - c.half.x));
    limit(p.slot.y1 - p.centre.y, v.y + c.half.y);
    limit(p.centre.y - p.slot.y0, -(v.y - c.half.y));
  }
  return std::clamp(s, kSmallest, 1.0f);
}

const TrayFit::Piece* TrayFit::Find(const UIBlockContainer& piece) const {
  for (const Piece& p : pieces_) {
    if (p.piece.Is(&piece)) return &p;
  }
  return nullptr;
}

// Unlike Shown, this skips the fitted flag, so it can answer for a turn the piece no longer has. A
// piece not in the last Rebuild gets 1.
float TrayFit::ScaleAt(const UIBlockContainer& piece, float rotation) const {
  const Piece* p = brain_ ? Find(piece) : nullptr;
  return p ? ScaleOf(*p, rotation) : 1;
}

float TrayFit::Shown(const UIBlockContainer& piece) const {
  const Piece* p = Find(piece);
  return p && p->fitted ? ScaleOf(*p, piece.gameObject().localRotation()) : 1;
}

Vec3 TrayFit::ShownAt(const UIBlockContainer& piece, Vec3 world) const {
  const float s = Shown(piece);
  const Vec3 c = piece.gameObject().position();
  return c + (world - c) * s;
}

void TrayFit::Update(const std::vector<UIBlockContainer*>& pieces, const GameObject& tray,
                     bool brain, bool won) {
  // Serials are compared in order, so the same pieces in another order are carved afresh too.
  // Unequal sizes keep the loop from starting, so serials_[k] stays in range.
  bool same = serials_.size() == pieces.size();
  for (size_t k = 0; same && k < pieces.size(); ++k) {
    same = pieces[k]->gameObject().serial() == serials_[k];
  }
  if (!same) Rebuild(pieces, tray);
  brain_ = brain;
  for (Piece& p : pieces_) {
    UIBlockContainer* piece = p.piece.get();
    if (!piece) continue;
    GameObject& o = piece->gameObject();
    // In its slot as the rules left it: not in the finger, not placed, at its own size.
    const bool resting = brain && o.activeInHierarchy() && !won && !piece->canMove &&
                         std::fabs(o.localScale().x - 1) < 1e-4f &&
                         (o.position() - piece->originalPosition).Length() < 1e-3f;
    const bool fitted = resting && ScaleOf(p, o.localRotation()) < kWhole;
    // Switched only when the state changes; in between, the pictures' enabled state is left as
    // other code sets it.
    if (fitted != p.fitted) SetDrawn(o, !fitted);
    p.fitted = fitted;
    GameObject* bg = piece->mCloneBg;
    // Judged by the silhouette's own rotation but with the piece's cells and slot, and without the
    // resting test, so it can stay fitted while the piece is lifted.
    const bool bgFitted = brain && bg && !bg->isDestroyed() && bg->activeInHierarchy() &&
                          ScaleOf(p, bg->localRotation()) < kWhole;
    if (bg && bgFitted != p.silhouetteFitted) SetDrawn(*bg, !bgFitted);
    p.silhouetteFitted = bgFitted;
  }
}

size_t TrayFit::Mirror(GameObject& layer, size_t used, GameObject& root, float scale) {
  const Vec2 c = root.position().xy();
  const Vec2 layerScale = layer.lossyScale();
  const float layerTurn = layer.rotation();
  root.Walk([&](GameObject& o) {
    if (!o.activeSelf()) return false;
    const Image* image = o.GetComponent<Image>();
    const float alpha = image ? image->color.a * GroupsUpTo(o, root) : 0;
    if (alpha <= 0.001f) return true;
    while (pictures_.size() <= used) {
      Image& made = ui::AddImage(layer, "FitCell" + std::to_string(pictures_.size()), "", {0, 0},
                                 {0, 0}, Color{1, 1, 1, 0});
      made.raycastTarget = false;
      pictures_.push_back(&made);
    }
    Image& picture = *pictures_[used++];
    const auto [mn, mx] = GraphicLocalRect(*image);
    const Vec2 middle = o.WorldMatrix().Apply((mn + mx) * 0.5f);
    const Vec2 at = c + (middle - c) * scale;
    picture.sprite = image->sprite;
    picture.color = image->color.WithAlpha(alpha);
    picture.type = image->type;
    picture.fillAmount = image->fillAmount;
    picture.preserveAspect = image->preserveAspect;
    GameObject& shown = picture.gameObject();
    shown.SetSize(mx - mn);
    shown.SetPosition({at.x, at.y, 0});
    const Vec2 s = o.lossyScale();
    // The layer's world scale is divided out because the picture is its child: 0.02 in the world
    // on a layer of 0.01, at a share of 0.5, gives a local scale of 1.
    shown.SetLocalScale({s.x / layerScale.x * scale, s.y / layerScale.y * scale, 1});
    shown.SetLocalRotation(o.rotation() - layerTurn);
    return true;
  });
  return used;
}

// Goes by the tray's children and not by pieces_, so the copies keep the order of the originals.
// Only direct children of the tray are matched.
void TrayFit::Draw(GameObject& layer, const GameObject& tray) {
  size_t used = 0;
  for (size_t i = 0; i < tray.childCount(); ++i) {
    GameObject& child = tray.GetChild(i);
    if (!child.activeInHierarchy()) continue;
    for (const Piece& p : pieces_) {
      UIBlockContainer* piece = p.piece.get();
      if (!piece) continue;
      if (p.fitted && &piece->gameObject() == &child) {
        used = Mirror(layer, used, child, ScaleOf(p, child.localRotation()));
      } else if (p.silhouetteFitted && piece->mCloneBg == &child) {
        used = Mirror(layer, used, child, ScaleOf(p, child.localRotation()));
      }
    }
  }
  // Left in the scene, only clear: showing and hiding objects rebuilds the frame's lists.
  for (size_t i = used; i < pictures_.size(); ++i) pictures_[i]->color.a = 0;
}

}  // namespace hexfit
