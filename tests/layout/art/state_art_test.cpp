// The pictures of states and of the chapter cards: white labels that read on the quiet and the
// Brain Mode buttons and on every ribbon, and chapter boards that grow with their count and fit
// whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "layout/art/chapter_art.h"
#include "layout/art/image_groups.h"

namespace hexfit {
namespace {

const ArtImage* Find(const std::vector<ArtImage>& images, const std::string& name) {
  for (const ArtImage& i : images) {
    if (i.name == name) return &i;
  }
  ADD_FAILURE() << "no image " << name;
  return nullptr;
}

const uint8_t* Pixel(const ArtImage& img, int x, int y) {
  return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
}

double Linear(uint8_t v) {
  double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG 2 contrast of white on an opaque pixel.
double WhiteContrast(const uint8_t* p) {
  double l = 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]);
  return 1.05 / (l + 0.05);
}

// The lowest contrast of white over the opaque pixels of a box of the image.
double LeastWhiteContrast(const ArtImage& img, int left, int top, int right, int bottom) {
  double least = 100;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const uint8_t* p = Pixel(img, x, y);
      if (p[3] == 255) least = std::min(least, WhiteContrast(p));
    }
  }
  return least;
}

TEST(StateArtTest, WhiteLabelsReadOnTheQuietAndBrainModeFaces) {
  std::vector<ArtImage> images;
  art::AddStateImages(images);
  // Where a label sits on a button drawn about as tall as the picture: the face between its
  // gloss and its base, across the stretched middle and into the corners.
  for (const char* name : {"button_slate", "button_purple"}) {
    SCOPED_TRACE(name);
    const ArtImage* b = Find(images, name);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(LeastWhiteContrast(*b, 20, 20, 108, 72), 4.5);
  }
}

TEST(StateArtTest, WhiteTitlesReadOnEveryRibbon) {
  std::vector<ArtImage> images;
  art::AddPanelImages(images);
  // The title band, between the tails: a fault's, information's, a reward's, Brain Mode's.
  for (const char* name : {"ribbon", "ribbon_blue", "ribbon_gold", "ribbon_purple"}) {
    SCOPED_TRACE(name);
    const ArtImage* ribbon = Find(images, name);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_GE(LeastWhiteContrast(*ribbon, 70, 20, 314, 70), 4.5);
  }
}

TEST(StateArtTest, ChapterBoardsGrowWithTheirCountAndFitWhole) {
  std::vector<ArtImage> images;
  art::AddChapterImages(images);
  double lastCover = 0;
  for (int n = art::kChapterPiecesMin; n <= art::kChapterPiecesMax; ++n) {
    SCOPED_TRACE(n);
    const ArtImage* img = Find(images, "chapter_pieces_" + std::to_string(n));
    ASSERT_NE(img, nullptr);
    // Cells that overlapped another, or fell off the picture, would not add to its cover.
    double cover = 0;
    for (int y = 0; y < img->height; ++y) {
      for (int x = 0; x < img->width; ++x) cover += Pixel(*img, x, y)[3] / 255.0;
    }
    EXPECT_GT(cover, lastCover + 250) << "each piece adds a cell's worth";
    lastCover = cover;
    // Nothing is cut at the edges: the outermost pixels hold at most a faint shadow.
    for (int x = 0; x < img->width; ++x) {
      EXPECT_LT(Pixel(*img, x, 0)[3], 128) << x;
      EXPECT_LT(Pixel(*img, x, img->height - 1)[3], 128) << x;
    }
    for (int y = 0; y < img->height; ++y) {
      EXPECT_LT(Pixel(*img, 0, y)[3], 128) << y;
      EXPECT_LT(Pixel(*img, img->width - 1, y)[3], 128) << y;
    }
  }
}

}  // namespace
}  // namespace hexfit
