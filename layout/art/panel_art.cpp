// Stretchable frames: panels, cards, buttons, bars and the title ribbon. Each keeps its corners
// and soft shadow inside the nine-slice insets, so any size the layout asks for looks the same.
#include <string>

#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"
#include "layout/art/palette.h"

namespace hexfit::art {
namespace {

const Color kShadow{0.0f, 0.02f, 0.08f, 0.5f};

ArtImage Sliced(ArtImage image, int left, int top, int right, int bottom) {
  image.sliceLeft = left;
  image.sliceTop = top;
  image.sliceRight = right;
  image.sliceBottom = bottom;
  return image;
}

// A pop-up's body and rim; the rim's colours run from its top to its bottom.
struct PanelColours {
  const char* name;
  Color body;
  unsigned rimTop, rimBottom;
};

ArtImage Panel(const PanelColours& c) {
  Canvas canvas(128, 128);
  Bounds box{6, 4, 122, 118};
  Shape body = RoundedRect(box, 26);
  canvas.Shadow(body, {0, 4}, 4, kShadow);
  canvas.Fill(body, Paint::Linear({0, box.top}, Lighten(c.body, 0.08f), {0, box.bottom},
                                  Lighten(c.body, -0.12f)));
  canvas.Fill(body.Offset(-1.5f).Outline(3.0f),
              Paint::Linear({0, box.top}, Color::FromHex(c.rimTop), {0, box.bottom},
                            Color::FromHex(c.rimBottom)));
  canvas.Fill(body.Offset(-5.0f).Outline(1.5f), Color{1, 1, 1, 0.07f});
  return Sliced(canvas.ToImage(c.name), 40, 40, 40, 40);
}

ArtImage PanelDark(const char* name, Color fill, unsigned rimTop, unsigned rimBottom) {
  Canvas canvas(128, 128);
  Bounds box{6, 4, 122, 118};
  Shape body = RoundedRect(box, 22);
  canvas.Shadow(body, {0, 2}, 2.5f, Color{0, 0.02f, 0.08f, 0.3f});
  canvas.Fill(body, fill.WithAlpha(0.94f));
  // A darker lip at the top makes the panel read as sunk into what is around it.
  canvas.Fill(
      body.Intersect(RoundedRect({box.left, box.top, box.right, box.top + 14}, 0)),
      Paint::Linear({0, box.top}, Color{0, 0, 0, 0.28f}, {0, box.top + 14}, Color{0, 0, 0, 0}));
  canvas.Fill(body.Offset(-1.0f).Outline(2.0f),
              Paint::Linear({0, box.top}, Color::FromHex(rimTop), {0, box.bottom},
                            Color::FromHex(rimBottom)));
  return Sliced(canvas.ToImage(name), 40, 40, 40, 40);
}

struct CardColours {
  const char* name;
  unsigned top, bottom, rimTop, rimBottom;
};

ArtImage Card(const CardColours& c) {
  Canvas canvas(128, 160);
  Bounds box{6, 4, 122, 150};
  Shape body = RoundedRect(box, 22);
  canvas.Shadow(body, {0, 5}, 4, kShadow);
  canvas.Fill(body, Paint::Linear({0, box.top}, Color::FromHex(c.top), {0, box.bottom},
                                  Color::FromHex(c.bottom)));
  canvas.Fill(body.Offset(-1.25f).Outline(2.5f),
              Paint::Linear({0, box.top}, Color::FromHex(c.rimTop), {0, box.top + 40},
                            Color::FromHex(c.rimBottom)));
  return Sliced(canvas.ToImage(c.name), 40, 40, 40, 40);
}

// The play screen's tray: a well sunk into the page, a little lighter than the page's navy so
// that the dark outlines of the pieces' empty slots show on it.
ArtImage Tray() {
  Canvas canvas(128, 128);
  Bounds box{6, 4, 122, 120};
  Shape body = RoundedRect(box, 24);
  canvas.Fill(body.Offset(1.5f), Color{0.55f, 0.65f, 1.0f, 0.10f});
  canvas.Fill(body, palette::kTray);
  canvas.Fill(
      body.Intersect(RoundedRect({box.left, box.top, box.right, box.top + 18}, 0)),
      Paint::Linear({0, box.top}, Color{0, 0, 0.02f, 0.45f}, {0, box.top + 18}, Color{0, 0, 0, 0}));
  canvas.Fill(body.Offset(-1.0f).Outline(2.0f),
              Paint::Linear({0, box.top}, Color::FromHex(0x0B1130), {0, box.bottom},
                            Color::FromHex(0x3A4C8E)));
  return Sliced(canvas.ToImage("tray"), 40, 40, 40, 40);
}

struct ButtonColours {
  const char* name;
  unsigned top, face, base;
};

ArtImage Button(const ButtonColours& c) {
  Canvas canvas(128, 96);
  Color top = Color::FromHex(c.top);
  Color face = Color::FromHex(c.face);
  Color base = Color::FromHex(c.base);
  Shape foot = RoundedRect({4, 10, 124, 90}, 24);
  Shape front = RoundedRect({4, 4, 124, 82}, 24);
  canvas.Shadow(foot, {0, 3}, 3, Color{0, 0.02f, 0.08f, 0.45f});
  canvas.Fill(foot, Lighten(base, -0.1f));
  canvas.Fill(foot.Offset(-0.5f).Outline(1.0f), Lighten(base, -0.35f).WithAlpha(0.6f));
  // The light stays in a band along the top, above where even a small button's label sits:
  // white labels keep their contrast on the deeper face colour.
  canvas.Fill(front, Paint::Linear({0, 4}, top, {0, 18}, face));
  // Gloss along the top edge, gone before the label.
  canvas.Fill(RoundedRect({16, 6, 112, 15}, 4.5f),
              Paint::Linear({0, 6}, Color{1, 1, 1, 0.36f}, {0, 15}, Color{1, 1, 1, 0.0f}));
  canvas.Fill(front.Offset(-0.75f).Outline(1.5f),
              Paint::Linear({0, 4}, Color{1, 1, 1, 0.45f}, {0, 30}, Color{1, 1, 1, 0.0f}));
  // The middle rows are those where face and base both run straight (the foot's upper corners
  // are hidden behind the face), so a button can be drawn as low as 66 pixels.
  return Sliced(canvas.ToImage(c.name), 40, 28, 40, 38);
}

ArtImage ProgressBack() {
  Canvas canvas(64, 32);
  // Long sides half a pixel off the grid: a thin bar reads smoother with soft edges.
  Shape pill = RoundedRect({2, 2.5f, 62, 29.5f}, 13.5f);
  canvas.Fill(pill,
              Paint::Linear({0, 3}, Color::FromHex(0x060B20), {0, 29}, Color::FromHex(0x131E48)));
  canvas.Fill(pill.Offset(-0.75f).Outline(1.5f),
              Paint::Linear({0, 3}, Color{0.2f, 0.28f, 0.55f, 0.0f}, {0, 29},
                            Color{0.32f, 0.42f, 0.75f, 0.9f}));
  return Sliced(canvas.ToImage("progress_bar_bg"), 16, 15, 16, 15);
}

ArtImage ProgressFill() {
  Canvas canvas(64, 32);
  Shape pill = RoundedRect({4, 4.5f, 60, 27.5f}, 11.5f);
  canvas.Fill(pill,
              Paint::Linear({0, 5}, Color::FromHex(0xFFE27A), {0, 27}, Color::FromHex(0xF5A516)));
  canvas.Fill(RoundedRect({9, 7, 55, 14}, 3.5f),
              Paint::Linear({0, 7}, Color{1, 1, 1, 0.55f}, {0, 14}, Color{1, 1, 1, 0.1f}));
  canvas.Fill(pill.Offset(-0.5f).Outline(1.0f), Color::FromHex(0xC97E00, 0.8f));
  return Sliced(canvas.ToImage("progress_bar_fill"), 16, 15, 16, 15);
}

// A title ribbon in one of the dialogs' colours: deep enough for white lettering on its band.
struct RibbonColours {
  const char* name;
  unsigned band, tail, fold;
};

ArtImage Ribbon(const RibbonColours& c) {
  Canvas canvas(384, 104);
  const Color band = Color::FromHex(c.band);
  const Color tail = Color::FromHex(c.tail);
  const Color fold = Color::FromHex(c.fold);
  Shape leftTail = Polygon({{6, 30}, {66, 30}, {66, 94}, {6, 94}, {26, 62}});
  Shape rightTail = Polygon({{378, 30}, {318, 30}, {318, 94}, {378, 94}, {358, 62}});
  Shape front = RoundedRect({46, 10, 338, 76}, 5);
  Shape all = leftTail.Union(rightTail).Union(front);
  canvas.Shadow(all, {0, 4}, 3.5f, kShadow);
  for (const Shape& t : {leftTail, rightTail}) {
    canvas.Fill(t, Paint::Linear({0, 30}, Lighten(tail, 0.08f), {0, 94}, Lighten(tail, -0.15f)));
  }
  canvas.Fill(Polygon({{46, 74}, {66, 74}, {66, 94}}), fold);
  canvas.Fill(Polygon({{338, 74}, {318, 74}, {318, 94}}), fold);
  canvas.Fill(front, Paint::Linear({0, 10}, Lighten(band, 0.14f), {0, 76}, Lighten(band, -0.12f)));
  canvas.Fill(RoundedRect({50, 14, 334, 17}, 1.5f), Color{1, 1, 1, 0.28f});
  canvas.Fill(RoundedRect({46, 71, 338, 76}, 2), Lighten(band, -0.3f).WithAlpha(0.7f));
  return Sliced(canvas.ToImage(c.name), 96, 0, 96, 0);
}

}  // namespace

void AddPanelImages(std::vector<ArtImage>& out) {
  out.push_back(Panel({"panel", palette::kPanel, 0x5A76CC, 0x2E448A}));
  // Brain Mode's pop-ups, plates and cards: the same shapes in violet.
  out.push_back(Panel({"panel_violet", Color::FromHex(0x3A2A7E), 0x8A6CE0, 0x46308E}));
  out.push_back(PanelDark("panel_dark", palette::kPanelDark, 0x1E2B5E, 0x32478C));
  out.push_back(PanelDark("panel_purple", Color::FromHex(0x1C1242), 0x2A1C5E, 0x4A3490));
  out.push_back(Card({"card", 0x30489A, 0x1F3068, 0x6A86DA, 0x344C98}));
  out.push_back(Card({"card_purple", 0x4A3296, 0x2C1C66, 0x9278E4, 0x523A9E}));
  out.push_back(Tray());
  // Faces deep enough for a white label to meet 4.5:1.
  const ButtonColours buttons[] = {
      {"button_green", 0x52C574, 0x1C8040, 0x0F5527},
      {"button_blue", 0x5C9EF8, 0x1C66CC, 0x10448E},
      {"button_orange", 0xF5964A, 0xC8480E, 0x8A2E06},
      {"button_grey", 0x9AA3B6, 0x555D70, 0x363C4C},
  };
  for (const ButtonColours& b : buttons) out.push_back(Button(b));
  out.push_back(ProgressBack());
  out.push_back(ProgressFill());
  // A dialog's ribbon says what kind of news it brings: red for what went wrong, blue for
  // plain information, amber for a reward, violet for Brain Mode.
  const RibbonColours ribbons[] = {
      {"ribbon", 0xAC1C3E, 0x8A1432, 0x520B1E},
      {"ribbon_blue", 0x1E5CC0, 0x17489A, 0x0C2758},
      {"ribbon_gold", 0x985000, 0x7E4000, 0x4A2400},
      {"ribbon_purple", 0x7442D6, 0x5129A8, 0x2C145E},
  };
  for (const RibbonColours& r : ribbons) out.push_back(Ribbon(r));
}

}  // namespace hexfit::art
