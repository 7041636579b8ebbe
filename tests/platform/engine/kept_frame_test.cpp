// Redrawing only what changed: which rectangles a frame redraws of the picture it keeps, and
// that the picture it then shows is, pixel for pixel, the one a whole redraw gives, every frame
// of a session of play in SDL's software renderer (the one headless runs and a window without a
// graphics card draw with), at the screen's own size and scaled down into bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/changed_area.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "tests/support/game_world.h"
#include "tests/support/redraw_session.h"

namespace hexfit {
namespace {

const SDL_Rect kScreen{0, 0, 720, 1280};

// An object is told apart across frames by serial, and a change of its picture by look. With an
// empty sensitive, a redrawn rectangle may cut through the object and does not grow to take it in.
DrawnObject Drawn(uint64_t serial, uint64_t look, SDL_Rect bounds, SDL_Rect sensitive = {}) {
  return {serial, look, bounds, sensitive};
}

TEST(ChangedAreaTest, RedrawsTheOldAndNewPixelsOfWhatChangedAndOnlyThose) {
  const std::vector<DrawnObject> before = {
      Drawn(1, 10, {0, 0, 720, 1280}), Drawn(2, 20, {100, 100, 50, 50}),
      Drawn(3, 30, {400, 400, 60, 60}), Drawn(4, 40, {600, 1000, 40, 40})};
  struct Case {
    const char* what;
    std::vector<DrawnObject> after;
    bool whole;
    std::vector<SDL_Rect> rects;
  };
  // Expected rectangles cover the old and the new bounds together: moving object 3 from x 400 to
  // 410 at width 60 spans 400 to 470, hence 70 by 60. When objects 3 and 4 swap places in the
  // order, the plan names just the bounds of object 3. An object at x -20 reaches outside the
  // screen, so no part is planned.
  const std::vector<Case> cases = {
      {"nothing changed", before, false, {}},
      {"a look changed in place",
       {before[0], Drawn(2, 21, {100, 100, 50, 50}), before[2], before[3]},
       false,
       {{100, 100, 50, 50}}},
      {"an object moved: where it was and where it is",
       {before[0], before[1], Drawn(3, 30, {410, 400, 60, 60}), before[3]},
       false,
       {{400, 400, 70, 60}}},
      {"an object went", {before[0], before[1], before[3]}, false, {{400, 400, 60, 60}}},
      {"an object came",
       {before[0], before[1], before[2], before[3], Drawn(5, 50, {10, 10, 5, 5})},
       false,
       {{10, 10, 5, 5}}},
      {"two changed places in the order",
       {before[0], before[1], before[3], before[2]},
       false,
       {{400, 400, 60, 60}}},
      {"the background changed: the whole",
       {Drawn(1, 11, {0, 0, 720, 1280}), before[1], before[2], before[3]},
       true,
       {}},
      {"into the bars: the whole",
       {before[0], Drawn(2, 21, {-20, 100, 50, 50}), before[2], before[3]},
       true,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChangedArea area;
    // Compare remembers the list it was given, so this call also sets the state that c.after is
    // compared with. A new ChangedArea for each case keeps the cases apart.
    EXPECT_TRUE(area.Compare(before, kScreen).whole) << "the first frame is drawn whole";
    ChangedArea::Plan plan = area.Compare(c.after, kScreen);
    EXPECT_EQ(plan.whole, c.whole);
    ASSERT_EQ(plan.rects.size(), c.rects.size());
    for (size_t i = 0; i < c.rects.size(); ++i) {
      EXPECT_TRUE(SDL_RectEquals(&plan.rects[i], &c.rects[i]))
          << plan.rects[i].x << "," << plan.rects[i].y << " " << plan.rects[i].w << "x"
          << plan.rects[i].h;
    }
  }
}

TEST(ChangedAreaTest, ARectangleGrowsToHoldWholeACopyThatAClipWouldChange) {
  // Object 3 is unchanged, but scaled on the fly: cut by the redrawn rectangle's edge it
  // would be sampled differently, so the rectangle takes it whole.
  const std::vector<DrawnObject> before = {Drawn(1, 10, {0, 0, 720, 1280}),
                                           Drawn(2, 20, {100, 100, 50, 50}),
                                           Drawn(3, 30, {120, 90, 100, 20}, {120, 90, 100, 20})};
  ChangedArea area;
  area.Compare(before, kScreen);
  ChangedArea::Plan plan =
      area.Compare({before[0], Drawn(2, 21, {100, 100, 50, 50}), before[2]}, kScreen);
  ASSERT_FALSE(plan.whole);
  ASSERT_EQ(plan.rects.size(), 1u);
  // The changed square spans x 100 to 150 and y 100 to 150, the sensitive strip x 120 to 220 and y
  // 90 to 110. Their union is x 100 to 220 and y 90 to 150: 120 by 60.
  const SDL_Rect grown{100, 90, 120, 60};
  EXPECT_TRUE(SDL_RectEquals(&plan.rects[0], &grown));
}

TEST(ChangedAreaTest, ManyChangesBecomeAFewRectanglesThatHoldThemAll) {
  std::vector<SDL_Rect> rects;
  for (int i = 0; i < 10; ++i) rects.push_back({i * 70, i * 120, 10, 10});
  std::vector<SDL_Rect> merged = MergeRects(rects, ChangedArea::kMaxRects);
  ASSERT_LE(merged.size(), ChangedArea::kMaxRects);
  for (const SDL_Rect& r : rects) {
    bool held = false;
    for (const SDL_Rect& m : merged) {
      SDL_Rect both;
      held = held || (SDL_IntersectRect(&r, &m, &both) && SDL_RectEquals(&both, &r));
    }
    EXPECT_TRUE(held) << r.x << "," << r.y;
  }
  ChangedArea area;
  std::vector<DrawnObject> small;
  // A grid of 10 by 10 squares, 72 and 128 apart. Their 6,400 pixels are under 1% of the screen's
  // 921,600, yet being spread over it they must lead to a whole redraw.
  for (uint64_t i = 0; i < 100; ++i) {
    small.push_back(
        Drawn(i + 1, 1, {static_cast<int>(i % 10) * 72, static_cast<int>(i / 10) * 128, 8, 8}));
  }
  area.Compare(small, kScreen);
  for (DrawnObject& o : small) o.look = 2;
  EXPECT_TRUE(area.Compare(small, kScreen).whole) << "changes all over the screen";
}

// A software picture and the scene renderer drawing into it.
struct Picture {
  // Members are initialised in the order they are declared below, so surface must stay before
  // renderer and renderer before scene.
  Picture(int width, int height, FontLibrary& fonts)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        scene(std::make_unique<SceneRenderer>(renderer, fonts)) {}
  ~Picture() {
    // The scene goes first, while its renderer still exists; left to the member's own destructor
    // it would go after the renderer and surface were freed.
    scene.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<SceneRenderer> scene;
};

// Every frame drawn both ways and compared.
class BothWays final : public FrameRenderer {
 public:
  BothWays(int width, int height, float scale, FontLibrary& fonts)
      : kept_(width, height, fonts), whole_(width, height, fonts) {
    // Centres the scaled screen and leaves the rest as bars: 400 by 640 at 0.45 shows 324 by 576,
    // so x is 38 and y is 32. Both pictures need the same viewport to be comparable.
    const float x = (width - 720 * scale) / 2, y = (height - 1280 * scale) / 2;
    kept_.scene->SetViewport(scale, x, y);
    whole_.scene->SetViewport(scale, x, y);
    kept_.scene->RedrawChangedOnly(true);
    fullArea_ = int64_t{width} * height;
  }
  void RenderFrame(Context& context) override {
    // SDL may queue drawing commands, so each renderer is flushed before its surface is read;
    // otherwise the comparison could see pixels of an earlier frame.
    kept_.scene->RenderFrame(context);
    SDL_RenderFlush(kept_.renderer);
    whole_.scene->RenderFrame(context);
    SDL_RenderFlush(whole_.renderer);
    ++frames;
    const int64_t drawn = kept_.scene->lastDrawnPixels();
    // A frame that redraws the full area counts in neither counter, so frames minus parts minus
    // unchanged is the number of whole redraws.
    if (drawn == 0) ++unchanged;
    if (drawn > 0 && drawn < fullArea_) ++parts;
    // Just the earliest difference is kept, as its frame is where the two pictures first part;
    // after that the comparison is skipped.
    if (firstDifference.empty()) {
      std::string d = testing::FirstDifference(kept_.surface, whole_.surface);
      if (!d.empty()) firstDifference = "frame " + std::to_string(frames) + " at " + d;
    }
  }
  int frames = 0, parts = 0, unchanged = 0;
  std::string firstDifference;

 private:
  Picture kept_, whole_;
  int64_t fullArea_ = 0;
};

struct Viewport {
  const char* what;
  int width, height;
  float scale;
};

class KeptFrameSessionTest : public testing::GameWorld,
                             public ::testing::WithParamInterface<Viewport> {
 protected:
  FontLibrary fonts;
};

TEST_P(KeptFrameSessionTest, ShowsWhatAWholeRedrawShowsEveryFrame) {
  const Viewport& v = GetParam();
  BothWays both(v.width, v.height, v.scale, fonts);
  ctx.SetRenderer(&both);
  Start();
  ASSERT_TRUE(testing::RunRedrawScript(*this, testing::kRedrawHomeScript));
  EXPECT_EQ(both.firstDifference, "") << "on the home";
  const int homeParts = both.parts;
  // The counts keep the comparison meaningful: a renderer that redrew everything each time would
  // match too, but would leave parts at 0.
  EXPECT_GT(homeParts, 60) << "the gift's tile breathing is drawn as a part";

  ASSERT_TRUE(testing::RunRedrawPlay(*this));
  ctx.SetRenderer(nullptr);
  EXPECT_EQ(both.firstDifference, "");
  EXPECT_GT(both.parts - homeParts, 90) << "the hint button's pulse and the hinted cells";
  EXPECT_GT(both.frames, both.parts + both.unchanged) << "a drag and a dialog are drawn whole";
}

INSTANTIATE_TEST_SUITE_P(Viewports, KeptFrameSessionTest,
                         ::testing::Values(Viewport{"screen", 720, 1280, 1.0f},
                                           Viewport{"scaled_into_bars", 400, 640, 0.45f}),
                         [](const ::testing::TestParamInfo<Viewport>& param) {
                           // This becomes part of the test's name, where googletest accepts
                           // letters, digits and underscores but no spaces.
                           return std::string(param.param.what);
                         });

}  // namespace
}  // namespace hexfit
