// The bar that reads a count from a text: what counts as a count, how wide the fill is, and the
// bar following the text as a screen rewrites it.
#include "layout/count_bar.h"

#include <gtest/gtest.h>

#include "layout/widgets.h"
#include "platform/engine/context.h"

namespace hexfit {
namespace {

TEST(CountBarTest, ReadsCountsAndNothingElse) {
  // For a refused text, share and target are placeholders that the loop never compares.
  struct Case {
    const char* text;
    bool count;
    float share;
    int target;
  };
  // A count above its target gives a full share but keeps its own target: 9/3 reads as 1 and 3. A
  // zero target is refused, since no share can be divided from it, and so are a missing side, a
  // space, a sign, and a number too big for a 32-bit int.
  const Case cases[] = {
      {"3/8", true, 0.375f, 8}, {"0/1", true, 0, 1},
      {"60/60", true, 1, 60},   {"15/60", true, 0.25f, 60},
      {"9/3", true, 1, 3},      {"0/0", false, 0, 0},
      {"", false, 0, 0},        {"12", false, 0, 0},
      {"/5", false, 0, 0},      {"3/", false, 0, 0},
      {"a/5", false, 0, 0},     {"3 / 8", false, 0, 0},
      {"-1/5", false, 0, 0},    {"99999999999/5", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto count = CountBar::Read(c.text);
    ASSERT_EQ(count.has_value(), c.count);
    // A refused text leaves the optional empty, so it must not be dereferenced below.
    if (!count) continue;
    EXPECT_FLOAT_EQ(count->share, c.share);
    EXPECT_EQ(count->target, c.target);
  }
}

TEST(CountBarTest, TheFillShowsFromTheFirstStepAndEndsFull) {
  CountBar bar;
  bar.fullWidth = 230;
  bar.capWidth = 24;
  EXPECT_EQ(bar.FillWidth(0), 0);
  // One of sixty is already a whole round cap, and every step is wider than the one before.
  EXPECT_GE(bar.FillWidth(1.0f / 60), 24);
  // Above zero the cap is a fixed start and the share fills the rest: 24 + 206/60 is about 27.4,
  // then about 30.9 for two steps.
  EXPECT_GT(bar.FillWidth(2.0f / 60), bar.FillWidth(1.0f / 60));
  EXPECT_FLOAT_EQ(bar.FillWidth(1), 230);
  EXPECT_FLOAT_EQ(bar.FillWidth(3), 230);
}

TEST(CountBarTest, FollowsItsTextAndShowsNoBarForASingleThing) {
  Context ctx;
  GameObject& canvas = ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
  GameObject& row = ui::AddRect(canvas, "Row", {0, 0}, {400, 60});
  Text& text = ui::AddText(row, "Count", "0/8", {-150, 0}, {80, 40}, 24);
  GameObject& track = ui::AddRect(row, "Track", {50, 0}, {200, 20});
  GameObject& fill = ui::AddRect(track, "Fill", {-100, 0}, {200, 16});
  // With the pivot on the left edge, a new width moves only the right end.
  fill.rect().pivot = {0, 0.5f};
  auto& bar = row.AddComponent<CountBar>();
  bar.source = &text;
  bar.bar = &track;
  bar.fill = &fill;
  bar.fullWidth = 200;
  bar.capWidth = 16;
  // Targets below 2 hide the whole bar, as 0/1 and 1/1 show.
  bar.minTarget = 2;

  struct Step {
    const char* text;
    bool track, fill;
    float width;
  };
  // The order matters: 4/8 comes after the hidden cases to prove that the bar returns. Its width
  // is 16 + 184 * 0.5 = 108.
  const Step steps[] = {{"0/8", true, false, 0},
                        {"2/8", true, true, 16 + 184 * 0.25f},
                        {"8/8", true, true, 200},
                        {"0/1", false, false, 0},
                        {"1/1", false, false, 0},
                        {"no count", false, false, 0},
                        {"4/8", true, true, 16 + 184 * 0.5f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    text.text = s.text;
    // The bar is never called directly; stepping the context is what makes it reread its text.
    ctx.Step(1.0 / 60);
    EXPECT_EQ(track.activeSelf(), s.track);
    EXPECT_EQ(fill.activeSelf(), s.fill);
    if (s.fill) {
      EXPECT_FLOAT_EQ(fill.RectSize().x, s.width);
    }
    EXPECT_FLOAT_EQ(fill.RectSize().y, 16);
  }
}

}  // namespace
}  // namespace hexfit
