// Icons: simple vector shapes with a soft shadow, a light top and a darker bottom.
#include <cmath>
#include <string>

#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"
#include "layout/art/padlock.h"
#include "layout/art/palette.h"

namespace hexfit::art {
namespace {

// Side of the square canvas most icons are drawn on. The coordinates below are written out for 80,
// so another value here would crop the drawings or leave a margin, not scale them.
constexpr int kIcon = 80;
constexpr float kPi = 3.14159265358979f;
const Color kIconShadow{0.0f, 0.02f, 0.08f, 0.45f};

// Has to run before the shape's own fills: whatever is painted later covers the shadow, which
// leaves just the part that sticks out below.
void DropShadow(Canvas& canvas, const Shape& shape) {
  canvas.Shadow(shape, {0, 2.5f}, 2.0f, kIconShadow);
}

// A glyph meant to sit on a coloured button: white, faintly cooler at the bottom.
ArtImage WhiteGlyph(const std::string& name, const Shape& glyph) {
  Canvas canvas(kIcon, kIcon);
  DropShadow(canvas, glyph);
  // One gradient over fixed heights, not over the glyph's own box, so glyphs of different heights
  // share the same shading. Above y = 10 and below y = 70 the end colours are held.
  canvas.Fill(glyph, Paint::Linear({0, 10}, Color{1, 1, 1, 1}, {0, 70}, Color::FromHex(0xD9E1F2)));
  return canvas.ToImage(name);
}

// Shades the star's arms as two facets each, split along the ridge from the centre to the tip.
Color StarFacet(Vec2 p, Vec2 centre, Color light, Color dark) {
  // y grows downwards, so angles grow clockwise and the top tip lies at -90 degrees; the quarter
  // turn added below makes that 0.
  Vec2 q = p - centre;
  float angle = std::atan2(q.y, q.x) + kPi / 2.0f;  // 0 at the top tip
  float step = 2.0f * kPi / 5.0f;
  // std::remainder rounds to the nearest multiple, so the result is signed, which fmod would not
  // give. A point at 80 degrees belongs to the tip at 72 and gets +8; one at 64 gets -8.
  float rel = std::remainder(angle, step);   // -step/2 .. step/2 around the nearest tip
  float ridge = q.Length() * std::sin(rel);  // signed pixels from the ridge line
  // Blends over one pixel across the ridge, so the edge is smooth. Ten pixels from the centre, +8
  // degrees is 1.4 px past the ridge and gives `dark`; -8 degrees gives `light`. At the top tip
  // the left half is therefore the light one.
  return Mix(dark, light, Clamp01(0.5f - ridge));
}

ArtImage StarIcon() {
  Canvas canvas(kIcon, kIcon);
  // The star reaches 37 px up but only about 30 px down (37 × cos 36°), so its centre sits a
  // little below the canvas's middle. StarFacet needs this same centre, or the ridges would miss
  // the tips.
  Vec2 c{40, 42};
  Shape star = Star(c, 37, 17.5f, 5, 3.5f);
  // The orange star is filled whole and the facets are shaded on this smaller one, which leaves a
  // 3 px rim.
  Shape inner = star.Offset(-3.0f);
  DropShadow(canvas, star);
  canvas.Fill(star,
              Paint::Linear({0, 6}, Color::FromHex(0xF2A300), {0, 76}, Color::FromHex(0xC77400)));
  const Color light = Color::FromHex(0xFFE886);
  const Color dark = Color::FromHex(0xFFBC2A);
  canvas.Shade(inner, [&](Vec2 p, float) {
    Color facet = StarFacet(p, c, light, dark);
    // A slight fall of light over both facets: 35 px above the centre lightens by 0.08, 35 px
    // below darkens by as much.
    return Lighten(facet, -(p.y - c.y) / 35.0f * 0.08f);
  });
  canvas.Fill(Ellipse({31, 27}, {4.5f, 2.5f}), Color{1, 1, 1, 0.7f});
  return canvas.ToImage("star");
}

// A star not won: a hollow star whose light rim stands out from any panel it lies on.
ArtImage StarEmptyIcon() {
  Canvas canvas(kIcon, kIcon);
  Vec2 c{40, 42};
  Shape star = Star(c, 37, 17.5f, 5, 3.5f);
  canvas.Fill(star, Color::FromHex(0xA4B2DE));
  const Color light = Color::FromHex(0x1E2B5E);
  const Color dark = Color::FromHex(0x141E48);
  canvas.Shade(star.Offset(-4.0f), [&](Vec2 p, float) { return StarFacet(p, c, light, dark); });
  return canvas.ToImage("star_empty");
}

ArtImage DiamondIcon() {
  Canvas canvas(kIcon, kIcon);
  const Vec2 girdleL{10, 31}, topL{24, 15}, topR{56, 15}, girdleR{70, 31};
  const Vec2 midL{30, 31}, midR{50, 31}, tip{40, 70};
  Shape gem = Polygon({girdleL, topL, topR, girdleR, tip});
  // A light rim, so the blue gem stands out of a green or a blue button too.
  Shape rim = gem.Offset(2.5f);
  DropShadow(canvas, rim);
  canvas.Fill(rim, Color::FromHex(0xEAF6FF));
  // The whole gem first: the seams between facets then blend into its colour, not into the
  // background.
  canvas.Fill(gem, palette::kDiamond);
  canvas.Fill(Polygon({girdleL, topL, midL}), Color::FromHex(0x8FD0FF));
  canvas.Fill(Polygon({topL, topR, midR, midL}), Color::FromHex(0xC4E9FF));
  canvas.Fill(Polygon({topR, girdleR, midR}), Color::FromHex(0x6CBCFF));
  canvas.Fill(Polygon({girdleL, midL, tip}), Color::FromHex(0x4DAEFF));
  canvas.Fill(Polygon({midL, midR, tip}), Color::FromHex(0x2F8CEB));
  canvas.Fill(Polygon({midR, girdleR, tip}), Color::FromHex(0x1C62BE));
  canvas.Fill(gem.Offset(-0.75f).Outline(1.5f), Color::FromHex(0x0E3C7C, 0.85f));
  // A four-point glint on the table.
  canvas.Fill(Polygon({{30, 18},
                       {31.3f, 22},
                       {35, 23.3f},
                       {31.3f, 24.6f},
                       {30, 28.5f},
                       {28.7f, 24.6f},
                       {25, 23.3f},
                       {28.7f, 22}}),
              Color{1, 1, 1, 0.95f});
  return canvas.ToImage("diamond");
}

ArtImage HintIcon() {
  Canvas canvas(kIcon, kIcon);
  // Bulb and neck are one shape, so the glow, the gradient and the outline run round both without
  // a line where they meet.
  Shape glass = Circle({40, 32}, 21).Union(Polygon({{27, 42}, {53, 42}, {48, 56}, {32, 56}}));
  canvas.Shadow(glass, {0, 0}, 5.0f, Color::FromHex(0xFFE27A, 0.6f));
  // The bright centre lies up and to the left of the bulb's own centre (40, 32), on the side of
  // the highlight.
  canvas.Fill(glass,
              Paint::Radial({35, 26}, 30, Color::FromHex(0xFFF7C8), Color::FromHex(0xFFC21F)));
  canvas.Fill(glass.Offset(-0.5f).Outline(1.0f), Color::FromHex(0xE09A00, 0.7f));
  canvas.Fill(
      Polyline({{33, 50}, {33, 43}, {36.5f, 38}, {40, 43}, {43.5f, 38}, {47, 43}, {47, 50}}, 2.2f),
      Color::FromHex(0xD98200, 0.85f));
  canvas.Fill(Ellipse({31, 24}, {5, 7.5f}), Color{1, 1, 1, 0.65f});
  const Color metal = Color::FromHex(0xB3BCCD);
  // The socket comes after the glass and starts at y = 55, one pixel above the neck's end, so it
  // hides the neck's lower edge.
  canvas.Fill(RoundedRect({30, 55, 50, 61}, 2.5f), metal);
  canvas.Fill(RoundedRect({31, 61, 49, 67}, 2.5f), Lighten(metal, -0.15f));
  canvas.Fill(RoundedRect({35, 66, 45, 72}, 3.5f), Color::FromHex(0x5B647B));
  canvas.Fill(RoundedRect({31, 57, 49, 58.5f}, 0.75f), Color{1, 1, 1, 0.45f});
  return canvas.ToImage("hint");
}

ArtImage LockIcon() {
  Canvas canvas(kIcon, kIcon);
  // The colours follow the order of PadlockLook: body, shackle, keyhole. At scale 1.75 the lock
  // covers about y = 10 to 74.
  DrawPadlock(canvas, {40, 41}, 1.75f,
              {palette::kGold, palette::kSilver, Color::FromHex(0x6B4200)});
  return canvas.ToImage("lock");
}

ArtImage GiftIcon() {
  Canvas canvas(kIcon, kIcon);
  Shape box = RoundedRect({15, 38, 65, 72}, 4);
  Shape lid = RoundedRect({10, 27, 70, 40}, 4);
  Shape loopL = Ellipse({30, 21}, {10.5f, 6.5f});
  Shape loopR = Ellipse({50, 21}, {10.5f, 6.5f});
  // A white rim round the whole, as on a sticker: the red box stands out of a blue button, a
  // card or a panel alike.
  Shape whole = box.Union(lid).Union(loopL).Union(loopR).Offset(2.5f);
  DropShadow(canvas, whole);
  canvas.Fill(whole, Color::FromHex(0xFFF6E0));
  const Color gold = Color::FromHex(0xFFD23F);
  canvas.Fill(loopL, gold);
  canvas.Fill(loopR, gold);
  canvas.Fill(Ellipse({31, 21.5f}, {5, 2.5f}), Color::FromHex(0xC98F00));
  canvas.Fill(Ellipse({49, 21.5f}, {5, 2.5f}), Color::FromHex(0xC98F00));
  canvas.Fill(box,
              Paint::Linear({0, 38}, Color::FromHex(0xFF5A62), {0, 72}, Color::FromHex(0xF0424B)));
  canvas.Fill(RoundedRect({15, 40, 65, 45}, 0), Color{0, 0, 0, 0.2f});
  canvas.Fill(lid,
              Paint::Linear({0, 27}, Color::FromHex(0xFF6E74), {0, 40}, Color::FromHex(0xE23A44)));
  Shape ribbon = RoundedRect({35, 27, 45, 72}, 0);
  canvas.Fill(ribbon.Intersect(box.Union(lid)),
              Paint::Linear({35, 0}, Color::FromHex(0xFFE27A), {45, 0}, Color::FromHex(0xF0B000)));
  canvas.Fill(RoundedRect({35, 17, 45, 28}, 3.5f), Color::FromHex(0xF5BE1C));
  canvas.Fill(RoundedRect({13, 29, 67, 31}, 1), Color{1, 1, 1, 0.3f});
  return canvas.ToImage("gift");
}

ArtImage TrophyIcon() {
  Canvas canvas(kIcon, kIcon);
  Shape bowl =
      Polygon({{19, 12}, {61, 12}, {59, 30}, {51, 41}, {40, 45}, {29, 41}, {21, 30}}).Offset(1.0f);
  // Arc angles are in degrees, clockwise from the right: 90 to 270 is the left half of a circle,
  // -90 to 90 the right half, so both handles open towards the bowl.
  Shape handles = Arc({20, 24}, 9, 90, 270, 4.5f).Union(Arc({60, 24}, 9, -90, 90, 4.5f));
  Shape stem = Polygon({{36, 44}, {44, 44}, {46.5f, 56}, {33.5f, 56}});
  Shape foot = RoundedRect({26, 55, 54, 61}, 2);
  Shape plinth = RoundedRect({21, 61, 59, 71}, 3);
  // Joined so that a single sideways gradient runs over all the gold parts without seams. The
  // plinth stays apart because it has its own colour.
  Shape cup = bowl.Union(handles).Union(stem).Union(foot);
  DropShadow(canvas, cup.Union(plinth));
  Paint gold = Paint::Linear({20, 0}, Color::FromHex(0xFFE27A), {60, 0}, Color::FromHex(0xE8960A));
  canvas.Fill(cup, gold);
  canvas.Fill(RoundedRect({19, 11, 61, 15}, 1.5f), Color::FromHex(0xFFF0B0));
  canvas.Fill(Star({40, 27}, 8.5f, 4, 5, 0.8f), Color::FromHex(0xD98200));
  canvas.Fill(Ellipse({28, 25}, {2.5f, 8}), Color{1, 1, 1, 0.55f});
  canvas.Fill(plinth,
              Paint::Linear({0, 61}, Color::FromHex(0x4A5A9A), {0, 71}, Color::FromHex(0x2A3566)));
  canvas.Fill(RoundedRect({33, 63.5f, 47, 68.5f}, 1.5f), Color::FromHex(0xFFD23F));
  return canvas.ToImage("trophy");
}

Shape GearShape() {
  Vec2 c{40, 40};
  std::vector<Shape> parts{Circle(c, 24)};
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * kPi / 4.0f;
    // For i = 2 the tooth points straight down: `along` is (0, 1), `across` is (-1, 0), the root's
    // corners are (33, 60) and (47, 60), and the narrower top lies at y = 71.5.
    Vec2 along{std::cos(a), std::sin(a)};
    Vec2 across{-along.y, along.x};
    // The root starts at radius 20, inside the disc of 24, so its straight edge is buried and no
    // gap opens at the tooth's corners.
    Vec2 base = c + along * 20.0f;
    Vec2 top = c + along * 31.5f;
    parts.push_back(Polygon({base + across * 7.0f, top + across * 4.5f, top - across * 4.5f,
                             base - across * 7.0f})
                        .Offset(1.5f));
  }
  return UnionAll(std::move(parts)).Minus(Circle(c, 10));
}

ArtImage ShareIcon() {
  // The circles sit on the line's three points; move a point in both places.
  Shape glyph = Polyline({{55, 21}, {25, 40}, {55, 59}}, 5.5f)
                    .Union(Circle({55, 21}, 9.5f))
                    .Union(Circle({25, 40}, 9.5f))
                    .Union(Circle({55, 59}, 9.5f));
  return WhiteGlyph("share", glyph);
}

ArtImage BackIcon() {
  Shape glyph =
      Polyline({{62, 40}, {22, 40}}, 10).Union(Polyline({{40, 21}, {21, 40}, {40, 59}}, 10));
  return WhiteGlyph("back", glyph);
}

// A speaker with two waves in front of it.
Shape SpeakerShape() {
  Shape body = RoundedRect({12, 31, 25, 49}, 2.5f)
                   .Union(Polygon({{22, 31}, {39, 17}, {39, 63}, {22, 49}}).Offset(1.0f));
  // Both waves share a centre at the cone's mouth and spread about 0 degrees, which is to the
  // right. Radii 13 and 25 with 5.5 wide strokes leave 6.5 px between them.
  Shape waves = Arc({38, 40}, 13, -48, 48, 5.5f).Union(Arc({38, 40}, 25, -50, 50, 5.5f));
  return body.Union(waves);
}

// Two eighth notes joined by a beam.
Shape MusicShape() {
  Shape heads = Ellipse({25, 59}, {10, 7.5f}).Union(Ellipse({55, 53}, {10, 7.5f}));
  Shape stems = Polyline({{33, 58}, {33, 20}}, 5).Union(Polyline({{63, 52}, {63, 14}}, 5));
  // The beam's ends are flush with the outer sides of the stems: 33 - 2.5 = 30.5 and 63 + 2.5 =
  // 65.5. The stems' tops end inside the beam.
  Shape beam = Polygon({{30.5f, 15}, {65.5f, 8}, {65.5f, 19}, {30.5f, 26}});
  return heads.Union(stems).Union(beam);
}

// A screen with a play mark: the rewarded video.
Shape VideoShape() {
  Shape screen = RoundedRect({9, 17, 71, 63}, 9).Outline(6);
  // Placed by its centroid, x = (33 + 52 + 33) / 3, about 39, since a triangle centred by its box
  // looks pushed to the left.
  Shape play = Polygon({{33, 28}, {52, 40}, {33, 52}}).Offset(1.5f);
  return screen.Union(play);
}

}  // namespace

