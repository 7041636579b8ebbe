// Hit areas: circles and rectangles in the object's own units, scaled with it and its
// ancestors. They take presses (frontmost only, see event_system.h) and report overlaps to each
// other once per frame in the physics step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class HitArea : public Component {
 public:
  HitArea() { SetTraits(kTraitHitArea | kTraitNoUpdate); }
  Vec2 offset{0, 0};
  // Whether a world point lies inside.
  virtual bool Contains(Vec2 world) const = 0;
  // World centre and, for circles, the scaled radius.
  Vec2 WorldCenter() const;
};

class CircleHitArea final : public HitArea {
  HEXFIT_COMPONENT(CircleHitArea)
 public:
  CircleHitArea() = default;
  explicit CircleHitArea(float r) : radius(r) {}
  float radius = 0.5f;
  float WorldRadius() const;
  bool Contains(Vec2 world) const override;
};

class RectHitArea final : public HitArea {
  HEXFIT_COMPONENT(RectHitArea)
 public:
  RectHitArea() = default;
  explicit RectHitArea(Vec2 s) : size(s) {}
  Vec2 size{1, 1};
  bool Contains(Vec2 world) const override;
  // The four world corners, counter-clockwise from bottom-left.
  void WorldCorners(Vec2 out[4]) const;
};

bool Overlaps(const HitArea& a, const HitArea& b);

// The overlap bookkeeping between frames.
class Physics {
 public:
  explicit Physics(Context& context) : context_(context) {}
  // Step (3): exits of pairs that no longer overlap, then stays of every overlapping pair, each
  // in hierarchy order.
  void Step();
  size_t OverlapCount() const { return previous_.size(); }

 private:
  struct Pair {
    uint64_t a, b;  // serials, a earlier in hierarchy order
    bool operator==(const Pair&) const = default;
  };
  Context& context_;
  std::vector<Pair> previous_;
};

}  // namespace hexfit
