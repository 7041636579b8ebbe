#include "platform/engine/sprite_resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/resources.h"

namespace hexfit {
namespace {

// The filter as first written, pixel by pixel with every weight worked out in place: the sized
// sprites the renderer makes must stay exactly these.
std::vector<uint8_t> Reference(const Texture& src, int w, int h) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  // Source pixels per output pixel: above 1 when shrinking, below 1 when growing.
  float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
  for (int y = 0; y < h; ++y) {
    float y0 = y * sy, y1 = (y + 1) * sy;
    for (int x = 0; x < w; ++x) {
      float x0 = x * sx, x1 = (x + 1) * sx;
      float acc[4] = {0, 0, 0, 0}, weight = 0;
      // The source rows that the output row touches. With a scale of 2, output row 1 covers 2 to
      // 4, so rows 2 and 3. The max in the loops keeps at least one row and column if the clamp
      // puts the end before the start.
      int ys = static_cast<int>(y0),
          ye = std::min(src.height - 1, static_cast<int>(std::ceil(y1)) - 1);
      int xs = static_cast<int>(x0),
          xe = std::min(src.width - 1, static_cast<int>(std::ceil(x1)) - 1);
      for (int yy = ys; yy <= std::max(ys, ye); ++yy) {
        // The weight is the covered part of the row. Shrinking 7 rows to 3, output row 1 covers
        // 2.33 to 4.67 and takes rows 2, 3 and 4 with weights 0.67, 1 and 0.67.
        float wy = std::min(y1, yy + 1.0f) - std::max(y0, static_cast<float>(yy));
        // When growing, each touched row counts in full. The same holds for columns: from 5 to 17,
        // output column 3 covers 0.88 to 1.18 and averages columns 0 and 1 equally.
        if (sy < 1) wy = 1;
        for (int xx = xs; xx <= std::max(xs, xe); ++xx) {
          float wx = std::min(x1, xx + 1.0f) - std::max(x0, static_cast<float>(xx));
          if (sx < 1) wx = 1;
          const uint8_t* p = &src.rgba[(static_cast<size_t>(yy) * src.width + xx) * 4];
          // Colour is weighted by alpha as well as by area, so the colour hidden in transparent
          // pixels does not bleed into the edges.
          float wgt = wx * wy, a = p[3] * wgt;
          acc[0] += p[0] * a;
          acc[1] += p[1] * a;
          acc[2] += p[2] * a;
          acc[3] += a;
          weight += wgt;
        }
      }
      uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
      // If everything covered is transparent there is no alpha to divide by, and the colour stays
      // at the zeros the vector started with.
      if (acc[3] > 0) {
        o[0] = static_cast<uint8_t>(std::min(255.0f, acc[0] / acc[3]));
        o[1] = static_cast<uint8_t>(std::min(255.0f, acc[1] / acc[3]));
        o[2] = static_cast<uint8_t>(std::min(255.0f, acc[2] / acc[3]));
      }
      // Alpha is averaged over the whole area and rounded, while the colours above are truncated.
      o[3] = static_cast<uint8_t>(std::min(255.0f, std::round(acc[3] / std::max(weight, 1e-6f))));
    }
  }
  return out;
}

uint32_t ReferenceArgb(const uint8_t* p, uint32_t tint) {
  uint32_t c[3] = {p[0], p[1], p[2]};
  if (tint != 0xFFFFFF) {
    const uint32_t mul[3] = {(tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF};
    // Adding 127 rounds to nearest: 100 * 32 / 255 is 12.55 and becomes 13. Alpha is not tinted.
    for (int i = 0; i < 3; ++i) c[i] = (c[i] * mul[i] + 127) / 255;
  }
  return (uint32_t{p[3]} << 24) | (c[0] << 16) | (c[1] << 8) | c[2];
}

// Soft edges, a transparent border whose colour is not black, and opaque middles.
Texture Picture(int w, int h, bool opaque) {
  Texture t;
  t.width = w;
  t.height = h;
  t.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &t.rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 37 + y * 11);
      p[1] = static_cast<uint8_t>(x * 5 + y * 53);
      p[2] = static_cast<uint8_t>((x ^ y) * 29);
      // Distance to the nearest border: alpha runs 0, 60, 120, 180, 240, and reaches 255 from five
      // pixels in.
      const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      p[3] = opaque ? 255 : static_cast<uint8_t>(std::min(255, edge * 60));
    }
  }
  return t;
}

TEST(SpriteResample, SizesAndTintsAsTheFilterAlwaysHas) {
  struct Case {
    int w, h, toW, toH;
    bool opaque;
    uint32_t tint;
  };
  for (const Case& c : {
           Case{36, 64, 72, 128, true, 0xFFFFFF},   // the background, doubled
           Case{26, 26, 30, 30, false, 0xFFFFFF},   // the logo, a little larger
           Case{104, 91, 94, 82, false, 0xFFFFFF},  // a cell, a little smaller
           Case{104, 91, 52, 45, false, 0x202020},  // a tray piece, tinted
           Case{80, 80, 80, 80, false, 0xFFD23F},   // the tint alone
           Case{80, 80, 80, 37, false, 0xFFFFFF},   // one side only
           Case{5, 7, 17, 3, false, 0x3FA3FF},      // growing one way, shrinking the other
           // Large enough to share the rows among threads: a promotion's picture grown to its
           // place, and a soft-edged one grown and tinted.
           Case{540, 960, 560, 996, true, 0xFFFFFF},
           Case{300, 500, 331, 517, false, 0xFFD23F},
       }) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " -> " + std::to_string(c.toW) +
                 "x" + std::to_string(c.toH));
    const Texture src = Picture(c.w, c.h, c.opaque);
    const SizedPixels sized = SizeAndTint(src, c.toW, c.toH, c.tint);
    const std::vector<uint8_t> want =
        c.w == c.toW && c.h == c.toH ? src.rgba : Reference(src, c.toW, c.toH);
    ASSERT_EQ(sized.argb.size(), static_cast<size_t>(c.toW) * c.toH);
    int differing = 0;
    bool opaque = true;
    for (size_t i = 0; i < sized.argb.size(); ++i) {
      differing += sized.argb[i] != ReferenceArgb(&want[i * 4], c.tint);
      opaque = opaque && want[i * 4 + 3] == 255;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(sized.opaque, opaque);
  }
}

}  // namespace
}  // namespace hexfit
