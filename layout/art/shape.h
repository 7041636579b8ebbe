// Shapes as signed distance functions: negative inside, positive outside, in pixels. Edges come
// out anti-aliased for free (coverage is 0.5 minus the distance at a pixel centre), and bevels,
// outlines and rounded corners are a matter of arithmetic on the distance.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/math.h"

namespace hexfit::art {

struct Bounds {
  float left = 0, top = 0, right = 0, bottom = 0;

  Bounds Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
  Bounds Moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  Bounds Joined(const Bounds& o) const;
  Bounds Meet(const Bounds& o) const;
};

class Shape {
 public:
  using DistanceFn = std::function<float(Vec2)>;

  // `slope` bounds how fast the distance can change per pixel: 1 for a true distance. Fills use
  // it to decide whole tiles from one sample; 0 means unknown and every pixel is sampled.
  Shape(DistanceFn distance, Bounds bounds, float slope = 1.0f);

  float Distance(Vec2 p) const { return distance_(p); }
  // Holds every point whose distance is at most 0.5, so a fill can skip the rest of a canvas.
  const Bounds& Area() const { return bounds_; }
  float Slope() const { return slope_; }
  // Outward unit normal near the edge, from the distance field's slope.
  Vec2 Normal(Vec2 p) const;

  // Grows the shape by `amount` (shrinks when negative); growing rounds convex corners.
  Shape Offset(float amount) const;
  // A band `width` wide centred on the edge.
  Shape Outline(float width) const;
  Shape Moved(Vec2 by) const;
  Shape Union(const Shape& o) const;
  Shape Intersect(const Shape& o) const;
  Shape Minus(const Shape& o) const;

 private:
  DistanceFn distance_;
  Bounds bounds_;
  float slope_;
};

Shape Circle(Vec2 centre, float radius);
// Close to the true distance near the edge, which is all coverage needs.
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundedRect(Bounds box, float radius);
// Any simple polygon, convex or not, points in either winding.
Shape Polygon(std::vector<Vec2> points);
// Flat-top hexagon whose outer size equals the sharp hexagon of circumradius `radius`
// (width 2r, height r·√3), with its corners rounded by `cornerRadius`.
Shape Hexagon(Vec2 centre, float radius, float cornerRadius);
// A five (or n) pointed star, first point straight up, tips rounded by `roundness`.
Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float roundness);
// A line of round caps and joins, `width` thick.
Shape Polyline(std::vector<Vec2> points, float width);
// A ring arc from `fromDegrees` to `toDegrees` (0 = right, clockwise on screen), round ends.
Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);

// The union of many parts in one pass, which skips parts whose box is farther than the
// nearest edge found so far.
Shape UnionAll(std::vector<Shape> parts);

}  // namespace hexfit::art
