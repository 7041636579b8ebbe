// The full-screen background, the title logo and the plain white square.
#include <algorithm>
#include <array>
#include <cmath>

#include "layout/art/bevel_hex.h"
#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"
#include "layout/art/palette.h"
#include "layout/art/ui_image_set.h"

namespace hexfit::art {
namespace {

// std::floor is a library call on the baseline instruction set; this runs per pixel.
float FastFloor(float v) {
  int i = static_cast<int>(v);
  return static_cast<float>(v < static_cast<float>(i) ? i - 1 : i);
}

// Distance from `p` to the nearest edge of a flat-top hex lattice of circumradius `radius`
// (centres at columns 1.5r apart, odd columns half a row lower).
float HexLatticeEdgeDistance(Vec2 p, float radius) {
  const float rowStep = radius * std::sqrt(3.0f);
  const float cellW = radius * 3.0f;
  auto local = [&](Vec2 q) {
    float x = q.x - cellW * FastFloor(q.x / cellW) - cellW * 0.5f;
    float y = q.y - rowStep * FastFloor(q.y / rowStep) - rowStep * 0.5f;
    return Vec2{x, y};
  };
  Vec2 a = local(p);
  Vec2 b = local({p.x - radius * 1.5f, p.y - rowStep * 0.5f});
  Vec2 q = (a.x * a.x + a.y * a.y) < (b.x * b.x + b.y * b.y) ? a : b;
  float qx = std::fabs(q.x), qy = std::fabs(q.y);
  float hexNorm = std::max(qy, qx * 0.8660254f + qy * 0.5f);
  return rowStep * 0.5f - hexNorm;
}

// Drawn at half the screen's size and stretched by the renderer: it holds only slow gradients
// and soft lines, which filtering doubles without loss, and a full-size picture would cost
// more than the rest of the set together.
ArtImage Background() {
  const Color top = palette::kNavyTop;
  const Color bottom = palette::kNavyBottom;
  const Color glow = Color::FromHex(0x2C438F);
  const Color lineColour{0.55f, 0.68f, 1.0f, 1};
  const Vec2 glowCentre{kBackgroundWidth * 0.5f, kBackgroundHeight * 0.37f};
  const float glowRadius2 = (kBackgroundHeight * 0.6f) * (kBackgroundHeight * 0.6f);
  // The lattice repeats every 3r across and r·√3 down. With the rows exactly 40 pixels apart
  // and the 69.28 pixel column pair squeezed into 69, one small tile of line strength serves
  // the whole picture; the squeeze of 0.4 % cannot be seen.
  constexpr int kTileW = 69, kTileH = 40;
  const float radius = kTileH / std::sqrt(3.0f);
  const float squeeze = radius * 3.0f / kTileW;
  std::array<float, kTileW * kTileH> lines{};
  for (int y = 0; y < kTileH; ++y) {
    for (int x = 0; x < kTileW; ++x) {
      Vec2 p{(static_cast<float>(x) + 0.5f) * squeeze, static_cast<float>(y) + 0.5f};
      lines[static_cast<size_t>(y * kTileW + x)] =
          std::clamp(1.0f - HexLatticeEdgeDistance(p, radius), 0.0f, 1.0f);
    }
  }
  // Rounding against an ordered threshold pattern hides the bands of a gradient this dark and
  // this tall.
  static constexpr std::array<float, 16> kBayer{0, 8,  2, 10, 12, 4, 14, 6,
                                                3, 11, 1, 9,  15, 7, 13, 5};
  // Whatever depends on the column alone is worked out once, so the row loop is plain
  // arithmetic over arrays.
  constexpr int kW = kBackgroundWidth;
  std::array<float, kW> dx2{};
  for (int x = 0; x < kW; ++x) {
    float dx = static_cast<float>(x) + 0.5f - glowCentre.x;
    dx2[static_cast<size_t>(x)] = dx * dx / glowRadius2;
  }
  std::vector<float> lineRows(static_cast<size_t>(kTileH) * kW);
  for (int y = 0; y < kTileH; ++y) {
    for (int x = 0; x < kW; ++x) {
      lineRows[static_cast<size_t>(y) * kW + x] =
          lines[static_cast<size_t>(y * kTileW + x % kTileW)];
    }
  }
  std::array<float, 4 * kW> ditherRows{};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < kW; ++x) {
      ditherRows[static_cast<size_t>(y * kW + x)] =
          (kBayer[static_cast<size_t>(y * 4 + (x & 3))] + 0.5f) / 16.0f;
    }
  }
  std::array<float, kW> channel[3]{};
  ArtImage image;
  image.name = "background";
  image.width = kBackgroundWidth;
  image.height = kBackgroundHeight;
  image.rgba.resize(static_cast<size_t>(kBackgroundWidth) * kBackgroundHeight * 4);
  for (int y = 0; y < kBackgroundHeight; ++y) {
    float t = static_cast<float>(y) / (kBackgroundHeight - 1);
    Color row = Mix(top, bottom, t);
    // Faint lattice lines, a little stronger towards the top and bottom of the screen.
    float strength = 0.03f + 0.035f * std::fabs(t - 0.5f) * 2.0f;
    const float* lineRow = &lineRows[static_cast<size_t>(y % kTileH) * kW];
    const float* dither = &ditherRows[static_cast<size_t>((y & 3) * kW)];
    float dy = static_cast<float>(y) + 0.5f - glowCentre.y;
    float dy2 = dy * dy / glowRadius2;
    const float base[3] = {row.r, row.g, row.b};
    const float towardsGlow[3] = {glow.r - row.r, glow.g - row.g, glow.b - row.b};
    const float line[3] = {lineColour.r, lineColour.g, lineColour.b};
    for (int ch = 0; ch < 3; ++ch) {
      float* out = channel[ch].data();
      for (int x = 0; x < kW; ++x) {
        float g = 1.0f - (dx2[static_cast<size_t>(x)] + dy2);
        g = (g + std::fabs(g)) * 0.5f;  // max(g, 0) without a branch, so the loop vectorizes
        float v = base[ch] + towardsGlow[ch] * (g * g * 0.3f);
        v += (line[ch] - v) * (lineRow[x] * strength);
        out[x] = v * 255.0f + dither[x];
      }
    }
    uint8_t* out = &image.rgba[static_cast<size_t>(y) * kW * 4];
    for (int x = 0; x < kW; ++x) {
      // Every term stays inside 0..1, so the sums stay inside 0..255.
      out[x * 4] = static_cast<uint8_t>(channel[0][static_cast<size_t>(x)]);
      out[x * 4 + 1] = static_cast<uint8_t>(channel[1][static_cast<size_t>(x)]);
      out[x * 4 + 2] = static_cast<uint8_t>(channel[2][static_cast<size_t>(x)]);
      out[x * 4 + 3] = 255;
    }
  }
  return image;
}

