// The type on every screen and pop-up, as the walk of the tour shows them: nothing a player
// reads is drawn under 22 pixels of the 720 × 1280 page, a label that must stay on one line
// fits its place at the size it is drawn, and a text that wraps breaks between words and
// stays within its place's height.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/font_library.h"
#include "platform/engine/graphic.h"
#include "platform/engine/render_geometry.h"
#include "platform/engine/text_layout.h"
#include "tests/layout/screen_walk.h"

namespace hexfit {
namespace {

constexpr int kLeastReadSize = 22;

std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const GameObject* p = o.parent(); p && p->parent(); p = p->parent()) {
    path = p->name() + "/" + path;
  }
  return path;
}

// Page units to the text's own: how large one unit of its rect is drawn.
float PageScale(const Text& text) {
  Affine m = text.gameObject().WorldMatrix();
  Vec2 o = m.Apply({0, 0}), up = m.Apply({0, 1});
  return std::hypot(up.x - o.x, up.y - o.y) * 100;  // a world unit is 100 page units
}

int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

// Texts a player does not read as text: the level line in the editor's field, one long word
// of numbers that the field breaks at its commas.
bool Exempt(const Text& text) {
  for (const GameObject* o = &text.gameObject(); o; o = o->parent()) {
    if (o->name() == "uiTextInput") return true;
  }
  return false;
}

class TextSizeTest : public testing::GameWorld {
 protected:
  void Look(const std::string& stop) {
    for (Text* text : canvas->GetComponentsInChildren<Text>(false)) {
      if (!text->gameObject().activeInHierarchy() || Exempt(*text)) continue;
      std::string plain = text->PlainText();
      if (plain.find_first_not_of(" \n\t") == std::string::npos) continue;
      if (GroupAlpha(text->gameObject()) * text->color.a < 0.05f) continue;
      Check(stop, *text, plain);
    }
  }

  void Check(const std::string& stop, const Text& text, const std::string& plain) {
    const float scale = PageScale(text);
    auto [mn, mx] = GraphicLocalRect(text);
    const float width = (mx.x - mn.x) * scale, height = (mx.y - mn.y) * scale;
    int size = static_cast<int>(std::lround(text.fontSize * scale));
    TTF_Font* font = fonts.Get(size, text.bold, text.face);
    ASSERT_NE(font, nullptr);
    const std::string where = stop + ": " + PathOf(text.gameObject()) + " \"" + plain + "\"";
    int widest = 0;
    for (const std::string& line : Split(plain, '\n')) widest = std::max(widest, Width(font, line));
    if (text.bestFit && widest > width) {
      // As the renderer shrinks it: to the width, but not below its least size. Neighbours
      // of one role would then differ in size, so a shrunk label is a fault of its own.
      size = std::max(static_cast<int>(std::lround(text.minSize * scale)),
                      static_cast<int>(size * width / static_cast<float>(widest)));
      font = fonts.Get(size, text.bold, text.face);
      ADD_FAILURE() << where << " is shrunk to " << size << " px to fit its place (" << width
                    << ")";
    }
    least[where] = size;
    EXPECT_GE(size, kLeastReadSize) << where << " is drawn at " << size << " px";
    const float slack = 2;
    if (!text.wrap || text.bestFit) {
      for (const std::string& line : Split(plain, '\n')) {
        EXPECT_LE(Width(font, line), width + slack)
            << where << ": \"" << line << "\" is wider than its place (" << width << ")";
      }
      return;
    }
    for (const std::string& line : Split(plain, '\n')) {
      for (const std::string& word : Split(line, ' ')) {
        EXPECT_LE(Width(font, word), width + slack)
            << where << ": the word \"" << word << "\" would be broken inside";
      }
    }
    auto lines = LayoutText(font, text.Runs(), static_cast<int>(width));
    const float tall = static_cast<float>(lines.size()) * TTF_FontHeight(font) * text.lineSpacing;
    EXPECT_LE(tall, height * 1.15f + 6)
        << where << ": " << lines.size() << " lines are taller than its place (" << height << ")";
  }

  FontLibrary fonts;
  std::map<std::string, int> least;
};

TEST_F(TextSizeTest, NothingIsReadUnder22PixelsAndEveryLabelFitsItsPlace) {
  if (!fonts.available()) GTEST_SKIP() << "no TrueType face on this system";
  testing::ScreenWalk(*this, [this](const std::string& stop) { Look(stop); }).Run();
  ASSERT_GT(least.size(), 200u) << "the walk found the texts of every screen";
  int smallest = 1000;
  for (const auto& [where, size] : least) smallest = std::min(smallest, size);
  RecordProperty("least_size", smallest);
}

}  // namespace
}  // namespace hexfit
