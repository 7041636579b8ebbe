#include "layout/art/ui_image_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "layout/art/palette.h"

namespace hexfit {
namespace {

// What the layout counts on: names and sizes from the header's table.
struct Expected {
  std::string name;
  int width, height;
  bool sliced;
};

std::vector<Expected> ExpectedImages() {
  std::vector<Expected> e;
  for (const auto& c : art::kPieceColours) {
    e.push_back({"g_block_" + std::string(c.name) + "_medium", 104, 91, false});
  }
  e.push_back({"g_block_border_medium", 104, 91, false});
  e.push_back({"g_block_white_medium", 104, 91, false});
  e.push_back({"g_block_lock_medium", 104, 91, false});
  e.push_back({"g_board_bg_below", 140, 130, false});
  e.push_back({"g_board_bg_center", 108, 95, false});
  e.push_back({"g_cell_rim", 104, 91, false});
  e.push_back({"g_cell_flash", 104, 91, false});
  for (const char* n : {"panel", "panel_dark", "tray", "panel_violet", "panel_purple"}) {
    e.push_back({n, 128, 128, true});
  }
  for (const char* n : {"card", "card_purple"}) e.push_back({n, 128, 160, true});
  for (const char* n : {"button_green", "button_blue", "button_orange", "button_grey"}) {
    e.push_back({n, 128, 96, true});
  }
  for (const char* n : {"progress_bar_bg", "progress_bar_fill"}) e.push_back({n, 64, 32, true});
  for (const char* n : {"ribbon", "ribbon_blue", "ribbon_gold", "ribbon_purple"}) {
    e.push_back({n, 384, 104, true});
  }
  e.push_back({"badge", 56, 48, true});
  for (const char* n : {"page_dot", "page_dot_on"}) e.push_back({n, 24, 24, false});
  for (const char* n : {"star",   "star_empty", "diamond",   "hint",    "lock",      "gift",
                        "trophy", "gear",       "share",     "back",    "close",     "check",
                        "sound",  "music",      "video",     "restart", "play_mark", "info",
                        "alert",  "video_on",   "video_off", "cross",   "calendar"}) {
    e.push_back({n, 80, 80, false});
  }
  e.push_back({"sparkle", 48, 48, false});
  e.push_back({"hex_logo", 256, 256, false});
  e.push_back({"white", 4, 4, false});
  e.push_back({"background", 360, 640, false});
  for (int n = 3; n <= 12; ++n)
    e.push_back({"chapter_pieces_" + std::to_string(n), 128, 88, false});
  e.push_back({"card_tab", 128, 44, true});
  e.push_back({"card_frame", 128, 160, true});
  e.push_back({"card_glow", 128, 160, true});
  e.push_back({"lift_shadow", 64, 64, false});
  e.push_back({"toast", 128, 96, true});
  for (const char* n : {"button_slate", "button_purple"}) e.push_back({n, 128, 96, true});
  e.push_back({"trophy_empty", 80, 80, false});
  for (const char* n : {"ad_tip_hot", "ad_tip_new", "ad_tip_free"}) e.push_back({n, 128, 128, false});
  return e;
}

class UiImageSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { images_ = new std::vector<ArtImage>(BuildUiImageSet()); }
  static void TearDownTestSuite() {
    delete images_;
    images_ = nullptr;
  }

  static const ArtImage& Get(const std::string& name) {
    for (const ArtImage& img : *images_) {
      if (img.name == name) return img;
    }
    static const ArtImage none;
    ADD_FAILURE() << "no image " << name;
    return none;
  }

  static const uint8_t* Pixel(const ArtImage& img, int x, int y) {
    return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  }

  static std::vector<ArtImage>* images_;
};

std::vector<ArtImage>* UiImageSetTest::images_ = nullptr;

TEST_F(UiImageSetTest, EveryNameOnceWithItsSize) {
  std::set<std::string> seen;
  for (const ArtImage& img : *images_) {
    EXPECT_TRUE(seen.insert(img.name).second) << "twice: " << img.name;
    ASSERT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height * 4) << img.name;
  }
  const auto expected = ExpectedImages();
  EXPECT_EQ(images_->size(), expected.size());
  for (const Expected& e : expected) {
    const ArtImage& img = Get(e.name);
    EXPECT_EQ(img.width, e.width) << e.name;
    EXPECT_EQ(img.height, e.height) << e.name;
    bool sliced = img.sliceLeft || img.sliceTop || img.sliceRight || img.sliceBottom;
    EXPECT_EQ(sliced, e.sliced) << e.name;
  }
  EXPECT_EQ(Get("g_block_red_medium").width, kCellImageWidth);
  EXPECT_EQ(Get("background").height, kBackgroundHeight);
}

