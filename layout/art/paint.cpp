/*
 * Builds the three kinds of paint and works out their constants once, so that At() only has to
 * project or measure a point and mix two colours.
 */
#include "layout/art/paint.h"

namespace hexfit::art {

Paint Paint::Solid(Color c) {
  Paint p;
  p.a_ = p.b_ = c;
  return p;
}

Paint Paint::Linear(Vec2 from, Color a, Vec2 to, Color b) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.from_ = from;
  p.axis_ = to - from;
  float len2 = p.axis_.x * p.axis_.x + p.axis_.y * p.axis_.y;
  // With both ends on one point this is 0, so At() gives `a` everywhere instead of dividing by
  // zero.
  p.invLength2_ = len2 > 0 ? 1.0f / len2 : 0.0f;
  p.a_ = a;
  p.b_ = b;
  return p;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.from_ = centre;
  p.radius_ = radius > 0 ? radius : 1;
  p.a_ = inner;
  p.b_ = outer;
  return p;
}

}  // namespace hexfit::art
