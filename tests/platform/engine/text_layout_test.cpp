#include "platform/engine/text_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/font_library.h"

namespace hexfit {
namespace {

std::string Joined(const TextLine& line) {
  std::string s;
  for (const TextPiece& p : line.pieces) s += p.text;
  return s;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = fonts_.Get(20, false);
    if (!font_) GTEST_SKIP() << "no TrueType face on this system";
  }
  std::vector<TextLine> Lay(const std::string& text, int width) {
    return LayoutText(font_, {{text, Color::White()}}, width);
  }
  int Width(const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, text.c_str(), &w, &h);
    return w;
  }
  FontLibrary fonts_;
  TTF_Font* font_ = nullptr;
};

TEST_F(TextLayoutTest, WordsWrapAtSpacesAndAWordTooLongForALineBreaksInside) {
  // Ordinary words move to the next line whole.
  std::vector<TextLine> words = Lay("one two three", Width("one two") + 2);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(Joined(words[0]), "one two");
  EXPECT_EQ(Joined(words[1]), "three");

  // A level line is one long word: it breaks after the last separator that fits, and no line
  // is wider than the wrap width. Nothing is lost or repeated.
  const std::string line = "-1;-1;3;3;-1;-1,2;2;0;-1;-1;-1,-1;-1;-1;-1;-1;-1";
  const int width = Width("-1;-1;3;3;-1;-1,2;") + 1;
  std::vector<TextLine> broken = Lay(line, width);
  ASSERT_GE(broken.size(), 3u);
  std::string all;
  for (const TextLine& l : broken) {
    EXPECT_LE(l.width, width) << Joined(l);
    const std::string t = Joined(l);
    EXPECT_TRUE(t.back() == ';' || t.back() == ',' || &l == &broken.back()) << t;
    all += t;
  }
  EXPECT_EQ(all, line);
  EXPECT_EQ(Joined(broken[0]), "-1;-1;3;3;-1;-1,2;");

  // Without a separator it breaks between characters, whole UTF-8 ones.
  std::vector<TextLine> plain = Lay("ééééééééééééééééééééé", Width("éééé") + 1);
  ASSERT_GT(plain.size(), 1u);
  EXPECT_EQ(Joined(plain[0]), "éééé");
  // No wrap width: one line, as before.
  EXPECT_EQ(Lay(line, 0).size(), 1u);
}

// A text given a number of lines keeps to them: what does not fit is left out and the last
// line ends in an ellipsis, inside the width; a text that fits is left whole.
TEST_F(TextLayoutTest, ATextLongerThanItsLinesEndsInAnEllipsis) {
  const std::string blurb =
      "Drop the falling blocks, fill each row from edge to edge and watch it clear; chain your "
      "clears for bonus points and climb the weekly leaderboard.";
  const int width = 300;
  struct Case {
    std::string text;
    int wrap;
    int maxLines;
    size_t lines;
    bool cut;
  };
  const Case cases[] = {
      {blurb, width, 2, 2, true},
      {blurb, width, 1, 1, true},
      {blurb, width, 0, Lay(blurb, width).size(), false},
      {"Short enough", width, 2, 1, false},
      {"one two three four", Width("one two") + 2, 2, 2, true},
      // A line that does not wrap is cut at the width it is given.
      {blurb, 0, 1, 1, true},
      {"Fits", 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20) + " / " + std::to_string(c.maxLines));
    std::vector<TextLine> lines =
        LayoutText(font_, {{c.text, Color::White()}}, c.wrap, c.maxLines, width);
    ASSERT_EQ(lines.size(), c.lines);
    const std::string last = Joined(lines.back());
    const std::string ellipsis = "\xE2\x80\xA6";
    EXPECT_EQ(last.size() >= 3 && last.compare(last.size() - 3, 3, ellipsis) == 0, c.cut) << last;
    for (const TextLine& l : lines) EXPECT_LE(l.width, width) << Joined(l);
    if (c.cut) {
      EXPECT_NE(last[last.size() - 4], ' ') << "no blank before the ellipsis";
    }
  }
}

// A character the face lacks is drawn in a face of the system that has it; with none, it is a
// visible replacement mark, never an empty box.
TEST_F(TextLayoutTest, CharactersTheFaceLacksComeFromAFaceThatHasThem) {
  const uint32_t zhong = 0x4E2D;  // 中
  ASSERT_FALSE(TTF_GlyphIsProvided32(font_, zhong)) << "the game's face lacks it";
  const std::string text =
      "A\xE4\xB8\xAD"
      "B";
  auto pixels = [](SDL_Surface* s) {
    std::vector<uint32_t> out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      out.insert(out.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return out;
  };
  const std::vector<uint32_t> alone =
      pixels(RenderTextBlock(TextFaces(font_), {{text, Color::White()}}, 0, 1, 0));
  const std::vector<uint32_t> marked = pixels(RenderTextBlock(TextFaces(font_),
                                                              {{"A\xEF\xBF\xBD"
                                                                "B",
                                                                Color::White()}},
                                                              0, 1, 0));
  EXPECT_EQ(alone, marked) << "without another face: the replacement mark";

  TTF_Font* other = fonts_.Fallback(zhong, 20, false);
  if (!other) GTEST_SKIP() << "no face on this system has the character";
  EXPECT_TRUE(TTF_GlyphIsProvided32(other, zhong));
  const TextFaces face = fonts_.Faces(20, false);
  const std::vector<uint32_t> drawn =
      pixels(RenderTextBlock(face, {{text, Color::White()}}, 0, 1, 0));
  EXPECT_NE(drawn, marked);
  int zhongWidth = 0, h = 0;
  TTF_SizeUTF8(other, "\xE4\xB8\xAD", &zhongWidth, &h);
  EXPECT_EQ(MeasureText(face, text), Width("A") + zhongWidth + Width("B"));
}

}  // namespace
}  // namespace hexfit
