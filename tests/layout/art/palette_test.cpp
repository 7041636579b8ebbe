// The twelve piece colours must be told apart at a glance, by colour-blind players too, and
// stand out against what they lie on.
#include "layout/art/palette.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/layout/art/colour_metrics.h"

namespace hexfit {
namespace {

using testing::DeltaE2000;
using testing::FromHex;
using testing::kVisions;
using testing::Lab;
using testing::Rgb;
using testing::Vision;
using testing::VisionName;

// Every pair of pieces at least this far apart (CIEDE2000): plainly different for normal
// vision, still clearly different for each full dichromacy.
constexpr double kNormalApart = 20;
constexpr double kDichromatApart = 10;

double Needed(Vision v) {
  return v == Vision::normal ? kNormalApart : kDichromatApart;
}

Rgb ToRgb(const Color& c) {
  return {c.r, c.g, c.b};
}

TEST(ColourMetrics, DeltaE2000MatchesThePublishedTestPairs) {
  // From the test data that comes with Sharma, Wu and Dalal's notes: the hue wrap-round, the
  // neutral axis and the large differences.
  struct Pair {
    Lab p, q;
    double expected;
  };
  for (const Pair& c : {
           Pair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
           Pair{{50, 0, 0}, {50, -1, 2}, 2.3669},
           Pair{{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
           Pair{{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
           Pair{{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
           Pair{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
           Pair{{50, 2.5, 0}, {61, -5, 29}, 22.8977},
           Pair{{50, 2.5, 0}, {56, -27, -3}, 31.9030},
           Pair{{50, 2.5, 0}, {58, 24, 15}, 19.4535},
           Pair{{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
       }) {
    EXPECT_NEAR(DeltaE2000(c.p, c.q), c.expected, 5e-5);
    EXPECT_NEAR(DeltaE2000(c.q, c.p), c.expected, 5e-5) << "symmetric";
  }
}

TEST(ColourMetrics, SimulatedDichromaciesKeepGreysAndLoseTheirOwnAxis) {
  // Greys look the same to everyone; a dichromat confuses the colours along the axis the
  // missing cone would tell apart, and keeps the other.
  for (Vision v : kVisions) {
    for (unsigned grey : {0x000000u, 0x404040u, 0x808080u, 0xFFFFFFu}) {
      EXPECT_NEAR(DeltaE2000(FromHex(grey), FromHex(grey), v), 0, 1e-9);
      Lab seen = testing::ToLab(FromHex(grey), v);
      EXPECT_NEAR(seen.a, 0, 0.05) << VisionName(v) << " " << grey;
      EXPECT_NEAR(seen.b, 0, 0.05) << VisionName(v) << " " << grey;
    }
  }
  // The old palette's purple and purple-blue, measured when players found them alike; a red and
  // an olive that red-green dichromats confuse; a blue and a teal that tritanopes do.
  const Rgb purple = FromHex(0x9B5DE5), purpleBlue = FromHex(0x6C6CFF);
  EXPECT_NEAR(DeltaE2000(purple, purpleBlue), 10.1, 0.05);
  EXPECT_NEAR(DeltaE2000(purple, purpleBlue, Vision::deuteranopia), 2.6, 0.05);
  const Rgb red = FromHex(0xC00000), olive = FromHex(0x606000);
  EXPECT_GT(DeltaE2000(red, olive), 40);
  EXPECT_LT(DeltaE2000(red, olive, Vision::protanopia), 10);
  EXPECT_LT(DeltaE2000(red, olive, Vision::deuteranopia), 10);
  EXPECT_GT(DeltaE2000(red, olive, Vision::tritanopia), 20);
  const Rgb blue = FromHex(0x3070E0), teal = FromHex(0x30A0A0);
  EXPECT_LT(DeltaE2000(blue, teal, Vision::tritanopia), DeltaE2000(blue, teal) * 0.6);
}

TEST(PiecePalette, EveryTwoPiecesStayApartForEveryVision) {
  const auto& colours = art::kPieceColours;
  for (Vision v : kVisions) {
    double least = 1e9;
    std::string closest;
    for (size_t i = 0; i < colours.size(); ++i) {
      for (size_t j = i + 1; j < colours.size(); ++j) {
        double d = DeltaE2000(FromHex(colours[i].rgb), FromHex(colours[j].rgb), v);
        if (d < least) {
          least = d;
          closest = std::string(colours[i].name) + " and " + std::string(colours[j].name);
        }
      }
    }
    EXPECT_GE(least, Needed(v)) << VisionName(v) << ": " << closest;
    ::testing::Test::RecordProperty(std::string("least_") + VisionName(v),
                                    std::to_string(least) + " " + closest);
  }
}

TEST(PiecePalette, EveryPieceStandsOutAgainstWhatItLiesOn) {
  struct Ground {
    const char* name;
    Color colour;
  };
  const Ground grounds[] = {{"tray", art::palette::kTray},
                            {"board plate", art::palette::kBoardPlate},
                            {"socket floor", art::palette::kBoardFloor},
                            {"page top", art::palette::kNavyTop},
                            {"page bottom", art::palette::kNavyBottom}};
  for (const auto& piece : art::kPieceColours) {
    for (const Ground& g : grounds) {
      for (Vision v : kVisions) {
        EXPECT_GE(DeltaE2000(FromHex(piece.rgb), ToRgb(g.colour), v), Needed(v))
            << piece.name << " on the " << g.name << ", " << VisionName(v);
      }
    }
  }
}

TEST(PiecePalette, EachColourKeepsItsFamily) {
  // The image names say which colour each piece is; the shades chosen must still be that.
  auto hsv = [](unsigned rgb) {
    Rgb c = FromHex(rgb);
    double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    double h = 0, d = mx - mn;
    if (d > 0) {
      if (mx == c.r) h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0);
      if (mx == c.g) h = 60 * ((c.b - c.r) / d + 2);
      if (mx == c.b) h = 60 * ((c.r - c.g) / d + 4);
    }
    struct Hsv {
      double h, s, v;
    };
    return Hsv{h, mx > 0 ? d / mx : 0, mx};
  };
  struct Family {
    const char* name;
    double hueFrom, hueTo;  // degrees, the range may wrap past 360
    double valueFrom, valueTo;
  };
  const Family families[] = {
      {"pink", 315, 350, 0.85, 1},      {"yellow", 44, 60, 0.85, 1},
      {"darkblue", 212, 235, 0.5, 0.9}, {"green", 115, 155, 0.45, 0.8},
      {"brown", 15, 40, 0.3, 0.65},     {"blue", 190, 215, 0.8, 1},
      {"purple", 265, 305, 0.6, 0.95},  {"lightgreen", 75, 105, 0.8, 1},
      {"orange", 20, 38, 0.9, 1},       {"purpleblue", 228, 260, 0.8, 1},
      {"red", 350, 10, 0.75, 1},        {"cyan", 168, 192, 0.75, 1},
  };
  for (const auto& piece : art::kPieceColours) {
    const Family* f = nullptr;
    for (const Family& candidate : families) {
      if (piece.name == candidate.name) f = &candidate;
    }
    ASSERT_NE(f, nullptr) << piece.name;
    auto c = hsv(piece.rgb);
    bool inHue = f->hueFrom <= f->hueTo ? c.h >= f->hueFrom && c.h <= f->hueTo
                                        : c.h >= f->hueFrom || c.h <= f->hueTo;
    EXPECT_TRUE(inHue) << piece.name << " hue " << c.h;
    EXPECT_GE(c.v, f->valueFrom) << piece.name;
    EXPECT_LE(c.v, f->valueTo) << piece.name;
    EXPECT_GE(c.s, 0.35) << piece.name << " keeps a clear colour";
  }
}

}  // namespace
}  // namespace hexfit
