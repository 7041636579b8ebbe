// What tells the chapter cards apart: a picture for every chapter the game ships, and accents
// that differ card from card and keep a white title readable.
#include "layout/chapter_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "layout/art/chapter_art.h"
#include "model/progression/game_mode_catalogue.h"

namespace hexfit::ui {
namespace {

float Linear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// WCAG 2 contrast of white text on `c`.
float WhiteContrast(Color c) {
  float l = 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
  return 1.05f / (l + 0.05f);
}

float Distance(Color a, Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

TEST(ChapterStyleTest, MostPiecesOfADescription) {
  struct Case {
    const char* desc;
    int most;
    const char* picture;
  };
  const Case cases[] = {
      {"block 3 to 5 levels", 5, "chapter_pieces_5"},
      {"block 6 levels", 6, "chapter_pieces_6"},
      {"block 10 to 11 levels", 11, "chapter_pieces_11"},
      {"block 6 to 12 levels", 12, "chapter_pieces_12"},
      {"block 2 levels", 2, "chapter_pieces_3"},  // fewer than any picture: the smallest
      {"block 3 to 40 levels", 40, "chapter_pieces_12"},
      {"no count", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    EXPECT_EQ(ChapterMostPieces(c.desc), c.most);
    EXPECT_EQ(ChapterPicture(c.desc), c.picture);
  }
  // A run of digits too long for an int neither overflows nor passes for a small count.
  EXPECT_GE(ChapterMostPieces("block 99999999999999999999 levels"), 1000);
}

TEST(ChapterStyleTest, EveryShippedChapterHasAPictureOfItsOwnCount) {
  for (const GameModeEntry& mode : GameModeCatalogue()) {
    SCOPED_TRACE(mode.name);
    int most = ChapterMostPieces(mode.desc);
    EXPECT_GE(most, art::kChapterPiecesMin);
    EXPECT_LE(most, art::kChapterPiecesMax);
    EXPECT_EQ(ChapterPicture(mode.desc), "chapter_pieces_" + std::to_string(most));
  }
}

TEST(ChapterStyleTest, AccentsDifferCardFromCardAndCarryAWhiteTitle) {
  // The menus' pages: 12 chapters, then 13.
  const int pages[][2] = {{0, 12}, {1, 13}};
  for (const auto& page : pages) {
    SCOPED_TRACE("page " + std::to_string(page[0]));
    const int count = page[1];
    for (int i = 0; i < count; ++i) {
      Color c = ChapterAccent(i, count, page[0]);
      EXPECT_GE(WhiteContrast(c), 4.5f) << i;
      for (float v : {c.r, c.g, c.b}) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
      }
      // Neighbours on the page, across a row and down a column of three, differ plainly.
      for (int other : {i + 1, i + 3}) {
        if (other < count) {
          EXPECT_GT(Distance(c, ChapterAccent(other, count, page[0])), 0.1f) << i << " " << other;
        }
      }
    }
  }
  // The first cards of the two pages are not the same colour either.
  EXPECT_GT(Distance(ChapterAccent(0, 12, 0), ChapterAccent(0, 13, 1)), 0.05f);
}

}  // namespace
}  // namespace hexfit::ui
