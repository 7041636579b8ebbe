// Brain Mode's tap turn, drawn as a quick turn. The rules turn a piece's lattice by 60 degrees
// at once; for a short while after, the piece itself is hidden and pictures of its cells swing
// round its middle from where they were to where they now are, upright all the way, and from
// the size the tray drew it at before the turn to the size it draws it at after.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/live.h"
#include "platform/engine/math.h"

namespace hexfit {

class GameObject;
class Image;
class UIBlockContainer;

class TurnEasing {
 public:
  static constexpr float kSeconds = 0.12f;

  // The share of its size a piece lying turned `rotation` degrees is drawn at.
  using DrawnScale = std::function<float(const UIBlockContainer& piece, float rotation)>;

  // Looks for pieces that turned since the last frame.
  void Watch(const std::vector<UIBlockContainer*>& pieces, float dt, const DrawnScale& scale);
  // Draws the turns under way on `layer`; the pieces turning are hidden meanwhile.
  void Draw(GameObject& layer);
  bool Turning(const UIBlockContainer* piece) const;
  std::vector<Image*>& pictures() { return pictures_; }

 private:
  struct Turn {
    Live<UIBlockContainer> piece;
    float age = 0;
    float degrees = 0;  // how far the lattice turned
    float fromScale = 1;
    float toScale = 1;
  };
  struct Seen {
    const UIBlockContainer* piece;
    float rotation;
  };
  std::vector<Turn> turns_;
  std::vector<Seen> seen_;
  std::vector<Image*> pictures_;
};

}  // namespace hexfit
