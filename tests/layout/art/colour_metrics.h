// How far apart two colours look, for the art tests: CIEDE2000 colour differences between sRGB
// colours, as normal eyes see them and as the three dichromacies do (Machado, Oliveira and
// Fernandes 2009, severity 1.0, applied in linear RGB), and the WCAG 2 contrast ratio.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace hexfit::testing {

// `l` is lightness, 0 for black to 100 for white. `a` runs from green to red and `b` from blue to
// yellow, both 0 for greys.
struct Lab {
  double l = 0, a = 0, b = 0;
};

struct Rgb {
  double r = 0, g = 0, b = 0;  // sRGB, 0..1
};

// Takes 0xRRGGBB and ignores higher bits: 0x9B5DE5 gives 155, 93 and 229, each divided by 255.
inline Rgb FromHex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
// about 0.214. Mixing channels, as below, is valid only on these linear values.
inline double ToLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

enum class Vision { normal, protanopia, deuteranopia, tritanopia };
// Loops over the visions use this list, so a new enumerator must be added here too and the size
// raised.
inline constexpr std::array<Vision, 4> kVisions{Vision::normal, Vision::protanopia,
                                                Vision::deuteranopia, Vision::tritanopia};

inline const char* VisionName(Vision v) {
  switch (v) {
    case Vision::normal:
      return "normal";
    case Vision::protanopia:
      return "protanopia";
    case Vision::deuteranopia:
      return "deuteranopia";
    case Vision::tritanopia:
      return "tritanopia";
  }
  return "?";
}

// Linear RGB as a dichromat sees it.
inline std::array<double, 3> Simulate(Vision v, std::array<double, 3> linear) {
  using M = std::array<std::array<double, 3>, 3>;
  // Each row makes one output channel and sums to 1 within rounding, so equal inputs come out
  // equal and greys stay grey.
  static constexpr M kProtan{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
  static constexpr M kDeutan{{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
  static constexpr M kTritan{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};
  const M* m = v == Vision::protanopia     ? &kProtan
               : v == Vision::deuteranopia ? &kDeutan
               : v == Vision::tritanopia   ? &kTritan
                                           : nullptr;
  if (!m) return linear;
  std::array<double, 3> out{};
  for (int i = 0; i < 3; ++i) {
    double s = 0;
    for (int j = 0; j < 3; ++j) s += (*m)[i][j] * linear[j];
    // Negative and large coefficients can leave the range: pure blue under `kProtan` gives red
    // −0.205, which becomes 0, and blue 1.052, which becomes 1.
    out[i] = std::clamp(s, 0.0, 1.0);
  }
  return out;
}

// CIE L*a*b* (D65 white) of an sRGB colour, seen with `vision`.
inline Lab ToLab(Rgb c, Vision vision = Vision::normal) {
  std::array<double, 3> lin = Simulate(vision, {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)});
  // Each row sums to the white point that divides it below, so white gives three ratios of 1 and
  // ends as lightness 100 with `a` and `b` at 0.
  double x = 0.4124564 * lin[0] + 0.3575761 * lin[1] + 0.1804375 * lin[2];
  double y = 0.2126729 * lin[0] + 0.7151522 * lin[1] + 0.0721750 * lin[2];
  double z = 0.0193339 * lin[0] + 0.1191920 * lin[1] + 0.9503041 * lin[2];
  // The cube root is too steep near zero, so a straight line replaces it below (6/29)³, and the
  // two meet at 6/29. Black gives 4/29, which makes the lightness 116 · 4/29 − 16 = 0.
  auto f = [](double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
  };
  double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 (kL = kC = kH = 1), following Sharma, Wu and Dalal's notes on the formula.
inline double DeltaE2000(const Lab& p, const Lab& q) {
  constexpr double kPi = 3.14159265358979323846;
  auto deg = [](double r) { return r * 180.0 / kPi; };
  auto rad = [](double d) { return d * kPi / 180.0; };
  auto pow7 = [](double v) { return v * v * v * v * v * v * v; };
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
  const double cMean = (c1 + c2) / 2;
  // Stretches `a` for weak colours: the factor 1 + g is 1.5 at zero chroma and nears 1 for strong
  // ones. The constant 25⁷ keeps the divisor above zero.
  const double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25.0))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  // Angle in degrees from 0 to below 360. A neutral colour has no hue and is given 0, which the
  // mean hue below relies on.
  auto hue = [&](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    double h = deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dL = q.l - p.l, dC = c2p - c1p;
  double dh = 0;
  // Takes the short way round the circle: from 350 to 10 the raw −340 becomes +20. If either
  // colour is neutral the difference stays 0.
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
  const double lMean = (p.l + q.l) / 2, cMeanP = (c1p + c2p) / 2;
  // With a neutral colour the plain sum stands: its hue is 0, so the sum is the other colour's
  // hue.
  double hMean = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::fabs(h1 - h2) <= 180) {
      hMean = (h1 + h2) / 2;
    } else {
      // Hues more than 180 apart average across the 0/360 seam: 350 and 10 give 0, not 180, while
      // 10 and 200 give 285.
      hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                   0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
  // Peaks at 30 for a mean hue of 275, in the blues, and fades quickly to either side; through
  // `rT` it ties chroma and hue differences together there.
  const double dTheta = 30 * std::exp(-((hMean - 275) / 25) * ((hMean - 275) / 25));
  const double rC = 2 * std::sqrt(pow7(cMeanP) / (pow7(cMeanP) + pow7(25.0)));
  const double l50 = (lMean - 50) * (lMean - 50);
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sC = 1 + 0.045 * cMeanP;
  const double sH = 1 + 0.015 * cMeanP * t;
  const double rT = -std::sin(rad(2 * dTheta)) * rC;
  const double x = dL / sL, y = dC / sC, z = dH / sH;
  return std::sqrt(x * x + y * y + z * z + rT * y * z);
}

// Both colours are seen with the same vision before they are compared.
inline double DeltaE2000(Rgb p, Rgb q, Vision vision = Vision::normal) {
  return DeltaE2000(ToLab(p, vision), ToLab(q, vision));
}

// WCAG 2 relative luminance and contrast ratio (1 to 21).
inline double RelativeLuminance(Rgb c) {
  return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

// The lighter colour goes on top, so the order of arguments doesn't matter. Black and white give
// 1.05 / 0.05 = 21; equal colours give 1.
inline double ContrastRatio(Rgb p, Rgb q) {
  double a = RelativeLuminance(p), b = RelativeLuminance(q);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace hexfit::testing
