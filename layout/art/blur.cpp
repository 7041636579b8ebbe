#include "layout/art/blur.h"

#include <algorithm>
#include <cmath>

namespace hexfit::art {
namespace {

// One box pass along each row: a running sum over 2r + 1 values.
void BoxRows(std::vector<float>& v, int w, int h, int r, std::vector<float>& line) {
  float scale = 1.0f / static_cast<float>(2 * r + 1);
  line.resize(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    float* row = &v[static_cast<size_t>(y) * w];
    std::copy(row, row + w, line.begin());
    float sum = 0;
    for (int i = 0; i <= std::min(r, w - 1); ++i) sum += line[static_cast<size_t>(i)];
    for (int x = 0; x < w; ++x) {
      row[x] = sum * scale;
      if (x + r + 1 < w) sum += line[static_cast<size_t>(x + r + 1)];
      if (x - r >= 0) sum -= line[static_cast<size_t>(x - r)];
    }
  }
}

// The same down the columns, a whole row of running sums at a time so memory is read in
// order.
void BoxColumns(std::vector<float>& v, int w, int h, int r, std::vector<float>& copy,
                std::vector<float>& sums) {
  float scale = 1.0f / static_cast<float>(2 * r + 1);
  copy.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(w) * h);
  sums.assign(static_cast<size_t>(w), 0.0f);
  auto row = [&](int y) { return &copy[static_cast<size_t>(y) * w]; };
  for (int y = 0; y <= std::min(r, h - 1); ++y) {
    const float* in = row(y);
    for (int x = 0; x < w; ++x) sums[static_cast<size_t>(x)] += in[x];
  }
  for (int y = 0; y < h; ++y) {
    float* out = &v[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) out[x] = sums[static_cast<size_t>(x)] * scale;
    if (y + r + 1 < h) {
      const float* in = row(y + r + 1);
      for (int x = 0; x < w; ++x) sums[static_cast<size_t>(x)] += in[x];
    }
    if (y - r >= 0) {
      const float* in = row(y - r);
      for (int x = 0; x < w; ++x) sums[static_cast<size_t>(x)] -= in[x];
    }
  }
}

}  // namespace

void BlurMask(std::vector<float>& values, int width, int height, float sigma) {
  if (width <= 0 || height <= 0 || sigma <= 0.25f) return;
  if (values.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  // Three boxes of half-width k give a variance of k(k+1).
  int radius = std::max(1, static_cast<int>(std::lround(sigma - 0.5f)));
  std::vector<float> line, copy, sums;
  for (int pass = 0; pass < 3; ++pass) BoxRows(values, width, height, radius, line);
  for (int pass = 0; pass < 3; ++pass) BoxColumns(values, width, height, radius, copy, sums);
}

}  // namespace hexfit::art
