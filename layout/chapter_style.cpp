#include "layout/chapter_style.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "layout/art/chapter_art.h"

namespace hexfit::ui {
namespace {

constexpr float kPi = 3.14159265358979f;
// Lightness and chroma of every accent (OKLCH): dark enough for a white title at 4.5:1 or more,
// colourful enough to tell the cards apart.
constexpr float kAccentLightness = 0.55f;
constexpr float kAccentChroma = 0.135f;
constexpr float kFirstHue = 20.0f;  // a warm red first
// Hues from here round to kOliveEnd turn muddy at this lightness; the wheel steps over them.
constexpr float kOliveStart = 80.0f;
constexpr float kOliveEnd = 130.0f;

float ToSrgb(float linear) {
  return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// OKLab to linear sRGB; false when the colour lies outside what a screen shows.
bool OklabToLinear(float l, float a, float b, float out[3]) {
  float l_ = l + 0.3963377774f * a + 0.2158037573f * b;
  float m_ = l - 0.1055613458f * a - 0.0638541728f * b;
  float s_ = l - 0.0894841775f * a - 1.2914855480f * b;
  float L = l_ * l_ * l_, M = m_ * m_ * m_, S = s_ * s_ * s_;
  out[0] = 4.0767416621f * L - 3.3077115913f * M + 0.2309699292f * S;
  out[1] = -1.2684380046f * L + 2.6097574011f * M - 0.3413193965f * S;
  out[2] = -0.0041960863f * L - 0.7034186147f * M + 1.7076147010f * S;
  for (int i = 0; i < 3; ++i) {
    if (out[i] < -1e-4f || out[i] > 1.0001f) return false;
  }
  return true;
}

// The most of kAccentChroma a screen shows at this lightness and hue; 0 if none.
float MostChroma(float hueDegrees, float out[3]) {
  const float h = hueDegrees * kPi / 180.0f;
  for (float chroma = kAccentChroma; chroma > 0; chroma -= 0.0025f) {
    if (OklabToLinear(kAccentLightness, chroma * std::cos(h), chroma * std::sin(h), out)) {
      return chroma;
    }
  }
  return 0;
}

}  // namespace

Color ChapterAccent(int index, int count, int page) {
  // Hues are spaced by how far the colour travels, not by angle: where a screen shows little
  // chroma (the teals) neighbouring hues look alike, so the steps there are longer. The muddy
  // olives are left out.
  static const std::array<float, 360> weights = [] {
    std::array<float, 360> w{};
    float rgb[3];
    for (size_t d = 0; d < w.size(); ++d) {
      const float hue = std::fmod(static_cast<float>(d) + kFirstHue, 360.0f);
      w[d] = hue >= kOliveStart && hue < kOliveEnd ? 0 : MostChroma(hue, rgb);
    }
    return w;
  }();
  float total = 0;
  for (float w : weights) total += w;
  const float n = static_cast<float>(std::max(count, 1));
  float target =
      std::fmod((static_cast<float>(page) * 0.5f + static_cast<float>(std::max(index, 0))) / n,
                1.0f) *
      total;
  float hue = kFirstHue;
  for (size_t d = 0; d < weights.size(); ++d) {
    if (weights[d] > 0 && target <= weights[d]) {
      hue = static_cast<float>(d) + target / weights[d] + kFirstHue;
      break;
    }
    target -= weights[d];
  }
  float rgb[3] = {0, 0, 0};
  if (MostChroma(hue, rgb) <= 0) OklabToLinear(kAccentLightness, 0, 0, rgb);
  return {ToSrgb(std::clamp(rgb[0], 0.0f, 1.0f)), ToSrgb(std::clamp(rgb[1], 0.0f, 1.0f)),
          ToSrgb(std::clamp(rgb[2], 0.0f, 1.0f)), 1};
}

int ChapterMostPieces(std::string_view desc) {
  int most = 0;
  for (size_t i = 0; i < desc.size();) {
    if (!std::isdigit(static_cast<unsigned char>(desc[i]))) {
      ++i;
      continue;
    }
    int value = 0;
    // Long runs of digits are no piece count; they stop growing instead of overflowing.
    for (; i < desc.size() && std::isdigit(static_cast<unsigned char>(desc[i])); ++i) {
      if (value < 1000) value = value * 10 + (desc[i] - '0');
    }
    most = std::max(most, value);
  }
  return most;
}

std::string ChapterPicture(std::string_view desc) {
  int most = ChapterMostPieces(desc);
  if (most <= 0) return {};
  most = std::clamp(most, art::kChapterPiecesMin, art::kChapterPiecesMax);
  return "chapter_pieces_" + std::to_string(most);
}

}  // namespace hexfit::ui
