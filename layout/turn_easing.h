// Brain Mode's tap turn, drawn as a quick turn. The rules turn a piece's lattice by 60 degrees
// at once; for a short while after, the piece itself is hidden and pictures of its cells swing
// round its middle from where they were to where they now are, upright all the way.
#pragma once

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

  // Looks for pieces that turned since the last frame; `layer` holds the cells' pictures.
  void Watch(const std::vector<UIBlockContainer*>& pieces, float dt);
  // Draws the turns under way on `layer`; the pieces turning are hidden meanwhile.
  void Draw(GameObject& layer);
  bool Turning(const UIBlockContainer* piece) const;
  std::vector<Image*>& pictures() { return pictures_; }

 private:
  struct Turn {
    Live<UIBlockContainer> piece;
    float age = 0;
    float degrees = 0;  // how far the lattice turned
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
