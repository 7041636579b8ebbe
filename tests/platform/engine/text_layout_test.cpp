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

}  // namespace
}  // namespace hexfit
