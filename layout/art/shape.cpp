#include "layout/art/shape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace hexfit::art {
namespace {

constexpr float kPi = 3.14159265358979f;

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// From outside `b`, never more than the true distance to anything inside it, so a union can
// skip a part whose box is already farther away than the best distance so far. From inside
// the box it is 0 and says nothing: the part may well be nearer, or deeper inside.
float BoxDistance(const Bounds& b, Vec2 p) {
  float dx = std::max({b.left - p.x, 0.0f, p.x - b.right});
  float dy = std::max({b.top - p.y, 0.0f, p.y - b.bottom});
  return std::sqrt(dx * dx + dy * dy);
}

// Half a pixel of coverage spills past the zero line; one more pixel of slack keeps the
// rounding of float bounds from clipping that spill.
Bounds Padded(Bounds b) {
  return b.Grown(1.5f);
}

// Combining two fields can only be as tame as the wilder of them.
float JointSlope(float a, float b) {
  return (a <= 0 || b <= 0) ? 0.0f : std::max(a, b);
}

}  // namespace

Bounds Bounds::Joined(const Bounds& o) const {
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
          std::max(bottom, o.bottom)};
}

Bounds Bounds::Meet(const Bounds& o) const {
  return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
          std::min(bottom, o.bottom)};
}

Shape::Shape(DistanceFn distance, Bounds bounds, float slope)
    : distance_(std::move(distance)), bounds_(bounds), slope_(slope) {}

Vec2 Shape::Normal(Vec2 p) const {
  constexpr float h = 0.5f;
  Vec2 g{Distance({p.x + h, p.y}) - Distance({p.x - h, p.y}),
         Distance({p.x, p.y + h}) - Distance({p.x, p.y - h})};
  float len = g.Length();
  return len > 1e-6f ? g / len : Vec2{0, 0};
}

Shape Shape::Offset(float amount) const {
  auto self = std::make_shared<Shape>(*this);
  return Shape([self, amount](Vec2 p) { return self->Distance(p) - amount; },
               amount > 0 ? bounds_.Grown(amount) : bounds_, slope_);
}

Shape Shape::Outline(float width) const {
  auto self = std::make_shared<Shape>(*this);
  float half = width * 0.5f;
  return Shape([self, half](Vec2 p) { return std::fabs(self->Distance(p)) - half; },
               bounds_.Grown(half), slope_);
}

Shape Shape::Moved(Vec2 by) const {
  auto self = std::make_shared<Shape>(*this);
  return Shape([self, by](Vec2 p) { return self->Distance(p - by); }, bounds_.Moved(by), slope_);
}

Shape Shape::Union(const Shape& o) const {
  auto a = std::make_shared<Shape>(*this);
  auto b = std::make_shared<Shape>(o);
  // Unions of many parts (gear teeth, logo cells) are where the time goes: far parts are
  // skipped by their boxes, which only ever hides a distance larger than the one kept.
  return Shape(
      [a, b](Vec2 p) {
        float da = a->Distance(p);
        float box = BoxDistance(b->Area(), p);
        if (box > 0 && box >= da) return da;
        return std::min(da, b->Distance(p));
      },
      bounds_.Joined(o.bounds_), JointSlope(slope_, o.slope_));
}

Shape Shape::Intersect(const Shape& o) const {
  auto a = std::make_shared<Shape>(*this);
  auto b = std::make_shared<Shape>(o);
  return Shape([a, b](Vec2 p) { return std::max(a->Distance(p), b->Distance(p)); },
               bounds_.Meet(o.bounds_), JointSlope(slope_, o.slope_));
}

Shape Shape::Minus(const Shape& o) const {
  auto a = std::make_shared<Shape>(*this);
  auto b = std::make_shared<Shape>(o);
  return Shape([a, b](Vec2 p) { return std::max(a->Distance(p), -b->Distance(p)); }, bounds_,
               JointSlope(slope_, o.slope_));
}

Shape Circle(Vec2 centre, float radius) {
  return Shape(
      [centre, radius](Vec2 p) { return (p - centre).Length() - radius; },
      Padded({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}));
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
  return Shape(
      [centre, radii](Vec2 p) {
        Vec2 q = p - centre;
        Vec2 s{q.x / radii.x, q.y / radii.y};
        Vec2 t{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)};
        float k0 = s.Length();
        float k1 = t.Length();
        if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
        return k0 * (k0 - 1.0f) / k1;
      },
      Padded({centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}),
      0.0f);
}

Shape RoundedRect(Bounds box, float radius) {
  Vec2 centre{(box.left + box.right) * 0.5f, (box.top + box.bottom) * 0.5f};
  Vec2 half{(box.right - box.left) * 0.5f, (box.bottom - box.top) * 0.5f};
  radius = std::min({radius, half.x, half.y});
  return Shape(
      [centre, half, radius](Vec2 p) {
        float qx = std::fabs(p.x - centre.x) - half.x + radius;
        float qy = std::fabs(p.y - centre.y) - half.y + radius;
        float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
      },
      Padded(box));
}