ArtImage HexLogo() {
  Canvas canvas(256, 256);
  constexpr float kRadius = 38;
  constexpr float kStep = 41;  // lattice radius: cells keep a 3 px gap
  const Vec2 centre{128, 122};
  const float dx = kStep * 1.5f;
  const float dy = kStep * std::sqrt(3.0f) * 0.5f;
  // The centre cell, then clockwise from the top.
  const std::array<Vec2, 7> offsets{
      {{0, 0}, {0, -2 * dy}, {dx, -dy}, {dx, dy}, {0, 2 * dy}, {-dx, dy}, {-dx, -dy}}};
  // Pieces of the game, round the wheel: yellow in the middle, then pink, orange, green, cyan,
  // blue and purple.
  const std::array<int, 7> pieces{2, 1, 9, 4, 12, 6, 7};

  std::vector<Shape> plates;
  for (Vec2 offset : offsets) plates.push_back(Hexagon(centre + offset, kStep + 5, 9));
  Shape plate = UnionAll(std::move(plates));
  canvas.Shadow(plate, {0, 6}, 5, Color{0, 0.02f, 0.08f, 0.55f});
  canvas.Fill(plate, palette::kBoardPlate);
  canvas.Fill(plate.Offset(-1.0f).Outline(2.0f),
              Paint::Linear({0, 10}, Color::FromHex(0x5670C4), {0, 240}, Color::FromHex(0x2A3E80)));

  BevelHex cell(80, 70, kRadius, 6, 5);
  for (size_t i = 0; i < offsets.size(); ++i) {
    Vec2 at = centre + offsets[i];
    cell.Draw(canvas, PieceColourOf(pieces[i]), static_cast<int>(std::lround(at.x)) - 40,
              static_cast<int>(std::lround(at.y)) - 35);
  }
  return canvas.ToImage("hex_logo");
}

ArtImage White() {
  ArtImage image;
  image.name = "white";
  image.width = 4;
  image.height = 4;
  image.rgba.assign(4 * 4 * 4, 255);
  return image;
}

}  // namespace

void AddBackgroundImages(std::vector<ArtImage>& out) {
  out.push_back(Background());
  out.push_back(HexLogo());
  out.push_back(White());
}

}  // namespace hexfit::art
