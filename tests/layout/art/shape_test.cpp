/*
 * Checks shapes through their signed distance: negative inside, zero on the edge, positive
 * outside, in the same units as the coordinates. Primitives are measured at points whose distance
 * follows from plain geometry, then combined, offset and moved, and measured again. The hexagon is
 * compared with a general polygon as a second opinion. The last test links distance to drawing, by
 * checking that `Area` leaves out no point near enough to be partly covered. As in images, y grows
 * downwards.
 */
#include "layout/art/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace hexfit::art {
namespace {

struct DistanceCase {
  const char* what;
  Vec2 point;
  float expected;
};

TEST(ShapeTest, DistancesOfThePrimitives) {
  Shape circle = Circle({50, 50}, 10);
  Shape box = RoundedRect({0, 0, 40, 20}, 5);
  Shape triangle = Polygon({{0, 0}, {10, 0}, {0, 10}});
  // The less obvious values: the box's corner (40, 20) lies 5√2 from its arc's centre (35, 15),
  // less the radius 5, about 2.07 outside. Point (10, 10) is 10/√2 = 5√2 from the triangle's long
  // edge, the line x + y = 10.
  const std::vector<std::pair<const Shape*, DistanceCase>> cases{
      {&circle, {"circle centre", {50, 50}, -10}},
      {&circle, {"circle edge", {60, 50}, 0}},
      {&circle, {"circle outside", {50, 75}, 15}},
      {&box, {"box middle", {20, 10}, -10}},
      {&box, {"box right flat", {45, 10}, 5}},
      {&box, {"box rounded corner", {40, 20}, 5 * std::sqrt(2.0f) - 5}},
      {&triangle, {"triangle inside", {2, 2}, -2}},
      {&triangle, {"triangle beyond the long edge", {10, 10}, 5 * std::sqrt(2.0f)}},
      {&triangle, {"triangle left of it", {-3, 5}, 3}},
  };
  for (const auto& [shape, c] : cases) {
    EXPECT_NEAR(shape->Distance(c.point), c.expected, 1e-3f) << c.what;
  }
}

TEST(ShapeTest, ConcavePolygonTellsInsideFromOutside) {
  // A "U": the notch between the arms is outside.
  Shape u = Polygon({{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 40}, {0, 40}});
  EXPECT_LT(u.Distance({5, 20}), 0);
  EXPECT_LT(u.Distance({25, 20}), 0);
  EXPECT_NEAR(u.Distance({15, 20}), 5, 1e-4f);  // in the notch, 5 from either arm
  // Halfway through the base, 5 from the notch's floor at y = 30 and 5 from the bottom at y = 40.
  EXPECT_NEAR(u.Distance({15, 35}), -5, 1e-4f);
}

TEST(ShapeTest, HexagonMatchesThePolygonThroughItsCorners) {
  // The analytic hexagon must agree with the general polygon of the same six corners.
  const float r = 40;
  std::vector<Vec2> corners;
  // Corners every 60 degrees starting at angle 0, which puts one straight to the right of the
  // centre.
  for (int i = 0; i < 6; ++i) {
    float a = 3.14159265f / 3.0f * static_cast<float>(i);
    corners.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
  }
  Shape polygon = Polygon(corners);
  Shape hexagon = Hexagon({50, 50}, r, 0);
  // The grid reaches beyond the hexagon, which spans x from 10 to 90, so distances are compared
  // both inside and outside.
  for (float y = 0; y <= 100; y += 7.3f) {
    for (float x = 0; x <= 100; x += 6.1f) {
      ASSERT_NEAR(hexagon.Distance({x, y}), polygon.Distance({x, y}), 1e-3f) << x << "," << y;
    }
  }
  // Flat top and bottom, corners left and right: 2r wide, r·√3 tall.
  EXPECT_NEAR(hexagon.Distance({50, 50 - r * std::sqrt(3.0f) / 2}), 0, 1e-3f);
  EXPECT_NEAR(hexagon.Distance({50 + r, 50}), 0, 1e-3f);
}

TEST(ShapeTest, RoundedHexagonKeepsItsFlats) {
  Shape sharp = Hexagon({0, 0}, 40, 0);
  Shape round = Hexagon({0, 0}, 40, 8);
  // Rounding must neither shrink nor grow the flats, 40 · √3/2 ≈ 34.64 from the centre.
  EXPECT_NEAR(round.Distance({0, -40 * std::sqrt(3.0f) / 2}), 0, 1e-3f);
  // An arc of radius 8 fitted into a 120-degree corner has its centre 8 / cos 30° ≈ 9.24 from the
  // tip, which leaves the tip about 1.24 outside.
  EXPECT_GT(round.Distance({40, 0}), 1.0f) << "the corner is cut";
  EXPECT_NEAR(sharp.Distance({40, 0}), 0, 1e-3f);
}

TEST(ShapeTest, UnionsReportTheDeepestPartWhereTheyOverlap) {
  // A thin bar through a big disc: inside the disc the bar's edge must not show through.
  Shape bar = Polyline({{0, 50}, {100, 50}}, 4);
  Shape disc = Circle({50, 50}, 20);
  const std::vector<Vec2> points{{50, 48}, {50, 52}, {40, 50}, {65, 47.9f}, {90, 50}, {50, 90}};
  Shape pair = bar.Union(disc);
  Shape all = UnionAll({bar, disc});
  for (Vec2 p : points) {
    // At (50, 48) the disc gives 2 − 20 = −18, which must win over the bar's much shallower
    // distance. `Union` and `UnionAll` have to agree on this minimum.
    float expected = std::min(bar.Distance(p), disc.Distance(p));
    EXPECT_NEAR(pair.Distance(p), expected, 1e-4f) << p.x << "," << p.y;
    EXPECT_NEAR(all.Distance(p), expected, 1e-4f) << p.x << "," << p.y;
  }
}

TEST(ShapeTest, CombinationsAndOffsets) {
  Shape a = Circle({0, 0}, 10);
  Shape b = Circle({12, 0}, 10);
  // (6, 0) is 6 from both centres, so it lies in both circles; (−5, 0) is 17 from the second
  // centre, so it lies in the first alone.
  EXPECT_LT(a.Intersect(b).Distance({6, 0}), 0);
  EXPECT_GT(a.Intersect(b).Distance({-5, 0}), 0);
  EXPECT_GT(a.Minus(b).Distance({6, 0}), 0);
  EXPECT_LT(a.Minus(b).Distance({-5, 0}), 0);
  // Growing by 3 moves the edge from 10 to 13.
  EXPECT_NEAR(a.Offset(3).Distance({13, 0}), 0, 1e-4f);
  // A band 2 wide centred on the old edge: the edge is now 1 deep, and the centre, 10 away from
  // it, is 9 outside.
  EXPECT_NEAR(a.Outline(2).Distance({10, 0}), -1, 1e-4f);
  EXPECT_NEAR(a.Outline(2).Distance({0, 0}), 9, 1e-4f);
  EXPECT_NEAR(a.Moved({5, 5}).Distance({5, 5}), -10, 1e-4f);
}

TEST(ShapeTest, ArcEndsAreRound) {
  // The upper half of a ring of radius 10, 2 thick, around the origin.
  Shape arc = Arc({0, 0}, 10, 180, 360, 2);
  // With y downwards, 180 to 360 degrees passes through (0, −10), in the middle of the band and so
  // half its thickness deep.
  EXPECT_NEAR(arc.Distance({0, -10}), -1, 1e-4f);
  EXPECT_NEAR(arc.Distance({0, 10}), std::sqrt(200.0f) - 1, 1e-3f) << "below: nearest is an end";
  // Three below the end at (10, 0), less the round cap's radius of 1.
  EXPECT_NEAR(arc.Distance({10, 3}), 2, 1e-4f);
}

TEST(ShapeTest, AreaHoldsEverythingACoverageCanReach) {
  const std::vector<Shape> shapes{
      Circle({10, 10}, 5),         RoundedRect({2, 3, 20, 9}, 2),   Star({40, 40}, 30, 14, 5, 3),
      Hexagon({50, 45}, 49.5f, 7), Polyline({{0, 0}, {30, 10}}, 6), Ellipse({20, 20}, {10, 4})};
  for (const Shape& s : shapes) {
    // The scan goes 20 beyond each side in half-pixel steps and skips points inside the area,
    // about which nothing is promised.
    Bounds b = s.Area();
    for (float y = b.top - 20; y <= b.bottom + 20; y += 0.5f) {
      for (float x = b.left - 20; x <= b.right + 20; x += 0.5f) {
        bool outsideArea = x < b.left || x > b.right || y < b.top || y > b.bottom;
        if (outsideArea) {
          // Half a pixel is how far an edge reaches in smoothing: a pixel centre at least that far
          // outside gets no coverage, so drawing may skip it.
          ASSERT_GE(s.Distance({x, y}), 0.5f) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace hexfit::art
