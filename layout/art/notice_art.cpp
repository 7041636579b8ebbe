// What a notice is about, at a glance: a blue "i" for plain information, a red "!" for what
// went wrong, a video that plays or a crossed-out one; and the soft shadow a piece casts while
// it is lifted.
//
//   info, alert, video_on, video_off   80 × 80  round tokens, as "check" and "close"
//   cross, calendar                    80 × 80  white glyphs for coloured buttons
//   lift_shadow                        64 × 64  a soft dark disc, to be stretched under a piece
//   toast                              128 × 96 a small pill of news, dark with a gold rim;
//                                               nine-slice 48 left/right
#include <string>

#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"
#include "layout/art/palette.h"

namespace hexfit::art {
namespace {

Shape InfoMark() {
  return Circle({40, 24}, 5.5f).Union(RoundedRect({35, 34, 45, 58}, 3));
}

Shape AlertMark() {
  return RoundedRect({35, 19, 45, 46}, 4).Union(Circle({40, 56}, 5.5f));
}

// The video glyph of the home's button, small enough for a token.
Shape VideoMark() {
  Shape screen = RoundedRect({20, 27, 60, 53}, 6).Outline(5);
  return screen.Union(Polygon({{35, 33}, {47, 40}, {35, 47}}).Offset(1.0f));
}

ArtImage LiftShadow() {
  Canvas canvas(64, 64);
  canvas.Shadow(Circle({32, 32}, 16), {0, 0}, 10.0f, Color{0, 0.01f, 0.06f, 0.85f});
  return canvas.ToImage("lift_shadow");
}

ArtImage Toast() {
  Canvas canvas(128, 96);
  Shape pill = RoundedRect({6, 8, 122, 84}, 38);
  canvas.Shadow(pill, {0, 4}, 4.0f, Color{0, 0.02f, 0.08f, 0.55f});
  canvas.Fill(pill,
              Paint::Linear({0, 8}, Color::FromHex(0x1E2A5C), {0, 84}, Color::FromHex(0x0E1638)));
  canvas.Fill(pill.Offset(-1.25f).Outline(2.5f),
              Paint::Linear({0, 8}, Color::FromHex(0xFFE08A), {0, 84}, Color::FromHex(0xD88A10)));
  ArtImage image = canvas.ToImage("toast");
  image.sliceLeft = image.sliceRight = 48;
  return image;
}

// A white calendar with today's box filled: the daily puzzles.
ArtImage Calendar() {
  Canvas canvas(80, 80);
  Shape page = RoundedRect({12, 18, 68, 70}, 8).Minus(RoundedRect({18, 34, 62, 64}, 3));
  Shape rings = RoundedRect({24, 10, 31, 26}, 3.5f).Union(RoundedRect({49, 10, 56, 26}, 3.5f));
  Shape days = RoundedRect({23, 39, 33, 47}, 2)
                   .Union(RoundedRect({35, 39, 45, 47}, 2))
                   .Union(RoundedRect({47, 39, 57, 47}, 2))
                   .Union(RoundedRect({23, 51, 33, 59}, 2))
                   .Union(RoundedRect({35, 51, 45, 59}, 2));
  Shape mark = page.Union(rings).Union(days);
  canvas.Shadow(mark, {0, 2.5f}, 2.0f, Color{0.0f, 0.02f, 0.08f, 0.45f});
  canvas.Fill(mark, Color{1, 1, 1, 1});
  canvas.Fill(RoundedRect({47, 51, 57, 59}, 2), Color::FromHex(0xFFD23F));
  return canvas.ToImage("calendar");
}

// A white cross for a grey button: empty the field.
ArtImage Cross() {
  Canvas canvas(80, 80);
  Shape cross = Polyline({{24, 24}, {56, 56}}, 9).Union(Polyline({{56, 24}, {24, 56}}, 9));
  canvas.Shadow(cross, {0, 2.5f}, 2.0f, Color{0.0f, 0.02f, 0.08f, 0.45f});
  canvas.Fill(cross, Color{1, 1, 1, 1});
  return canvas.ToImage("cross");
}

}  // namespace

void AddNoticeImages(std::vector<ArtImage>& out) {
  const Color blue = Color::FromHex(0x1C66CC);
  out.push_back(Token("info", blue, InfoMark()));
  out.push_back(Token("alert", palette::kRed, AlertMark()));
  out.push_back(Token("video_on", Color::FromHex(0x1C8040), VideoMark()));
  out.push_back(
      Token("video_off", palette::kRed, VideoMark().Union(Polyline({{22, 58}, {58, 22}}, 5))));
  out.push_back(LiftShadow());
  out.push_back(Toast());
  out.push_back(Cross());
  out.push_back(Calendar());
}

}  // namespace hexfit::art