Shape Polygon(std::vector<Vec2> points) {
  Bounds b{points.empty() ? 0 : points[0].x, points.empty() ? 0 : points[0].y,
           points.empty() ? 0 : points[0].x, points.empty() ? 0 : points[0].y};
  for (Vec2 v : points) b = b.Joined({v.x, v.y, v.x, v.y});
  struct Edge {
    Vec2 from;
    Vec2 along;  // to the previous point
    float invLength2;
  };
  auto edges = std::make_shared<std::vector<Edge>>();
  for (size_t i = 0, n = points.size(), j = n - 1; i < n; j = i, ++i) {
    Vec2 e = points[j] - points[i];
    float len2 = Dot(e, e);
    edges->push_back({points[i], e, len2 > 0 ? 1.0f / len2 : 0.0f});
  }
  if (points.size() < 3) edges->clear();
  return Shape(
      [edges](Vec2 p) {
        if (edges->empty()) return 1e9f;
        float best = 1e30f;
        float sign = 1.0f;
        for (const Edge& edge : *edges) {
          Vec2 w = p - edge.from;
          Vec2 e = edge.along;
          Vec2 onEdge = w - e * std::clamp(Dot(w, e) * edge.invLength2, 0.0f, 1.0f);
          best = std::min(best, Dot(onEdge, onEdge));
          // Crossing count along a horizontal ray decides inside or outside.
          bool above = p.y >= edge.from.y;
          bool below = p.y < edge.from.y + e.y;
          bool left = e.x * w.y > e.y * w.x;
          if ((above && below && left) || (!above && !below && !left)) sign = -sign;
        }
        return sign * std::sqrt(best);
      },
      Padded(b));
}

Shape UnionAll(std::vector<Shape> parts) {
  if (parts.empty()) return Shape([](Vec2) { return 1e9f; }, {0, 0, 0, 0});
  Bounds area = parts[0].Area();
  float slope = parts[0].Slope();
  for (const Shape& part : parts) {
    area = area.Joined(part.Area());
    slope = JointSlope(slope, part.Slope());
  }
  auto all = std::make_shared<const std::vector<Shape>>(std::move(parts));
  return Shape(
      [all](Vec2 p) {
        float best = 1e30f;
        for (const Shape& part : *all) {
          // A part whose box lies farther than the best so far (or at all, once inside
          // another part) cannot change the answer.
          const Bounds& b = part.Area();
          float dx = std::max({b.left - p.x, 0.0f, p.x - b.right});
          float dy = std::max({b.top - p.y, 0.0f, p.y - b.bottom});
          float box2 = dx * dx + dy * dy;
          if (box2 > 0 && (best <= 0 || box2 >= best * best)) continue;
          best = std::min(best, part.Distance(p));
        }
        return best;
      },
      area, slope);
}

Shape Hexagon(Vec2 centre, float radius, float cornerRadius) {
  // Shrinking every edge by the corner radius and growing back keeps the flats where they were.
  float inner = radius - cornerRadius * 2.0f / std::sqrt(3.0f);
  float apothem = inner * std::sqrt(3.0f) * 0.5f;
  float half = radius;
  float halfH = radius * std::sqrt(3.0f) * 0.5f;
  return Shape(
      [centre, apothem, cornerRadius](Vec2 p) {
        // Folded into one twelfth of the hexagon, the nearest edge is the flat top one.
        constexpr float kx = -0.8660254f, ky = 0.5f, kz = 0.57735027f;
        float x = std::fabs(p.x - centre.x), y = std::fabs(p.y - centre.y);
        float fold = 2.0f * std::min(kx * x + ky * y, 0.0f);
        x -= fold * kx;
        y -= fold * ky;
        x -= std::clamp(x, -kz * apothem, kz * apothem);
        y -= apothem;
        float d = std::sqrt(x * x + y * y);
        return (y < 0 ? -d : d) - cornerRadius;
      },
      Padded({centre.x - half, centre.y - halfH, centre.x + half, centre.y + halfH}));
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float roundness) {
  std::vector<Vec2> corners;
  float shrink = roundness * 1.6f;  // tips lose more length to rounding than flats do
  for (int i = 0; i < points * 2; ++i) {
    float r = (i % 2 == 0) ? outerRadius - shrink : innerRadius - roundness * 0.5f;
    float a = -kPi / 2.0f + kPi * static_cast<float>(i) / static_cast<float>(points);
    corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return Polygon(std::move(corners)).Offset(roundness);
}

Shape Polyline(std::vector<Vec2> points, float width) {
  Bounds b{points.empty() ? 0 : points[0].x, points.empty() ? 0 : points[0].y,
           points.empty() ? 0 : points[0].x, points.empty() ? 0 : points[0].y};
  for (Vec2 v : points) b = b.Joined({v.x, v.y, v.x, v.y});
  float half = width * 0.5f;
  auto pts = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return Shape(
      [pts, half](Vec2 p) {
        const auto& v = *pts;
        if (v.empty()) return 1e9f;
        float best = Dot(p - v[0], p - v[0]);
        for (size_t i = 1; i < v.size(); ++i) {
          Vec2 e = v[i] - v[i - 1];
          Vec2 w = p - v[i - 1];
          float len2 = Dot(e, e);
          float t = len2 > 0 ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
          Vec2 d = w - e * t;
          best = std::min(best, Dot(d, d));
        }
        return std::sqrt(best) - half;
      },
      Padded(b.Grown(half)));
}

Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
  float from = fromDegrees * kPi / 180.0f;
  float to = toDegrees * kPi / 180.0f;
  float half = width * 0.5f;
  Vec2 endA{centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)};
  Vec2 endB{centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)};
  return Shape(
      [=](Vec2 p) {
        Vec2 q = p - centre;
        float a = std::atan2(q.y, q.x);
        // Bring the angle into [from, from + 2π) so a sweep across ±180° works.
        while (a < from) a += 2.0f * kPi;
        while (a >= from + 2.0f * kPi) a -= 2.0f * kPi;
        if (a <= to) return std::fabs(q.Length() - radius) - half;
        return std::min((p - endA).Length(), (p - endB).Length()) - half;
      },
      Padded(
          Bounds{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}.Grown(
              half)));
}

}  // namespace hexfit::art
