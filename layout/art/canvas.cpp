#include "layout/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "layout/art/blur.h"

namespace hexfit::art {
namespace {

struct PixelSpan {
  int x0, y0, x1, y1;  // half-open
};

PixelSpan SpanOf(const Bounds& b, int width, int height) {
  return {std::max(0, static_cast<int>(std::floor(b.left))),
          std::max(0, static_cast<int>(std::floor(b.top))),
          std::min(width, static_cast<int>(std::ceil(b.right)) + 1),
          std::min(height, static_cast<int>(std::ceil(b.bottom)) + 1)};
}

float Coverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Calls visit(x, y, centre, distance) for each pixel of `span` the shape touches. When the
// shape's distance is tame, one sample at the middle of an 8 × 8 tile tells whether the whole
// tile is outside (skipped) or inside (coverage 1, no more samples): only tiles on the edge are
// sampled pixel by pixel, and inside ones report a distance of -1. With `everyInside` false,
// inside tiles are still sampled, for callers that need each pixel's own distance.
template <typename Visit>
void ForCovered(const Shape& shape, PixelSpan s, bool everyInside, Visit visit) {
  constexpr int kTile = 8;
  const float slope = shape.Slope();
  for (int ty = s.y0; ty < s.y1; ty += kTile) {
    int ty1 = std::min(ty + kTile, s.y1);
    for (int tx = s.x0; tx < s.x1; tx += kTile) {
      int tx1 = std::min(tx + kTile, s.x1);
      bool sampleEach = true;
      if (slope > 0) {
        Vec2 mid{(static_cast<float>(tx) + static_cast<float>(tx1)) * 0.5f,
                 (static_cast<float>(ty) + static_cast<float>(ty1)) * 0.5f};
        Vec2 spread{static_cast<float>(tx1 - tx - 1), static_cast<float>(ty1 - ty - 1)};
        float reach = slope * 0.5f * spread.Length();
        float d = shape.Distance(mid);
        if (d - reach >= 0.5f) continue;
        sampleEach = !(everyInside && d + reach <= -0.5f);
      }
      for (int y = ty; y < ty1; ++y) {
        for (int x = tx; x < tx1; ++x) {
          Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
          float d = sampleEach ? shape.Distance(p) : -1.0f;
          if (d < 0.5f) visit(x, y, p, d);
        }
      }
    }
  }
}

// Canvases come and go one after another while the set is drawn; handing their memory on
// spares the page faults of fresh memory, which cost more than drawing on it.
std::vector<std::vector<float>>& SparePixels() {
  thread_local std::vector<std::vector<float>> spare;
  return spare;
}

}  // namespace

Canvas::Canvas(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {
  auto& spare = SparePixels();
  if (!spare.empty()) {
    pixels_ = std::move(spare.back());
    spare.pop_back();
  }
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f);
}

Canvas::~Canvas() {
  auto& spare = SparePixels();
  if (spare.size() < 4) spare.push_back(std::move(pixels_));
}

void ReleaseSpareCanvases() {
  SparePixels().clear();
}

Color Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const float* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  if (px[3] <= 0) return {0, 0, 0, 0};
  return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
  PixelSpan span = SpanOf(shape.Area(), width_, height_);
  if (paint.IsSolid()) {
    Color c = paint.At({0, 0});
    ForCovered(shape, span, true,
               [&](int x, int y, Vec2, float d) { Blend(x, y, c, Coverage(d) * opacity); });
    return;
  }
  ForCovered(shape, span, true, [&](int x, int y, Vec2 p, float d) {
    Blend(x, y, paint.At(p), Coverage(d) * opacity);
  });
}

