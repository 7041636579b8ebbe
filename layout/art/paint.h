// What a shape is filled with: one colour or a gradient. Colours are straight alpha, 0..1.
#pragma once

#include "platform/engine/math.h"

namespace hexfit::art {

inline Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Towards white (amount > 0) or black (amount < 0), alpha kept.
inline Color Lighten(Color c, float amount) {
  if (amount >= 0) return Mix(c, Color{1, 1, 1, c.a}, amount > 1 ? 1 : amount);
  return Mix(c, Color{0, 0, 0, c.a}, amount < -1 ? 1 : -amount);
}

class Paint {
 public:
  static Paint Solid(Color c);
  // From `a` at `from` to `b` at `to`, held at the ends.
  static Paint Linear(Vec2 from, Color a, Vec2 to, Color b);
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

  Color At(Vec2 p) const {
    switch (kind_) {
      case Kind::Solid:
        return a_;
      case Kind::Linear: {
        Vec2 rel = p - from_;
        return Mix(a_, b_, Clamp01((rel.x * axis_.x + rel.y * axis_.y) * invLength2_));
      }
      case Kind::Radial:
        return Mix(a_, b_, Clamp01((p - from_).Length() / radius_));
    }
    return a_;
  }
  bool IsSolid() const { return kind_ == Kind::Solid; }

 private:
  enum class Kind { Solid, Linear, Radial };
  Kind kind_ = Kind::Solid;
  Vec2 from_, axis_;
  float invLength2_ = 0;
  float radius_ = 1;
  Color a_, b_;
};

}  // namespace hexfit::art
