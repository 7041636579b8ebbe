/*
 * Works out how a lit hexagon alters a base colour, then stamps it onto a canvas in the colour
 * asked for. The constructor samples the shape once at each pixel centre and keeps coverage, scale
 * and offset; Draw applies them to the colour and blends, so one object serves many colours.
 */
#include "layout/art/bevel_hex.h"

#include <algorithm>
#include <cmath>

namespace hexfit::art {
namespace {

// Eases from 0 at e0 to 1 at e1 and stays flat beyond; the two must differ, as their gap is the
// divisor.
float SmoothStep(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Negative sizes become 0, which leaves no texels and makes Draw do nothing.
BevelHex::BevelHex(int width, int height, float radius, float cornerRadius, float bevel)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
  Vec2 centre{static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f};
  Shape hex = Hexagon(centre, radius, cornerRadius);
  Shape gloss = Ellipse({centre.x - radius * 0.12f, centre.y - radius * 0.47f},
                        {radius * 0.56f, radius * 0.2f});
  // About unit length, so its dot product with a unit normal stays near -1..1; y grows downwards,
  // so this points up and left.
  const Vec2 light{-0.55f, -0.835f};
  float halfHeight = radius * std::sqrt(3.0f) * 0.5f;

  // A colour channel c turned towards white by t is c(1 - t) + t, towards black c(1 - t):
  // both of the form c·scale + offset, and so is any mix of such forms.
  struct Linear {
    float scale, offset;
    Linear Mixed(Linear o, float t) const {
      return {scale + (o.scale - scale) * t, offset + (o.offset - offset) * t};
    }
  };
  // Positive amounts go towards white, negative towards black: 0.42 gives {0.58, 0.42}, -0.45
  // gives {0.55, 0}.
  auto lighten = [](float amount) {
    return amount >= 0 ? Linear{1 - std::min(amount, 1.0f), std::min(amount, 1.0f)}
                       : Linear{1 - std::min(-amount, 1.0f), 0};
  };
  const Linear white{0, 1};

  texels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      Texel& t = texels_[static_cast<size_t>(y) * width_ + x];
      float d = hex.Distance(p);
      t.cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      // Scale and offset stay 0 here, which is harmless because Draw skips texels without cover.
      if (t.cover <= 0) continue;
      float depth = -d;
      Vec2 n = hex.Normal(p);
      // With a bevel of 5 the rim is full down to depth 4 and gone at 5.8.
      float rim = 1.0f - SmoothStep(bevel - 1.0f, bevel + 0.8f, depth);
      float lit = n.x * light.x + n.y * light.y;  // -1 facing bottom right .. 1 top left
      float edge = 1.0f - SmoothStep(0.4f, 1.6f, depth);
      float shade = std::clamp((p.y - centre.y) / halfHeight, -1.0f, 1.0f);
      float g = std::clamp(0.5f - gloss.Distance(p) / 5.0f, 0.0f, 1.0f) * (1.0f - rim);
      // The face passes through the true colour at the centre line.
      Linear face = lighten(-shade * 0.10f);
      Linear rimColour = lighten(lit >= 0 ? 0.42f * lit : 0.38f * lit);
      // Order matters: the rim replaces the face, gloss lies over both, and the dark edge comes
      // last so nothing brightens it.
      Linear c =
          face.Mixed(rimColour, rim).Mixed(white, g * 0.22f).Mixed(lighten(-0.45f), edge * 0.7f);
      t.scale = c.scale;
      t.offset = c.offset;
    }
  }
}

void BevelHex::Draw(Canvas& canvas, Color base, int left, int top) const {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Texel& t = texels_[static_cast<size_t>(y) * width_ + x];
      if (t.cover <= 0) continue;
      Color c{base.r * t.scale + t.offset, base.g * t.scale + t.offset, base.b * t.scale + t.offset,
              base.a};
      canvas.Blend(left + x, top + y, c, t.cover);
    }
  }
}

}  // namespace hexfit::art
