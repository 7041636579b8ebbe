/*
 * Turns a line of text into a Shape made of round-ended pen strokes, with no font file behind it.
 * Each character is looked up as a few polylines on a grid 6 units tall, scaled by height / 6, and
 * placed after the advances of the characters before it. Every stroke becomes its own Polyline,
 * and UnionAll merges them. Measuring and placing read the same glyph widths and the same gap,
 * which is what keeps centred text centred.
 */
#include "layout/art/stroke_font.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hexfit::art {
namespace {

using Stroke = std::vector<Vec2>;

// Strokes are pen centre lines: x runs right from the glyph's left edge, y runs down from 0 at the
// top to 6 at the foot. The width is an advance, not a clip: the tail of Q reaches 4.5 in a glyph
// 4.4 wide, and dips to 6.3.
struct Glyph {
  float width = 4;  // in grid units; the gap after it is kGap
  std::vector<Stroke> strokes;
};

// Scales with the height, while the stroke weight does not, so heavy strokes eat into it: at
// height 12 it is 2.6 pixels between centre lines, and a weight of 2 leaves 0.6 between two I's.
constexpr float kGap = 1.3f;
constexpr float kPi = 3.14159265358979f;

// Points on the ellipse around (cx, cy) from `from` to `to` degrees (0 = right, 90 = down).
Stroke Arc(float cx, float cy, float rx, float ry, float from, float to, Stroke before = {}) {
  // About one segment per 12 degrees, never fewer than 4. A full turn gives 30 steps and 31
  // points, the last landing on the first to close the ring.
  const int steps = std::max(4, static_cast<int>(std::fabs(to - from) / 12.0f));
  for (int i = 0; i <= steps; ++i) {
    const float a = (from + (to - from) * static_cast<float>(i) / steps) * kPi / 180.0f;
    before.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return before;
}

// Carries the same pen line on, so the joint is rounded like any other corner. D uses it to return
// to {0, 6}, where its stroke began.
Stroke Then(Stroke s, std::initializer_list<Vec2> more) {
  s.insert(s.end(), more);
  return s;
}

// Expects capitals; a lower-case letter passed straight in would come back blank.
Glyph GlyphOf(char c) {
  switch (c) {
    case 'A': return {4, {{{0, 6}, {2, 0}, {4, 6}}, {{0.7f, 4}, {3.3f, 4}}}};
    case 'B':
      return {4,
              {{{0, 3}, {0, 0}, {2.5f, 0}},
               Arc(2.5f, 1.5f, 1.2f, 1.5f, -90, 90, {}),
               {{0, 3}, {2.6f, 3}},
               Arc(2.6f, 4.5f, 1.4f, 1.5f, -90, 90, {}),
               {{2.6f, 6}, {0, 6}, {0, 3}}}};
    case 'C': return {4, {Arc(2.2f, 3, 2.2f, 3, -45, -315)}};
    case 'D': return {4, {Then(Arc(1.2f, 3, 2.8f, 3, 90, -90, {{0, 6}, {1.2f, 6}}), {{0, 0}, {0, 6}})}};
    case 'E': return {3.6f, {{{3.6f, 0}, {0, 0}, {0, 6}, {3.6f, 6}}, {{0, 3}, {3, 3}}}};
    case 'F': return {3.6f, {{{3.6f, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}};
    case 'G': return {4.2f, {Then(Arc(2.2f, 3, 2.2f, 3.f, -45, -360), {{4.4f, 3.2f}, {2.4f, 3.2f}})}};
    case 'H': return {4, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}};
    case 'I': return {0, {{{0, 0}, {0, 6}}}};
    case 'J': return {3.4f, {Arc(1.7f, 4.3f, 1.7f, 1.7f, 180, 0, {}), {{3.4f, 4.3f}, {3.4f, 0}}}};
    case 'K': return {4, {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.8f}}, {{1.4f, 2.6f}, {4, 6}}}};
    case 'L': return {3.5f, {{{0, 0}, {0, 6}, {3.5f, 6}}}};
    case 'M': return {5, {{{0, 6}, {0, 0}, {2.5f, 4}, {5, 0}, {5, 6}}}};
    case 'N': return {4, {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}};
    case 'O': return {4.4f, {Arc(2.2f, 3, 2.2f, 3, 0, 360)}};
    case 'P': return {4, {Then(Arc(2.4f, 1.6f, 1.6f, 1.6f, -90, 90, {{0, 6}, {0, 0}}), {{0, 3.2f}})}};
    case 'Q': return {4.4f, {Arc(2.2f, 3, 2.2f, 3, 0, 360), {{2.7f, 4.3f}, {4.5f, 6.3f}}}};
    case 'R':
      return {4,
              {Then(Arc(2.4f, 1.6f, 1.6f, 1.6f, -90, 90, {{0, 6}, {0, 0}}), {{0, 3.2f}}),
               {{2.2f, 3.2f}, {4, 6}}}};
    case 'S':
      // The inner arc is the upper bowl, passed as the start of the lower one. Both meet at (2,
      // 3), so the S is a single stroke.
      return {4, {Arc(2, 4.5f, 2, 1.5f, -90, 150, Arc(2, 1.5f, 1.9f, 1.5f, -30, -270, {}))}};
    case 'T': return {4, {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}};
    case 'U': return {4, {Then(Arc(2, 4, 2, 2, 180, 0, {{0, 0}}), {{4, 0}})}};
    case 'V': return {4, {{{0, 0}, {2, 6}, {4, 0}}}};
    case 'W': return {5.4f, {{{0, 0}, {1.3f, 6}, {2.7f, 1.6f}, {4.1f, 6}, {5.4f, 0}}}};
    case 'X': return {4, {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}};
    case 'Y': return {4, {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}};
    case 'Z': return {4, {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}};
    case '0': return {3.8f, {Arc(1.9f, 3, 1.9f, 3, 0, 360)}};
    case '1': return {2, {{{0, 1}, {1.6f, 0}, {1.6f, 6}}}};
    case '2': return {4, {Then(Arc(2, 1.8f, 1.9f, 1.8f, -170, 20, {}), {{0, 6}, {4, 6}})}};
    case '3':
      return {4, {Arc(1.9f, 1.5f, 1.9f, 1.5f, -160, 90, {}), Arc(1.9f, 4.5f, 2.0f, 1.5f, -90, 160)}};
    case '4': return {4, {{{3, 6}, {3, 0}, {0, 4.2f}, {4.2f, 4.2f}}}};
    case '5':
      return {4, {Arc(1.9f, 4.1f, 2, 1.9f, -120, 150, {{3.8f, 0}, {0.4f, 0}, {0.2f, 2.6f}})}};
    // The tail starts at (0, 4.1), the ring's leftmost point, so the two join without a gap.
    case '6': return {4, {Arc(2, 4.1f, 2, 1.9f, 0, 360), Arc(3.2f, 4.1f, 3.2f, 4.1f, 180, 260)}};
    case '7': return {4, {{{0, 0}, {4, 0}, {1.4f, 6}}}};
    case '8':
      return {4, {Arc(2, 1.45f, 1.7f, 1.45f, 0, 360), Arc(2, 4.4f, 2, 1.6f, 0, 360)}};
    case '9': return {4, {Arc(2, 1.9f, 2, 1.9f, 0, 360), Arc(0.8f, 1.9f, 3.2f, 4.1f, 0, 80)}};
    // The dot is a stroke 0.1 units long; its round caps give it its size, so it grows with the
    // weight.
    case '!': return {0, {{{0, 0}, {0, 4}}, {{0, 5.9f}, {0, 6}}}};
    case '+': return {3.6f, {{{0, 3}, {3.6f, 3}}, {{1.8f, 1.2f}, {1.8f, 4.8f}}}};
    case '-': return {2.6f, {{{0, 3.2f}, {2.6f, 3.2f}}}};
    case '.': return {0, {{{0, 5.9f}, {0, 6}}}};
    case '\'': return {0, {{{0, 0}, {0, 1.6f}}}};
    case '&':
      return {4.4f, {Then(Arc(1.6f, 1.3f, 1.2f, 1.3f, 60, -250, {{4.4f, 6}}),
                          {{0.2f, 4.2f}, {0.4f, 5.4f}, {1.6f, 6}, {2.8f, 5.6f}, {4.2f, 3.6f}})}};
    default: return {2.6f, {}};  // a space, and anything the font has no letter for
  }
}

// Other bytes pass unchanged, so each byte of a multi-byte UTF-8 letter takes a blank's room.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Measures between centre lines, leaving out the half weight that spills past each end. "HI" at
// height 12 is (4 + 1.3 + 0) × 2 = 10.6 pixels; empty text is 0.
float StrokeTextWidth(std::string_view text, float height) {
  float units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    units += GlyphOf(Upper(text[i])).width + (i + 1 < text.size() ? kGap : 0);
  }
  return units * height / 6.0f;
}

// The origin is the top left of the grid, not of the ink, which starts up to half a weight further
// out. Weight is in pixels.
Shape StrokeText(std::string_view text, Vec2 origin, float height, float weight) {
  const float unit = height / 6.0f;
  std::vector<Shape> parts;
  float x = 0;
  for (char c : text) {
    const Glyph glyph = GlyphOf(Upper(c));
    for (const Stroke& stroke : glyph.strokes) {
      Stroke placed;
      placed.reserve(stroke.size());
      for (Vec2 p : stroke) placed.push_back({origin.x + (x + p.x) * unit, origin.y + p.y * unit});
      parts.push_back(Polyline(std::move(placed), weight));
    }
    x += glyph.width + kGap;
  }
  // Text of blanks alone ends here too. The distance is at least 1 everywhere, past the 0.5 where
  // coverage stops.
  if (parts.empty()) return Circle(origin, 0).Offset(-1);  // nothing to draw
  return UnionAll(std::move(parts));
}

Shape StrokeTextCentred(std::string_view text, Vec2 centre, float height, float weight) {
  const float width = StrokeTextWidth(text, height);
  return StrokeText(text, {centre.x - width / 2, centre.y - height / 2}, height, weight);
}

}  // namespace hexfit::art
