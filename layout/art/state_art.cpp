// Pictures that tell a state or a variant apart: the quiet button of a choice that says no
// (dark slate, so its white label still reads), the Brain Mode colour on buttons,
// and the trophy of an achievement not yet won.
//
//   button_slate, button_purple   128 × 96  as the other buttons: nine-slice 40 left/right,
//                                           28 top, 38 bottom; face the upper 82 pixels
//   trophy_empty                  80 × 80   the trophy's outline, sunk into its row
#include <string>

#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"

namespace hexfit::art {
namespace {

struct ButtonLook {
  const char* name;
  unsigned top, face, base;
};

// The shape every button of the set has; the gloss is kept faint, so the face under the label
// stays as dark as its colours say.
ArtImage QuietButton(const ButtonLook& look) {
  Canvas canvas(128, 96);
  const Color top = Color::FromHex(look.top);
  const Color face = Color::FromHex(look.face);
  const Color base = Color::FromHex(look.base);
  Shape foot = RoundedRect({4, 10, 124, 90}, 24);
  Shape front = RoundedRect({4, 4, 124, 82}, 24);
  canvas.Shadow(foot, {0, 3}, 3, Color{0, 0.02f, 0.08f, 0.45f});
  canvas.Fill(foot, Lighten(base, -0.1f));
  canvas.Fill(foot.Offset(-0.5f).Outline(1.0f), Lighten(base, -0.35f).WithAlpha(0.6f));
  canvas.Fill(front, Paint::Linear({0, 4}, top, {0, 82}, face));
  canvas.Fill(RoundedRect({16, 9, 112, 24}, 7),
              Paint::Linear({0, 9}, Color{1, 1, 1, 0.22f}, {0, 24}, Color{1, 1, 1, 0.02f}));
  canvas.Fill(front.Offset(-0.75f).Outline(1.5f),
              Paint::Linear({0, 4}, Color{1, 1, 1, 0.4f}, {0, 60}, Color{1, 1, 1, 0.0f}));
  ArtImage image = canvas.ToImage(look.name);
  image.sliceLeft = 40;
  image.sliceTop = 28;
  image.sliceRight = 40;
  image.sliceBottom = 38;
  return image;
}

// The trophy's shape with nothing of its gold: a dark cup with a light rim, as an empty place
// waiting for it.
ArtImage EmptyTrophy() {
  Canvas canvas(80, 80);
  Shape bowl =
      Polygon({{19, 12}, {61, 12}, {59, 30}, {51, 41}, {40, 45}, {29, 41}, {21, 30}}).Offset(1.0f);
  Shape handles = Arc({20, 24}, 9, 90, 270, 4.5f).Union(Arc({60, 24}, 9, -90, 90, 4.5f));
  Shape stem = Polygon({{36, 44}, {44, 44}, {46.5f, 56}, {33.5f, 56}});
  Shape foot = RoundedRect({26, 55, 54, 61}, 2);
  Shape plinth = RoundedRect({21, 61, 59, 71}, 3);
  Shape cup = bowl.Union(handles).Union(stem).Union(foot).Union(plinth);
  canvas.Fill(cup,
              Paint::Linear({0, 10}, Color::FromHex(0x16224C), {0, 72}, Color::FromHex(0x1E2C5E)));
  canvas.Fill(cup.Offset(-1.1f).Outline(2.2f), Color::FromHex(0xA4B2DE));
  canvas.Fill(Star({40, 27}, 8.5f, 4, 5, 0.8f), Color::FromHex(0x7C8CC4));
  return canvas.ToImage("trophy_empty");
}

}  // namespace

void AddStateImages(std::vector<ArtImage>& out) {
  const ButtonLook buttons[] = {
      {"button_slate", 0x5F6983, 0x4A536B, 0x2E3548},
      {"button_purple", 0x7B4FDE, 0x6536C6, 0x43228C},
  };
  for (const ButtonLook& b : buttons) out.push_back(QuietButton(b));
  out.push_back(EmptyTrophy());
}

}  // namespace hexfit::art
