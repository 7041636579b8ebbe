#include "rules/tray_layout.h"

#include <gtest/gtest.h>

namespace hexfit::rules {
namespace {

TrayPieceSize Box(int w, int h) {
  return {w, h};
}

TEST(TrayLayoutTest, SevenHundredIsOneRowSevenHundredAndOneIsTwo) {
  EXPECT_FALSE(LayOutTray({Box(350, 100), Box(350, 100)}).twoRows);
  EXPECT_TRUE(LayOutTray({Box(351, 100), Box(350, 100)}).twoRows);
}

TEST(TrayLayoutTest, OneRowPositionsByHand) {
  // W = 220, g = (700 - 220) / 1 = 480.
  const TrayLayout t = LayOutTray({Box(130, 100), Box(90, 50)});
  ASSERT_EQ(t.rects.size(), 2u);
  EXPECT_EQ(t.gap, 480);
  EXPECT_EQ(t.rects[0].X100(), 7150);    // 0.55 * 130
  EXPECT_EQ(t.rects[0].Y100(), -15500);  // -(200 / 2) - 0.55 * 100
  EXPECT_EQ(t.rects[1].X100(), 65950);   // 130 + 480 + 0.55 * 90
  EXPECT_EQ(t.rects[1].Y100(), -15250);  // -(250 / 2) - 27.5
  // The last piece ends at 659.5 + 45 = 704.5: the exact gap leaves no room for its 0.55.
  EXPECT_NE(FindTrayProblem(t).find("leaves the tray"), std::string::npos);
}

TEST(TrayLayoutTest, IntegerGapDecidesWhetherTheLastPieceFits) {
  // W = 650, g = 50 / 2 = 25 with nothing left over: the last piece ends at 702.5.
  EXPECT_NE(FindTrayProblem(LayOutTray({Box(300, 50), Box(300, 50), Box(50, 50)})), "");
  // W = 597, g = 103 / 4 = 25 with 3 left over, more than the last piece's 0.05 * 50: ends at
  // 699.5.
  EXPECT_EQ(FindTrayProblem(
                LayOutTray({Box(147, 50), Box(150, 50), Box(150, 50), Box(100, 50), Box(50, 50)})),
            "");
}

TEST(TrayLayoutTest, TwoRowsPositionsByHand) {
  // W = 750: A pairs with B (the closest narrower one that fits under it); C stays alone.
  const TrayLayout t = LayOutTray({Box(370, 100), Box(330, 100), Box(50, 50)});
  ASSERT_TRUE(t.twoRows);
  EXPECT_EQ(t.top, std::vector<int>{0});
  EXPECT_EQ(t.bottom, std::vector<int>{1});
  EXPECT_EQ(t.rest, std::vector<int>{2});
  EXPECT_EQ(t.gap, 93);  // (700 - 420) / 3
  ASSERT_EQ(t.rects.size(), 3u);
  EXPECT_EQ(t.rects[0].X100(), 29650);  // 93 + 203.5
  EXPECT_EQ(t.rects[0].Y100(), -5500);
  EXPECT_EQ(t.rects[1].X100(), 27450);   // 93 + 181.5
  EXPECT_EQ(t.rects[1].Y100(), -23500);  // -(80 + 100) - 55
  EXPECT_EQ(t.rects[2].X100(), 58350);   // 2 * 93 + 370 + 27.5
  EXPECT_EQ(t.rects[2].Y100(), -15250);
  EXPECT_TRUE(FindTrayProblem(t).empty());
}

TEST(TrayLayoutTest, PairingSkipsPiecesTooTallOrTooWide) {
  // B is wider than A, so A takes C; B is left over.
  TrayLayout t = LayOutTray({Box(330, 100), Box(370, 100), Box(50, 50)});
  EXPECT_EQ(t.top, std::vector<int>{0});
  EXPECT_EQ(t.bottom, std::vector<int>{2});
  EXPECT_EQ(t.rest, std::vector<int>{1});
  // No two heights add up to 300 or less: nobody pairs, and T > 700 gives a zero gap.
  t = LayOutTray({Box(370, 200), Box(330, 150), Box(50, 160)});
  EXPECT_TRUE(t.top.empty());
  EXPECT_EQ(t.rest, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(t.gap, 0);
  EXPECT_NE(FindTrayProblem(t), "");
}

// Two pieces pair when their heights together fit the tray's 300, the full height included.
TEST(TrayLayoutTest, PiecesPairUpToExactlyTheTrayHeight) {
  struct Case {
    int topHeight, bottomHeight;
    bool paired;
  };
  for (const Case& c :
       {Case{150, 150, true}, Case{100, 200, true}, Case{150, 151, false}, Case{201, 100, false}}) {
    SCOPED_TRACE(std::to_string(c.topHeight) + " + " + std::to_string(c.bottomHeight));
    // 750 wide in all: two rows. The second is narrower, so it may go under the first; the
    // third is too tall to pair with either.
    const TrayLayout t =
        LayOutTray({Box(370, c.topHeight), Box(330, c.bottomHeight), Box(50, 201)});
    ASSERT_TRUE(t.twoRows);
    if (c.paired) {
      EXPECT_EQ(t.top, std::vector<int>{0});
      EXPECT_EQ(t.bottom, std::vector<int>{1});
      EXPECT_EQ(t.rest, std::vector<int>{2});
    } else {
      EXPECT_TRUE(t.top.empty());
      EXPECT_EQ(t.rest, (std::vector<int>{0, 1, 2}));
    }
  }
}

TEST(TrayLayoutTest, FindsOverlapsBetweenAPairsPieces) {
  // Heights 150 + 140 leave d = 0; the top piece reaches down to -157.5 and the bottom one
  // starts at -157: they overlap by half a unit.
  const TrayLayout t = LayOutTray({Box(370, 150), Box(330, 140), Box(50, 50)});
  ASSERT_EQ(t.top.size(), 1u);
  EXPECT_NE(FindTrayProblem(t).find("overlap"), std::string::npos);
}

}  // namespace
}  // namespace hexfit::rules
