/*
 * Draws simple shapes on small canvases and compares the pixels with values worked out by hand.
 * `Fill` and `Shadow` change the canvas, `At` reads one pixel back as floats, and `ToImage`
 * exports bytes with four channels per pixel. Coverage, blending, gradients and shadows are
 * checked separately, mostly with boxes that cover whole pixels so that edge smoothing can't
 * disturb the numbers. The last tests call `BlurMask` directly on a plain array of floats.
 */
#include "layout/art/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "layout/art/blur.h"

namespace hexfit::art {
namespace {

// Steps through the alpha bytes alone, every fourth from index 3. A full pixel counts as 1, so the
// sum is an area in pixels.
double AlphaSum(const ArtImage& img) {
  double sum = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) sum += img.rgba[i] / 255.0;
  return sum;
}

TEST(CanvasTest, CoverageAddsUpToTheArea) {
  // Anti-aliased coverage is right when partial pixels add up to the true area.
  struct Case {
    const char* what;
    Shape shape;
    double area;
  };
  const double pi = 3.14159265358979;
  // The shapes lie wholly within the 64 × 64 canvas, as clipping would lower the sum. The rotated
  // square has diagonals of 48, so its area is 48 · 48 / 2 = 1152; the rounded box loses (4 − π) ·
  // 6² at its corners.
  const Case cases[] = {
      {"circle", Circle({32.3f, 30.7f}, 17.4f), pi * 17.4 * 17.4},
      {"rotated square", Polygon({{32, 8}, {56, 32}, {32, 56}, {8, 32}}), 24.0 * 24.0 * 2},
      {"rounded box", RoundedRect({5.5f, 9.25f, 50.5f, 40.75f}, 6), 45.0 * 31.5 - (4 - pi) * 36},
      // Whole tiles are decided from one sample: a big shape must still add up.
      {"large circle", Circle({32, 32}, 30), pi * 900},
  };
  for (const Case& c : cases) {
    Canvas canvas(64, 64);
    canvas.Fill(c.shape, Color{1, 1, 1, 1});
    EXPECT_NEAR(AlphaSum(canvas.ToImage("t")), c.area, c.area * 0.004) << c.what;
  }
}

TEST(CanvasTest, EdgesArePartlyCoveredAndTheInsideIsSolid) {
  Canvas canvas(40, 40);
  canvas.Fill(Circle({20, 20}, 15), Color{1, 0, 0, 1});
  ArtImage img = canvas.ToImage("t");
  auto alpha = [&](int x, int y) { return img.rgba[(static_cast<size_t>(y) * 40 + x) * 4 + 3]; };
  EXPECT_EQ(alpha(20, 20), 255);
  EXPECT_EQ(alpha(1, 1), 0);
  int partial = 0;
  // The edge crosses this row near x = 5 and x = 35, and one partial pixel at each crossing
  // already makes 2.
  for (int x = 0; x < 40; ++x) partial += (alpha(x, 20) > 0 && alpha(x, 20) < 255);
  EXPECT_GE(partial, 2) << "both ends of the row cross the edge through partial alpha";
}

TEST(CanvasTest, LayersComposeSourceOver) {
  Canvas canvas(8, 8);
  // Reaches far past the canvas, so each pixel is fully covered and the results show blending
  // alone.
  Shape all = RoundedRect({-10, -10, 20, 20}, 0);
  canvas.Fill(all, Color{0, 0, 1, 1});
  canvas.Fill(all, Color{1, 0, 0, 0.25f});
  Color c = canvas.At(4, 4);
  EXPECT_NEAR(c.r, 0.25f, 1e-4f);
  EXPECT_NEAR(c.b, 0.75f, 1e-4f);
  EXPECT_NEAR(c.a, 1.0f, 1e-4f);

  Canvas clear(8, 8);
  // Half red, then half green over it: alpha is 0.5 + 0.5 · 0.5 = 0.75, with weighted red 0.25 and
  // green 0.5. Dividing by alpha gives the thirds expected below.
  clear.Fill(all, Color{1, 0, 0, 0.5f});
  clear.Fill(all, Color{0, 1, 0, 0.5f});
  ArtImage img = clear.ToImage("t");
  // Straight alpha out: a = 0.75, colour (1/3, 2/3, 0).
  EXPECT_EQ(img.rgba[3], 191);
  EXPECT_NEAR(img.rgba[0], 85, 1);
  EXPECT_NEAR(img.rgba[1], 170, 1);
}

TEST(CanvasTest, GradientsRunBetweenTheirEnds) {
  Canvas canvas(100, 4);
  canvas.Fill(RoundedRect({0, 0, 100, 4}, 0),
              Paint::Linear({0, 0}, Color{0, 0, 0, 1}, {100, 0}, Color{1, 1, 1, 1}));
  // Colour is taken at the pixel's centre: column 0 lies at 0.5 of 100, hence 0.005 rather than 0.
  EXPECT_NEAR(canvas.At(0, 2).r, 0.005f, 0.01f);
  EXPECT_NEAR(canvas.At(49, 2).r, 0.495f, 0.01f);
  EXPECT_NEAR(canvas.At(99, 2).r, 0.995f, 0.01f);
}

TEST(CanvasTest, TransparentPixelsBorrowTheColourNextToThem) {
  // Filtered scaling mixes in the colour of invisible neighbours: it must be the shape's,
  // not black.
  Canvas canvas(20, 20);
  canvas.Fill(RoundedRect({5, 5, 15, 15}, 0), Color{1, 0.5f, 0, 1});
  ArtImage img = canvas.ToImage("t");
  // Column 4 is the last one left of the box, which begins at x = 5.
  const uint8_t* beside = &img.rgba[(static_cast<size_t>(10) * 20 + 4) * 4];
  EXPECT_EQ(beside[3], 0);
  EXPECT_EQ(beside[0], 255);
  EXPECT_EQ(beside[1], 128);
  // The corner is five pixels from the box both ways; borrowed colour must not spread that far.
  const uint8_t* far = &img.rgba[0];
  EXPECT_EQ(far[0] + far[1] + far[2] + far[3], 0);
}

TEST(CanvasTest, ShadowIsSoftAndStaysUnderTheShape) {
  Canvas canvas(60, 60);
  Shape box = RoundedRect({20, 20, 40, 40}, 0);
  // The shadow's box spans y = 24 to 44 before blurring, so row 42 is inside it and row 18 is 6
  // above it. The box itself is not drawn.
  canvas.Shadow(box, {0, 4}, 3, Color{0, 0, 0, 1});
  EXPECT_GT(canvas.At(30, 42).a, 0.3f) << "below the box, moved down";
  EXPECT_LT(canvas.At(30, 18).a, canvas.At(30, 42).a);
  EXPECT_EQ(canvas.At(2, 2).a, 0.0f);
  float previous = 1;
  for (int y = 40; y < 55; ++y) {
    EXPECT_LE(canvas.At(30, y).a, previous + 1e-6f) << "fades out monotonically";
    previous = canvas.At(30, y).a;
  }
}

TEST(BlurTest, KeepsTheAmountAndSpreadsIt) {
  const int w = 41, h = 41;
  std::vector<float> v(w * h, 0.0f);
  // A single 1 in the middle, 20 cells from each side, leaves the blur room to spread without
  // losing any of its sum at the border.
  v[20 * w + 20] = 1.0f;
  BlurMask(v, w, h, 3.0f);
  EXPECT_NEAR(std::accumulate(v.begin(), v.end(), 0.0), 1.0, 1e-4);
  EXPECT_LT(v[20 * w + 20], 0.05f);
  EXPECT_GT(v[20 * w + 23], 0.0f);
  EXPECT_NEAR(v[20 * w + 17], v[20 * w + 23], 1e-6f) << "symmetric";
  // Compares a cell above the centre with one to its left: rows and columns must be blurred alike.
  EXPECT_NEAR(v[17 * w + 20], v[20 * w + 17], 1e-6f);
}

TEST(BlurTest, IgnoresBadSizes) {
  std::vector<float> small(4, 1.0f);
  BlurMask(small, 10, 10, 2.0f);  // fewer values than the size says: left alone
  EXPECT_EQ(small, std::vector<float>(4, 1.0f));
  BlurMask(small, 0, 4, 2.0f);
  EXPECT_EQ(small, std::vector<float>(4, 1.0f));
}

}  // namespace
}  // namespace hexfit::art
