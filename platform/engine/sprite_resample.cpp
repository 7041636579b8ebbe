#include "platform/engine/sprite_resample.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "platform/engine/resources.h"

namespace hexfit {
namespace {

// One source pixel of an axis that an output pixel covers, with the share the filter gives it.
struct Tap {
  int index;
  float weight;
};
struct Span {
  int first, count;  // into the taps
};

// The taps of every output pixel of one axis, worked out once per axis instead of once per
// pixel, in the order the sums take them (the sums are the same to the last bit either way).
void AxisTaps(int srcSize, int outSize, std::vector<Span>& spans, std::vector<Tap>& taps) {
  const float step = static_cast<float>(srcSize) / outSize;
  spans.reserve(outSize);
  for (int i = 0; i < outSize; ++i) {
    const float from = i * step, to = (i + 1) * step;
    const int first = static_cast<int>(from);
    const int last = std::min(srcSize - 1, static_cast<int>(std::ceil(to)) - 1);
    Span span{static_cast<int>(taps.size()), 0};
    for (int j = first; j <= std::max(first, last); ++j) {
      float weight = std::min(to, j + 1.0f) - std::max(from, static_cast<float>(j));
      // Growing: every touched pixel counts the same.
      if (step < 1) weight = 1;
      taps.push_back({j, weight});
      ++span.count;
    }
    spans.push_back(span);
  }
}

bool EachTakesOnePixelWhole(const std::vector<Span>& spans, const std::vector<Tap>& taps) {
  return std::all_of(spans.begin(), spans.end(),
                     [&](const Span& s) { return s.count == 1 && taps[s.first].weight == 1.0f; });
}

struct Tint {
  explicit Tint(uint32_t rgb)
      : on(rgb != 0xFFFFFF), mul{(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF} {}
  // The tint baked in: SDL's software blitter takes a slow path for any colour modulation.
  uint32_t Argb(uint32_t r, uint32_t g, uint32_t b, uint32_t a) const {
    if (on) {
      r = (r * mul[0] + 127) / 255;
      g = (g * mul[1] + 127) / 255;
      b = (b * mul[2] + 127) / 255;
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
  }
  bool on;
  uint32_t mul[3];
};

// The taps of both axes, and one output pixel worked out from them.
struct Taps {
  const Texture& src;
  const std::vector<Span>&rows, &cols;
  const std::vector<Tap>&rowTaps, &colTaps;
  const Tint& tint;
  bool unitWeights;

  uint32_t Pixel(int y, int x, uint32_t& alphas) const {
    if (unitWeights) {
      if (std::optional<uint32_t> opaque = OpaqueAverage(rows[y], cols[x])) return *opaque;
    }
    return Weighted(rows[y], cols[x], alphas);
  }

  // Where every tap weighs 1 and is opaque: the plain average of the taps, rounded down, which
  // is to the bit what the weighted sum gives for them (it is exact in floats and its quotient
  // lies at least a quarter from the next whole number), only sooner.
  std::optional<uint32_t> OpaqueAverage(const Span& rs, const Span& cs) const {
    uint32_t sum[3] = {0, 0, 0}, alpha = 0xFF;
    for (int ry = rs.first; ry < rs.first + rs.count; ++ry) {
      const uint8_t* line = &src.rgba[static_cast<size_t>(rowTaps[ry].index) * src.width * 4];
      for (int cx = cs.first; cx < cs.first + cs.count; ++cx) {
        const uint8_t* p = line + static_cast<size_t>(colTaps[cx].index) * 4;
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
        alpha &= p[3];
      }
    }
    if (alpha != 0xFF) return std::nullopt;
    const auto n = static_cast<uint32_t>(rs.count * cs.count);
    return tint.Argb(sum[0] / n, sum[1] / n, sum[2] / n, 0xFF);
  }

  uint32_t Weighted(const Span& rs, const Span& cs, uint32_t& alphas) const {
    float acc[4] = {0, 0, 0, 0}, weight = 0;
    for (int ry = rs.first; ry < rs.first + rs.count; ++ry) {
      const float wy = rowTaps[ry].weight;
      const uint8_t* line = &src.rgba[static_cast<size_t>(rowTaps[ry].index) * src.width * 4];
      for (int cx = cs.first; cx < cs.first + cs.count; ++cx) {
        const float wx = colTaps[cx].weight;
        const uint8_t* p = line + static_cast<size_t>(colTaps[cx].index) * 4;
        float wgt = wx * wy, a = p[3] * wgt;
        acc[0] += p[0] * a;
        acc[1] += p[1] * a;
        acc[2] += p[2] * a;
        acc[3] += a;
        weight += wgt;
      }
    }
    uint32_t rgb[3] = {0, 0, 0};
    if (acc[3] > 0) {
      for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(std::min(255.0f, acc[c] / acc[3]));
    }
    const auto alpha =
        static_cast<uint8_t>(std::min(255.0f, std::round(acc[3] / std::max(weight, 1e-6f))));
    alphas &= alpha;
    return tint.Argb(rgb[0], rgb[1], rgb[2], alpha);
  }
};

// Runs `rows(first, end)` over bands of the `height` rows, on up to eight threads for a picture
// of `pixels` worth it; answers the AND of what the bands answer.
template <class Rows>
uint32_t OnRowBands(int height, size_t pixels, const Rows& rows) {
#ifdef __EMSCRIPTEN__
  // A browser's threads are workers from a small pool that a waiting main thread cannot add
  // to: the rows are worked out on the calling thread alone.
  const unsigned cores = 1;
#else
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
#endif
  const int bands = pixels < (1u << 17) ? 1 : static_cast<int>(std::min(8u, cores));
  if (bands <= 1) return rows(0, height);
  std::vector<uint32_t> seen(static_cast<size_t>(bands), 0xFF);
  std::vector<std::thread> helpers;
  const int per = (height + bands - 1) / bands;
  for (int b = 1; b < bands; ++b) {
    helpers.emplace_back([&, b] {
      seen[static_cast<size_t>(b)] =
          rows(std::min(height, b * per), std::min(height, (b + 1) * per));
    });
  }
  seen[0] = rows(0, std::min(height, per));
  uint32_t all = 0xFF;
  for (std::thread& t : helpers) t.join();
  for (uint32_t v : seen) all &= v;
  return all;
}

}  // namespace

SizedPixels SizeAndTint(const Texture& src, int width, int height, uint32_t tint) {
  SizedPixels out;
  out.argb.resize(static_cast<size_t>(width) * height);
  out.opaque = SizeAndTintInto(src, width, height, tint, out.argb.data(), width);
  return out;
}

bool SizeAndTintInto(const Texture& src, int width, int height, uint32_t tintRgb, uint32_t* out,
                     int pitch) {
  const Tint tint(tintRgb);
  uint32_t alphas = 0xFF;
  if (width == src.width && height == src.height) {
    // Only the tint: the colour of transparent pixels stays as drawn.
    for (int y = 0; y < height; ++y) {
      uint32_t* o = out + static_cast<size_t>(y) * pitch;
      const uint8_t* p = &src.rgba[static_cast<size_t>(y) * width * 4];
      for (int x = 0; x < width; ++x, p += 4) {
        o[x] = tint.Argb(p[0], p[1], p[2], p[3]);
        alphas &= p[3];
      }
    }
    return alphas == 0xFF;
  }
  std::vector<Span> cols, rows;
  std::vector<Tap> colTaps, rowTaps;
  AxisTaps(src.width, width, cols, colTaps);
  AxisTaps(src.height, height, rows, rowTaps);
  if (EachTakesOnePixelWhole(cols, colTaps) && EachTakesOnePixelWhole(rows, rowTaps)) {
    // Growing by a whole factor (the background, drawn at twice its size) or keeping one side:
    // every output pixel is one source pixel, whose colour the weighted average gives back
    // exactly (and a transparent one as all zero).
    for (int y = 0; y < height; ++y) {
      const uint8_t* line =
          &src.rgba[static_cast<size_t>(rowTaps[rows[y].first].index) * src.width * 4];
      uint32_t* o = out + static_cast<size_t>(y) * pitch;
      for (int x = 0; x < width; ++x) {
        const uint8_t* p = line + static_cast<size_t>(colTaps[cols[x].first].index) * 4;
        *o++ = p[3] ? tint.Argb(p[0], p[1], p[2], p[3]) : tint.Argb(0, 0, 0, 0);
        alphas &= p[3];
      }
    }
    return alphas == 0xFF;
  }
  // Growing, every tap of every pixel weighs 1.
  const auto unit = [](const Tap& t) { return t.weight == 1.0f; };
  const bool unitWeights = std::all_of(colTaps.begin(), colTaps.end(), unit) &&
                           std::all_of(rowTaps.begin(), rowTaps.end(), unit);
  const Taps taps{src, rows, cols, rowTaps, colTaps, tint, unitWeights};
  // The rows of a large picture (a promotion's, a background) on a few threads: each output
  // pixel is worked out alone, so the pixels are the same however the rows are shared.
  auto rowsFromTo = [&](int firstRow, int endRow) {
    uint32_t seen = 0xFF;
    for (int y = firstRow; y < endRow; ++y) {
      uint32_t* o = out + static_cast<size_t>(y) * pitch;
      for (int x = 0; x < width; ++x) *o++ = taps.Pixel(y, x, seen);
    }
    return seen;
  };
  alphas &= OnRowBands(height, static_cast<size_t>(width) * height, rowsFromTo);
  return alphas == 0xFF;
}

}  // namespace hexfit
