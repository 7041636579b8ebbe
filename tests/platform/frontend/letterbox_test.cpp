// The fit of the layout into a window's output and the way back from a window point, as the
// window and the browser's canvas both take them.
#include "platform/frontend/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace hexfit {
namespace {

constexpr Vec2 kScreen{720, 1280};

struct FitCase {
  const char* name;
  int outW, outH, winW;
  float scale, offsetX, offsetY;
  Vec2 point;     // a window point
  Vec2 onScreen;  // where it lands on the layout's screen (y up)
};

class LetterboxFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFits, ScalesCentresAndMapsPointsBack) {
  const FitCase& c = GetParam();
  const Letterbox box = Letterbox::Fit(c.outW, c.outH, c.winW, kScreen);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
  const Vec2 p = box.ToScreen(c.point.x, c.point.y);
  EXPECT_NEAR(p.x, c.onScreen.x, 1e-3);
  EXPECT_NEAR(p.y, c.onScreen.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxFits,
    ::testing::Values(
        // The layout's own size: the top-left point is the screen's top.
        FitCase{"exact", 720, 1280, 720, 1, 0, 0, {0, 0}, {0, 1280}},
        // A wide window: bars left and right; the middle of the window is the middle.
        FitCase{"bars_left_right", 1000, 640, 1000, 0.5f, 320, 0, {500, 320}, {360, 640}},
        // A tall one: bars above and below; a point in the top bar lies above the screen.
        FitCase{"bars_above_below", 360, 1000, 360, 0.5f, 0, 180, {0, 0}, {0, 1640}},
        // Twice as many pixels as points (a high-density display or a phone's canvas).
        FitCase{"two_pixels_a_point", 1440, 2560, 720, 2, 0, 0, {360, 640}, {360, 640}},
        // No room at all (a window folded to nothing): still a finite mapping.
        FitCase{"no_room", 0, 0, 0, 1, -360, -640, {0, 0}, {360, 640}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Letterbox, FingersNeverTakeTheMouseTouch) {
  EXPECT_EQ(TouchIdOfFinger(0), 1);
  EXPECT_EQ(TouchIdOfFinger(999999), 1000000);
  EXPECT_EQ(TouchIdOfFinger(1000000), 1);
}

}  // namespace
}  // namespace hexfit
