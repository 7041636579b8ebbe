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

// The lattice repeats every 3r across and r·√3 down. With the rows exactly 40 pixels apart
// and the 69.28 pixel column pair squeezed into 69, one small tile of line strength serves
// the whole picture; the squeeze of 0.4 % cannot be seen.
constexpr int kTileW = 69, kTileH = 40;
constexpr int kW = kBackgroundWidth;

// Line strength over one tile of the lattice.
std::array<float, kTileW * kTileH> LatticeTile() {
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
  return lines;
}

// Whatever depends on the column alone is worked out once, so the row loop is plain
// arithmetic over arrays.
struct BackgroundColumns {
  std::array<float, kW> dx2{};         // squared distance across from the glow, in its radius
  std::vector<float> lineRows;         // the tile's line strength along every row, kTileH rows
  std::array<float, 4 * kW> dither{};  // the threshold of every pixel of 4 rows
};

BackgroundColumns ColumnsOf(float glowX, float glowRadius2) {
  BackgroundColumns c;
  for (int x = 0; x < kW; ++x) {
    float dx = static_cast<float>(x) + 0.5f - glowX;
    c.dx2[static_cast<size_t>(x)] = dx * dx / glowRadius2;
  }
  const std::array<float, kTileW * kTileH> lines = LatticeTile();
  c.lineRows.resize(static_cast<size_t>(kTileH) * kW);
  for (int y = 0; y < kTileH; ++y) {
    for (int x = 0; x < kW; ++x) {
      c.lineRows[static_cast<size_t>(y) * kW + x] =
          lines[static_cast<size_t>(y * kTileW + x % kTileW)];
    }
  }
  // Rounding against an ordered threshold pattern hides the bands of a gradient this dark and
  // this tall.
  static constexpr std::array<float, 16> kBayer{0, 8,  2, 10, 12, 4, 14, 6,
                                                3, 11, 1, 9,  15, 7, 13, 5};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < kW; ++x) {
      c.dither[static_cast<size_t>(y * kW + x)] =
          (kBayer[static_cast<size_t>(y * 4 + (x & 3))] + 0.5f) / 16.0f;
    }
  }
  return c;
}

// What one row of the background is made of: its gradient colour, the glow's pull on it and
// the lattice's strength there.
struct BackgroundRow {
  float base[3];
  float towardsGlow[3];
  float dy2;
  float strength;
};

// One row's pixels, channel by channel into `channel` (scratch of the row's width), then
// interleaved into `out`.
void PaintRow(const BackgroundRow& row, const float* lineRow, const float* dither,
              const BackgroundColumns& c, std::array<float, kW> (&channel)[3], uint8_t* out) {
  const Color lineColour{0.55f, 0.68f, 1.0f, 1};
  const float line[3] = {lineColour.r, lineColour.g, lineColour.b};
  for (int ch = 0; ch < 3; ++ch) {
    float* values = channel[ch].data();
    for (int x = 0; x < kW; ++x) {
      float g = 1.0f - (c.dx2[static_cast<size_t>(x)] + row.dy2);
      g = (g + std::fabs(g)) * 0.5f;  // max(g, 0) without a branch, so the loop vectorizes
      float v = row.base[ch] + row.towardsGlow[ch] * (g * g * 0.3f);
      v += (line[ch] - v) * (lineRow[x] * row.strength);
      values[x] = v * 255.0f + dither[x];
    }
  }
  for (int x = 0; x < kW; ++x) {
    // Every term stays inside 0..1, so the sums stay inside 0..255.
    out[x * 4] = static_cast<uint8_t>(channel[0][static_cast<size_t>(x)]);
    out[x * 4 + 1] = static_cast<uint8_t>(channel[1][static_cast<size_t>(x)]);
    out[x * 4 + 2] = static_cast<uint8_t>(channel[2][static_cast<size_t>(x)]);
    out[x * 4 + 3] = 255;
  }
}

// Drawn at half the screen's size and stretched by the renderer: it holds only slow gradients
// and soft lines, which filtering doubles without loss, and a full-size picture would cost
// more than the rest of the set together.
ArtImage Background() {
  const Color top = palette::kNavyTop;
  const Color bottom = palette::kNavyBottom;
  const Color glow = Color::FromHex(0x2C438F);
  const Vec2 glowCentre{kBackgroundWidth * 0.5f, kBackgroundHeight * 0.37f};
  const float glowRadius2 = (kBackgroundHeight * 0.6f) * (kBackgroundHeight * 0.6f);
  const BackgroundColumns columns = ColumnsOf(glowCentre.x, glowRadius2);
  std::array<float, kW> channel[3]{};
  ArtImage image;
  image.name = "background";
  image.width = kBackgroundWidth;
  image.height = kBackgroundHeight;
  image.rgba.resize(static_cast<size_t>(kBackgroundWidth) * kBackgroundHeight * 4);
  for (int y = 0; y < kBackgroundHeight; ++y) {
    float t = static_cast<float>(y) / (kBackgroundHeight - 1);
    Color colour = Mix(top, bottom, t);
    float dy = static_cast<float>(y) + 0.5f - glowCentre.y;
    // Faint lattice lines, a little stronger towards the top and bottom of the screen.
    const BackgroundRow row{{colour.r, colour.g, colour.b},
                            {glow.r - colour.r, glow.g - colour.g, glow.b - colour.b},
                            dy * dy / glowRadius2,
                            0.03f + 0.035f * std::fabs(t - 0.5f) * 2.0f};
    PaintRow(row, &columns.lineRows[static_cast<size_t>(y % kTileH) * kW],
             &columns.dither[static_cast<size_t>((y & 3) * kW)], columns, channel,
             &image.rgba[static_cast<size_t>(y) * kW * 4]);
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