TEST_F(UiImageSetTest, PieceCellsShowTheirColourAtTheCentre) {
  for (const auto& colour : art::kPieceColours) {
    const ArtImage& img = Get("g_block_" + std::string(colour.name) + "_medium");
    const uint8_t* p = Pixel(img, img.width / 2, img.height / 2);
    int r = (colour.rgb >> 16) & 0xFF, g = (colour.rgb >> 8) & 0xFF, b = colour.rgb & 0xFF;
    EXPECT_NEAR(p[0], r, 4) << colour.name;
    EXPECT_NEAR(p[1], g, 4) << colour.name;
    EXPECT_NEAR(p[2], b, 4) << colour.name;
    EXPECT_EQ(p[3], 255) << colour.name;
  }
}

TEST_F(UiImageSetTest, CellsAreBevelledLighterTopLeftDarkerBottomRight) {
  for (const auto& colour : art::kPieceColours) {
    const ArtImage& img = Get("g_block_" + std::string(colour.name) + "_medium");
    auto luma = [&](int x, int y) {
      const uint8_t* p = Pixel(img, x, y);
      return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
    };
    // A few pixels in from the upper left and lower right slanted edges.
    EXPECT_GT(luma(19, 25), luma(52, 45) + 8) << colour.name;
    EXPECT_LT(luma(85, 66), luma(52, 45) - 8) << colour.name;
  }
}

TEST_F(UiImageSetTest, ShapesHaveAntiAliasedEdges) {
  // Walking out from the centre of each shape, alpha falls from solid to clear through at least
  // one partial value: no stair-stepped edges. Hexagons have no edge along the pixel grid, so
  // that holds on every ray; a frame's straight sides may lie exactly on a pixel boundary,
  // where a hard edge is the right one, so there only its corners and curves are sure to be
  // crossed softly: a quarter of the rays at least.
  for (const Expected& e : ExpectedImages()) {
    if (e.name == "white" || e.name == "background") continue;
    const ArtImage& img = Get(e.name);
    int cx = img.width / 2, cy = img.height / 2;
    if (Pixel(img, cx, cy)[3] != 255) continue;  // gear hole, ribbon middle and such
    int rays = 0, smooth = 0;
    for (int k = 0; k < 16; ++k) {
      double a = 2 * 3.14159265358979 * k / 16 + 0.1;
      int lastSolid = -1, firstClear = -1, partials = 0;
      // Quarter-pixel steps, so a ray never jumps a pixel it crosses.
      for (int step = 0; step < 4 * (img.width + img.height); ++step) {
        int x = cx + static_cast<int>(std::floor(0.5 + std::cos(a) * step / 4.0));
        int y = cy + static_cast<int>(std::floor(0.5 + std::sin(a) * step / 4.0));
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) break;
        uint8_t alpha = Pixel(img, x, y)[3];
        if (alpha == 255) {
          lastSolid = step;
          partials = 0;
        } else if (alpha == 0) {
          firstClear = step;
          break;
        } else {
          ++partials;
        }
      }
      if (lastSolid < 0 || firstClear < 0) continue;
      ++rays;
      smooth += partials > 0;
    }
    EXPECT_GT(rays, 0) << e.name;
    bool hexagonal = e.name.rfind("g_", 0) == 0 || e.name == "hex_logo";
    if (hexagonal) {
      EXPECT_EQ(smooth, rays) << e.name;
    } else {
      EXPECT_GE(smooth * 4, rays) << e.name;
    }
  }
}

TEST_F(UiImageSetTest, NineSliceInsetsFitAndOnlyStretchEvenParts) {
  for (const ArtImage& img : *images_) {
    EXPECT_GE(img.sliceLeft, 0) << img.name;
    EXPECT_GE(img.sliceTop, 0) << img.name;
    EXPECT_GE(img.sliceRight, 0) << img.name;
    EXPECT_GE(img.sliceBottom, 0) << img.name;
    EXPECT_LT(img.sliceLeft + img.sliceRight, img.width) << img.name;
    EXPECT_LE(img.sliceTop + img.sliceBottom, img.height) << img.name;
    if (!(img.sliceLeft || img.sliceRight || img.sliceTop || img.sliceBottom)) continue;
    // Stretched columns must not hold a corner: along each row of the middle columns the
    // picture stays the same, and the outline stays the same down the middle rows. A soft
    // shadow may still fade a little there, which stretching cannot make visible.
    int x0 = img.sliceLeft, x1 = img.width - img.sliceRight;
    for (int y = 0; y < img.height; ++y) {
      for (int x = x0 + 1; x < x1; ++x) {
        for (int ch = 0; ch < 4; ++ch) {
          ASSERT_NEAR(Pixel(img, x, y)[ch], Pixel(img, x0, y)[ch], 2)
              << img.name << " row " << y << " column " << x;
        }
      }
    }
    if (img.sliceTop == 0 && img.sliceBottom == 0) continue;
    int y0 = img.sliceTop, y1 = img.height - img.sliceBottom;
    for (int x = 0; x < img.width; ++x) {
      int solid = Pixel(img, x, y0)[3] >= 64;
      for (int y = y0 + 1; y < y1; ++y) {
        ASSERT_NEAR(Pixel(img, x, y)[3], Pixel(img, x, y0)[3], solid ? 2 : 24)
            << img.name << " column " << x << " row " << y;
      }
    }
  }
}

