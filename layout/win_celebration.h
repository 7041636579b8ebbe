// The moment a board fills: a band of light sweeps across the solved picture as it starts to
// fall away, and a burst of sparks in the pieces' colours flies up from it and fades. It is all
// over in 1.2 seconds, before the result follows at 1.5, and only decorates: the fall-away
// itself is the cells' own.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/services/random.h"

namespace hexfit {

class Image;
class UIBlock;
class UIGame;

class WinCelebration : public Behaviour {
  HEXFIT_COMPONENT(WinCelebration)
 public:
  static constexpr float kShineSeconds = 0.65f;
  static constexpr float kLongestSpark = 1.2f;
  static constexpr int kSparks = 24;

  // Bound by the layout.
  UIGame* game = nullptr;
  GameObject* layer = nullptr;  // above everything of the play screen
  Vec2 cellSize{0, 0};          // a cell picture at scale 1

  bool Playing() const { return playing_; }
  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  struct Glint {
    Image* image = nullptr;
    Live<UIBlock> cell;  // the cell it lies on: cells go with their level
    float along = 0;    // where the cell stood in the picture, across the sweep
  };
  struct Spark {
    Image* image = nullptr;
    Vec2 velocity;
    float spin = 0, age = 0, life = 1, size = 1;
  };
  Vec2 ToLayer(Vec3 world) const;
  void Begin();
  void Sweep();
  void Fly(float dt);
  void Finish();
  Image& Pooled(std::vector<Image*>& pool, size_t index, const char* sprite, const char* name);

  bool playing_ = false;
  bool wasWon_ = false;
  float elapsed_ = 0;
  float sweepFrom_ = 0, sweepTo_ = 0;
  std::vector<Glint> glints_;
  std::vector<Spark> sparks_;
  std::vector<Image*> glintPool_;
  std::vector<Image*> sparkPool_;
  // Its own numbers, so the decoration leaves the game's seeded draws as they were.
  Random random_{20240611};
};

}  // namespace hexfit