// A round coloured token with a white ring and a white mark.
ArtImage Token(const std::string& name, Color colour, const Shape& mark) {
  Canvas canvas(kIcon, kIcon);
  // A full disc; the coloured one of radius 29 laid over it leaves the 4 px white ring.
  Shape ring = Circle({40, 40}, 33);
  DropShadow(canvas, ring);
  canvas.Fill(ring, Color{1, 1, 1, 1});
  canvas.Fill(Circle({40, 40}, 29),
              Paint::Linear({0, 11}, Lighten(colour, 0.2f), {0, 69}, Lighten(colour, -0.15f)));
  canvas.Fill(Ellipse({40, 24}, {19, 9}), Color{1, 1, 1, 0.16f});
  canvas.Shadow(mark, {0, 1.5f}, 1.2f, Lighten(colour, -0.6f).WithAlpha(0.45f));
  canvas.Fill(mark, Color{1, 1, 1, 1});
  return canvas.ToImage(name);
}

namespace {

// A stadium, so that three digits fit: it stretches sideways between its round ends, and drawn
// as narrow as it is tall it is a circle. A deep red, for white digits to read on.
ArtImage Badge() {
  Canvas canvas(56, 48);
  // The radius is half the height of 40, which makes the ends round, and leaves a straight middle
  // from x = 24 to 32.
  Shape outer = RoundedRect({4, 3.5f, 52, 43.5f}, 20);
  canvas.Shadow(outer, {0, 1.5f}, 1.5f, kIconShadow);
  canvas.Fill(outer, Color{1, 1, 1, 1});
  canvas.Fill(outer.Offset(-3.0f),
              Paint::Linear({0, 6}, Color::FromHex(0xC8222D), {0, 41}, Color::FromHex(0xA3161F)));
  canvas.Fill(RoundedRect({14, 9, 42, 19}, 5), Color{1, 1, 1, 0.16f});
  ArtImage image = canvas.ToImage("badge");
  // Slices of 24 each side leave 56 - 48 = 8 px to stretch, just the straight middle. Wider slices
  // or a bigger radius would need the other measures changed too, or the round ends distort.
  image.sliceLeft = 24;
  image.sliceRight = 24;
  return image;
}

// Round the circle clockwise to the arrowhead at its top: play the level again.
ArtImage RestartIcon() {
  const Vec2 c{40, 41};
  // Runs clockwise from the upper right, through the bottom and the left, to just short of the top
  // (270). The end lies near (37, 19), inside the head, whose axis is at y = 41 - 22 = 19.
  Shape arc = Arc(c, 22, -35, 262, 9);
  // The head sits at the top of the circle and points along it, clockwise, into the gap.
  Shape head = Polygon({{36, 6}, {56, 19}, {36, 32}}).Offset(1.5f);
  return WhiteGlyph("restart", arc.Union(head));
}

// A four-pointed glint with a soft halo: the sparks of a solved board.
ArtImage Sparkle() {
  Canvas canvas(48, 48);
  const Vec2 c{24, 24};
  Shape glint = Polygon({{24, 2},
                         {27.2f, 20.8f},
                         {46, 24},
                         {27.2f, 27.2f},
                         {24, 46},
                         {20.8f, 27.2f},
                         {2, 24},
                         {20.8f, 20.8f}});
  // Just the circle's shadow is painted, not the circle: it makes the halo, which shows in the
  // narrow waists between the glint's points.
  canvas.Shadow(Circle(c, 7), {0, 0}, 4.0f, Color{1, 1, 1, 0.9f});
  canvas.Fill(glint, Color{1, 1, 1, 1});
  return canvas.ToImage("sparkle");
}

ArtImage PageDot(bool on) {
  Canvas canvas(24, 24);
  if (on) {
    Shape dot = Circle({12, 12}, 7);
    canvas.Shadow(dot, {0, 0}, 2.0f, Color{0.75f, 0.85f, 1.0f, 0.6f});
    canvas.Fill(dot, Color{1, 1, 1, 1});
    return canvas.ToImage("page_dot_on");
  }
  canvas.Fill(Circle({12, 12}, 6.5f), Color{1, 1, 1, 0.5f});
  return canvas.ToImage("page_dot");
}

}  // namespace

