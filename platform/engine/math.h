// Small value types of the runtime: points, colours and the 2D affine transform.
#pragma once

#include <algorithm>
#include <cmath>

namespace hexfit {

// A 2D point or offset in floats. Division does not check for zero.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares the floats exactly, with no tolerance, so computed positions that differ by rounding
  // are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at z 0
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// In all three overloads t is not clamped: from 10 to 20 at 1.5 gives 25. Pass t through Clamp01
// where overshoot is unwanted. At t = 1 rounding may leave the result slightly off b.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Colour channels are 0..1, alpha included.
struct Color {
  // The default is opaque white.
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // 0xRRGGBB
  static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
    // Bits above the lowest 24 are masked away, so alpha has to come separately. 0xFF8000 gives 1,
    // about 0.502 and 0.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
  }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
  // The default is the identity. (a, b) is where the x axis goes and (c, d) where the y axis goes.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Positive angles turn x towards y: 90 degrees takes (1, 0) to (0, 1).
  static Affine RotateDegrees(float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // TRS: scale first, then rotate, then move.
  static Affine Compose(Vec2 position, float degrees, Vec2 scale) {
    // Neither factor moves anything, so the position can simply be written in afterwards. With
    // position (5, 0), 90 degrees and scale 2, the point (1, 0) goes to (2, 0), then (0, 2), then
    // (5, 2).
    Affine m = RotateDegrees(degrees) * Scale(scale.x, scale.y);
    m.tx = position.x;
    m.ty = position.y;
    return m;
  }
  // The right-hand transform acts first, so swapping the operands generally changes the result.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and extents rather than points.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  Affine Inverse() const {
    float det = Determinant();
    // A transform squashed flat, such as one with a zero scale, has no inverse. The all-zero
    // result avoids the division and sends every point to the origin.
    if (std::fabs(det) < 1e-20f) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The offset is undone after the linear part: x' = 2x + 6 inverts to 0.5x' - 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  // Both scales are lengths and so lose their sign: a mirrored axis of -2 reads as 2.
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  // Measures the direction of the x axis, so mirroring shows up as rotation: a scale of -1 on x
  // alone reads as 180.
  float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

}  // namespace hexfit