void Canvas::Shade(const Shape& shape, const ShadeFn& shade) {
  ForCovered(shape, SpanOf(shape.Area(), width_, height_), false,
             [&](int x, int y, Vec2 p, float d) { Blend(x, y, shade(p, d), Coverage(d)); });
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float sigma, Color colour) {
  // Only the part of the canvas the blur can reach is rasterized and blurred, and a wide blur
  // is worked out on a grid of half the resolution: it has no detail a finer grid would keep.
  PixelSpan s = SpanOf(shape.Area().Moved(offset).Grown(sigma * 3.0f + 2.0f), width_, height_);
  if (s.x1 <= s.x0 || s.y1 <= s.y0) return;
  const int step = sigma >= 2.0f ? 2 : 1;
  const float cell = static_cast<float>(step);
  const int w = (s.x1 - s.x0 + step - 1) / step + 1;
  const int h = (s.y1 - s.y0 + step - 1) / step + 1;
  // Mask texel (i, j) covers the step × step block of pixels from (x0 + i·step, y0 + j·step).
  std::vector<float> mask(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f);
  Shape moved = shape.Moved(offset);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      Vec2 centre{static_cast<float>(s.x0 + i * step) + cell * 0.5f,
                  static_cast<float>(s.y0 + j * step) + cell * 0.5f};
      mask[static_cast<size_t>(j) * w + i] = Coverage(moved.Distance(centre) / cell);
    }
  }
  BlurMask(mask, w, h, sigma / cell);
  // Pixel centres in mask texel units, for bilinear reading: the columns' texels and weights
  // are the same on every row.
  const int spanW = s.x1 - s.x0;
  std::vector<int> col0(static_cast<size_t>(spanW)), col1(static_cast<size_t>(spanW));
  std::vector<float> colF(static_cast<size_t>(spanW));
  for (int x = 0; x < spanW; ++x) {
    float u = (static_cast<float>(x) + 0.5f) / cell - 0.5f;
    int i0 = std::clamp(static_cast<int>(std::floor(u)), 0, w - 1);
    col0[static_cast<size_t>(x)] = i0;
    col1[static_cast<size_t>(x)] = std::min(i0 + 1, w - 1);
    colF[static_cast<size_t>(x)] = std::clamp(u - static_cast<float>(i0), 0.0f, 1.0f);
  }
  for (int y = s.y0; y < s.y1; ++y) {
    float v = (static_cast<float>(y - s.y0) + 0.5f) / cell - 0.5f;
    int j0 = std::clamp(static_cast<int>(std::floor(v)), 0, h - 1);
    int j1 = std::min(j0 + 1, h - 1);
    float fy = std::clamp(v - static_cast<float>(j0), 0.0f, 1.0f);
    const float* row0 = &mask[static_cast<size_t>(j0) * w];
    const float* row1 = &mask[static_cast<size_t>(j1) * w];
    for (int x = 0; x < spanW; ++x) {
      int i0 = col0[static_cast<size_t>(x)], i1 = col1[static_cast<size_t>(x)];
      float fx = colF[static_cast<size_t>(x)];
      float top = row0[i0] + (row0[i1] - row0[i0]) * fx;
      float bottom = row1[i0] + (row1[i1] - row1[i0]) * fx;
      float m = top + (bottom - top) * fy;
      if (m > 1.0f / 1024.0f) Blend(s.x0 + x, y, colour, m);
    }
  }
}

ArtImage Canvas::ToImage(std::string name) const {
  ArtImage image;
  image.name = std::move(name);
  image.width = width_;
  image.height = height_;
  // Straight colour goes into a copy with a clear frame of one pixel around it, so the colour
  // bleeding below needs no bounds tests.
  const int w = width_ + 2;
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(w) * 4;
  std::vector<uint8_t> framed(static_cast<size_t>(w) * static_cast<size_t>(height_ + 2) * 4, 0);
  for (int y = 0; y < height_; ++y) {
    const float* px = &pixels_[static_cast<size_t>(y) * width_ * 4];
    uint8_t* out = &framed[(static_cast<size_t>(y + 1) * w + 1) * 4];
    for (int x = 0; x < width_ * 4; x += 4) {
      float a = px[x + 3];
      // Below half a step of alpha the pixel is stored clear; no branch, so this vectorizes.
      float inv = a >= 0.5f / 255.0f ? 255.0f / a : 0.0f;
      out[x] = static_cast<uint8_t>(std::min(px[x] * inv, 255.0f) + 0.5f);
      out[x + 1] = static_cast<uint8_t>(std::min(px[x + 1] * inv, 255.0f) + 0.5f);
      out[x + 2] = static_cast<uint8_t>(std::min(px[x + 2] * inv, 255.0f) + 0.5f);
      out[x + 3] = static_cast<uint8_t>(std::min(a, 1.0f) * 255.0f + 0.5f);
    }
  }
  // Invisible pixels next to visible ones borrow their alpha-weighted colour. Only colour is
  // written, so a pixel already treated still counts as invisible to its neighbours.
  const std::ptrdiff_t around[8] = {-row - 4, -row, -row + 4, -4, 4, row - 4, row, row + 4};
  for (int y = 0; y < height_; ++y) {
    uint8_t* in = &framed[(static_cast<size_t>(y + 1) * w + 1) * 4];
    for (int x = 0; x < width_; ++x, in += 4) {
      if (in[3] != 0) continue;
      // Most invisible pixels are far from anything; four looks tell.
      if ((in[-row + 3] | in[row + 3] | in[-4 + 3] | in[4 + 3]) == 0) continue;
      float r = 0, g = 0, b = 0, weight = 0;
      for (std::ptrdiff_t offset : around) {
        const uint8_t* n = in + offset;
        float a = n[3];
        r += n[0] * a;
        g += n[1] * a;
        b += n[2] * a;
        weight += a;
      }
      in[0] = static_cast<uint8_t>(r / weight + 0.5f);
      in[1] = static_cast<uint8_t>(g / weight + 0.5f);
      in[2] = static_cast<uint8_t>(b / weight + 0.5f);
    }
  }
  image.rgba.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (int y = 0; y < height_; ++y) {
    const uint8_t* from = &framed[(static_cast<size_t>(y + 1) * w + 1) * 4];
    image.rgba.insert(image.rgba.end(), from, from + static_cast<size_t>(width_) * 4);
  }
  return image;
}

}  // namespace hexfit::art