void AddIconImages(std::vector<ArtImage>& out) {
  out.push_back(Badge());
  out.push_back(StarIcon());
  out.push_back(StarEmptyIcon());
  out.push_back(DiamondIcon());
  out.push_back(HintIcon());
  out.push_back(LockIcon());
  out.push_back(GiftIcon());
  out.push_back(TrophyIcon());
  out.push_back(WhiteGlyph("gear", GearShape()));
  out.push_back(ShareIcon());
  out.push_back(BackIcon());
  out.push_back(WhiteGlyph("sound", SpeakerShape()));
  out.push_back(WhiteGlyph("music", MusicShape()));
  out.push_back(WhiteGlyph("video", VideoShape()));
  out.push_back(RestartIcon());
  out.push_back(Sparkle());
  out.push_back(Token("close", palette::kRed,
                      Polyline({{29, 29}, {51, 51}}, 8).Union(Polyline({{51, 29}, {29, 51}}, 8))));
  out.push_back(Token("check", palette::kGreen, Polyline({{26, 41}, {35.5f, 50.5f}, {54, 31}}, 8)));
  // The chapter being played: a play mark on the same token.
  out.push_back(Token("play_mark", Color::FromHex(0x1C66CC),
                      Polygon({{33, 25}, {56, 40}, {33, 55}}).Offset(1.0f)));
  out.push_back(PageDot(false));
  out.push_back(PageDot(true));
}

}  // namespace hexfit::art
