// Brain Mode's tray, drawn to fit. The rules lay the pieces out for the turns they were dealt
// and then let the player turn any of them by 60 degrees a tap, so a turned piece can reach over
// its neighbour or past the tray's edge. Where the piece is and how large, as the rules see it,
// stays: only its drawing changes. While a piece lies in the tray turned so that it would leave
// its own slot, its cells are drawn smaller about its middle, as large as the slot allows, and
// so is its silhouette; lifted, it is drawn at its own size again.
//
// The slots part the tray between the pieces as they lie unturned: two pieces are parted by a
// line half way across the gap between them, across whichever way that gap is wider. So slots
// never overlap, each holds its piece unturned, and a piece's drawn size hangs on its own turn
// alone: a tap never resizes another piece.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/live.h"
#include "platform/engine/math.h"

namespace hexfit {

class GameObject;
class Image;
class UIBlockContainer;

// A rectangle in the tray's own units (origin at the tray's middle, y up).
struct TrayBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Each piece's slot in `tray`, given the boxes the pieces fill unturned (which do not overlap).
std::vector<TrayBox> CarveSlots(const std::vector<TrayBox>& pieces, const TrayBox& tray);

class TrayFit {
 public:
  // Takes the level's pieces afresh when they change, and decides which are drawn fitted now;
  // a fitted piece's (or silhouette's) own pictures are switched off. Only Brain Mode's pieces
  // turn: elsewhere each is drawn as it lies.
  void Update(const std::vector<UIBlockContainer*>& pieces, const GameObject& tray, bool brain,
              bool won);
  // Draws the fitted pieces and silhouettes on `layer`, in the tray's order.
  void Draw(GameObject& layer, const GameObject& tray);
  // The share of its size a piece lying in its slot turned `rotation` degrees is drawn at.
  float ScaleAt(const UIBlockContainer& piece, float rotation) const;
  // The share it is drawn at now (1 unless it is fitted), and where a world point of it shows.
  float Shown(const UIBlockContainer& piece) const;
  Vec3 ShownAt(const UIBlockContainer& piece, Vec3 world) const;
  std::vector<Image*>& pictures() { return pictures_; }

 private:
  struct Cell {
    Vec2 offset;  // from the piece's middle, unturned, in tray units
    Vec2 half;    // half the drawn size
  };
  struct Piece {
    Live<UIBlockContainer> piece;
    Vec2 centre;  // its resting middle, in tray units
    std::vector<Cell> cells;
    TrayBox slot;
    bool fitted = false;
    bool silhouetteFitted = false;
  };

  const Piece* Find(const UIBlockContainer& piece) const;
  float ScaleOf(const Piece& p, float rotation) const;
  void Rebuild(const std::vector<UIBlockContainer*>& pieces, const GameObject& tray);
  size_t Mirror(GameObject& layer, size_t used, GameObject& root, float scale);

  std::vector<uint64_t> serials_;  // the pieces the slots were carved for
  std::vector<Piece> pieces_;
  bool brain_ = false;
  std::vector<Image*> pictures_;
};

}  // namespace hexfit
