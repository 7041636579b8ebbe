// The corner tags of a promotion: a round seal with a word, "HOT", "NEW" or "FREE".
#include <string>

#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"
#include "layout/art/palette.h"
#include "layout/art/stroke_font.h"

namespace hexfit::art {
namespace {

constexpr int kTag = 128;

ArtImage Tag(const std::string& name, const std::string& word, unsigned light, unsigned deep) {
  Canvas canvas(kTag, kTag);
  const Vec2 c{64, 62};
  Shape seal = Star(c, 58, 51, 20, 3.0f);
  canvas.Shadow(seal, {0, 3}, 3.0f, Color{0.0f, 0.02f, 0.08f, 0.45f});
  canvas.Fill(seal, Paint::Linear({0, 6}, Color::FromHex(light), {0, 120}, Color::FromHex(deep)));
  canvas.Fill(Circle(c, 43).Outline(2.5f), Color{1, 1, 1, 0.55f});
  // A sheen across the upper half, as the icons have.
  canvas.Fill(Ellipse({c.x - 6, c.y - 26}, {30, 11}), Color{1, 1, 1, 0.18f});
  const float height = word.size() > 3 ? 24.0f : 30.0f;
  Shape text = StrokeTextCentred(word, {c.x, c.y + 1}, height, 6.5f);
  canvas.Shadow(text, {0, 2}, 1.5f, Lighten(Color::FromHex(deep), -0.45f).WithAlpha(0.8f));
  canvas.Fill(text, Color::White());
  return canvas.ToImage(name);
}

}  // namespace

void AddAdTagImages(std::vector<ArtImage>& out) {
  out.push_back(Tag("ad_tip_hot", "HOT", 0xFF8A3D, 0xD92B2B));
  out.push_back(Tag("ad_tip_new", "NEW", 0x7EE06A, 0x219A48));
  out.push_back(Tag("ad_tip_free", "FREE", 0x66C6FF, 0x2563D9));
}

}  // namespace hexfit::art