TEST_F(UiImageSetTest, OutlineTintsToBothLooksTheGameUses) {
  // Tinted nearly black it is the edge of an empty place, with the plate's dark socket showing
  // through its clear middle; tinted white, the outline of a lifted piece. So: a light opaque
  // ring, clear inside, whose outer edge lies beyond a piece cell's so the outline shows round
  // it, and whose inner edge lies within it so a cell hides the empty place completely.
  const ArtImage& border = Get("g_block_border_medium");
  const ArtImage& cell = Get("g_block_green_medium");
  EXPECT_EQ(Pixel(border, 52, 45)[3], 0);
  auto lastOpaqueFromCentre = [&](const ArtImage& img) {
    int last = 0;
    for (int x = 52; x < img.width; ++x) {
      if (Pixel(img, x, 45)[3] >= 128) last = x;
    }
    return last;
  };
  auto firstOpaqueFromCentre = [&](const ArtImage& img) {
    for (int x = 52; x < img.width; ++x) {
      if (Pixel(img, x, 45)[3] >= 128) return x;
    }
    return img.width;
  };
  int ringOuter = lastOpaqueFromCentre(border);
  int ringInner = firstOpaqueFromCentre(border);
  EXPECT_GT(ringOuter, lastOpaqueFromCentre(cell));
  EXPECT_LT(ringInner, lastOpaqueFromCentre(cell));
  EXPECT_GE(ringOuter - ringInner, 2) << "a ring thick enough to see";
  const uint8_t* rim = Pixel(border, (ringInner + ringOuter) / 2, 45);
  EXPECT_GE(std::min({rim[0], rim[1], rim[2]}), 190);
  EXPECT_EQ(rim[3], 255);
}

TEST_F(UiImageSetTest, BoardPiecesAndLockLookAsMeant) {
  // The plate's socket: a dark navy floor, darker under its upper wall than on its lower one.
  const ArtImage& plate = Get("g_board_bg_center");
  const uint8_t* floor = Pixel(plate, 54, 47);
  EXPECT_EQ(floor[3], 255);
  EXPECT_LT(floor[0], floor[2]) << "navy";
  EXPECT_LT(floor[0] + floor[1] + floor[2], 90) << "dark";
  auto sum = [&](int x, int y) {
    const uint8_t* p = Pixel(plate, x, y);
    return p[0] + p[1] + p[2];
  };
  EXPECT_LT(sum(54, 12), sum(54, 82)) << "lit from above, the socket's lower wall is lighter";
  // Between the sockets the plate itself shows, lighter than the floor.
  EXPECT_GT(sum(54, 1), sum(54, 47) + 30);
  // The frame is opaque in the middle, lit on its upper rim and clear in the corners.
  const ArtImage& frame = Get("g_board_bg_below");
  EXPECT_EQ(Pixel(frame, frame.width / 2, frame.height / 2)[3], 255);
  auto frameSum = [&](int x, int y) {
    const uint8_t* p = Pixel(frame, x, y);
    return p[0] + p[1] + p[2];
  };
  EXPECT_GT(frameSum(frame.width / 2, 13), frameSum(frame.width / 2, frame.height - 14))
      << "upper rim lighter than lower";
  EXPECT_EQ(Pixel(frame, 0, 0)[3], 0);
  // The lock cell is grey (no colour cast) away from its padlock.
  const uint8_t* grey = Pixel(Get("g_block_lock_medium"), 30, 45);
  EXPECT_NEAR(grey[0], grey[1], 16);
  EXPECT_NEAR(grey[1], grey[2], 24);
}

TEST_F(UiImageSetTest, FullFrameImagesAreOpaque) {
  for (const char* name : {"white", "background"}) {
    const ArtImage& img = Get(name);
    for (size_t i = 3; i < img.rgba.size(); i += 4) ASSERT_EQ(img.rgba[i], 255) << name;
  }
  for (uint8_t v : Get("white").rgba) EXPECT_EQ(v, 255);
  // Navy, darker at the top.
  const ArtImage& bg = Get("background");
  const uint8_t* top = Pixel(bg, 5, 2);
  const uint8_t* bottom = Pixel(bg, 5, bg.height - 3);
  EXPECT_GT(top[2], top[0]);
  EXPECT_GT(bottom[2] + bottom[1] + bottom[0], top[2] + top[1] + top[0]);
}

TEST_F(UiImageSetTest, SameEveryTime) {
  std::vector<ArtImage> again = BuildUiImageSet();
  ASSERT_EQ(again.size(), images_->size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].name, (*images_)[i].name);
    EXPECT_TRUE(again[i].rgba == (*images_)[i].rgba) << again[i].name;
  }
}

}  // namespace
}  // namespace hexfit
