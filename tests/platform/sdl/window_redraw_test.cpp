// The window's way of drawing, redrawing only what changed into the picture it keeps and then
// copying that picture to the window, shows every frame of a session of play what a whole
// redraw of each frame shows. On SDL's dummy video driver the window's renderer is SDL's
// software one drawing into the window's surface; with a display (DISPLAY set, as under Xvfb)
// the same session runs on the display's renderers, the graphics driver's too where there is
// one (Mesa's software GL under Xvfb).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/sdl/window_renderer.h"
#include "tests/support/game_world.h"
#include "tests/support/redraw_session.h"

namespace hexfit {
namespace {

constexpr int kWidth = 360, kHeight = 640;

// A window with a renderer (the one the window front end chooses, or the graphics driver's) and
// the scene renderer on it.
struct DrawnWindow {
  DrawnWindow(FontLibrary& fonts, bool keep, bool graphicsDriver) {
    window = SDL_CreateWindow("redraw", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (!window) return;
    bool intoSurface = false;
    if (graphicsDriver) {
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    } else {
      WindowRenderer made = CreateWindowRenderer(window);
      renderer = made.renderer;
      intoSurface = made.intoSurface;
    }
    if (!renderer) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    scene = std::make_unique<SceneRenderer>(renderer, fonts);
    scene->SetViewport(std::min(w / 720.0f, h / 1280.0f), 0, 0);
    // Both keep their picture the same way (a GL driver may round a blend into a texture a
    // little differently from one into the window); the whole one redraws all of it every frame.
    scene->RedrawChangedOnly(true, intoSurface);
    redrawAll = !keep;
    pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  ~DrawnWindow() {
    scene.reset();
    if (pixels) SDL_FreeSurface(pixels);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  DrawnWindow(const DrawnWindow&) = delete;
  DrawnWindow& operator=(const DrawnWindow&) = delete;
  bool ok() const { return scene && pixels; }
  // Draws the frame and reads back what the window would present.
  bool Draw(Context& ctx) {
    if (redrawAll) scene->RedrawAllNextFrame();
    scene->RenderFrame(ctx);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                pixels->pitch) == 0;
  }
  std::string Name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.name ? info.name : "?";
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  SDL_Surface* pixels = nullptr;
  bool redrawAll = false;
};

class BothWindows final : public FrameRenderer {
 public:
  BothWindows(FontLibrary& fonts, bool graphicsDriver)
      : kept(fonts, true, graphicsDriver), whole(fonts, false, graphicsDriver) {}
  void RenderFrame(Context& context) override {
    ++frames;
    if (!kept.Draw(context) || !whole.Draw(context)) {
      if (firstDifference.empty()) firstDifference = "cannot read the window's pixels";
      return;
    }
    const int64_t drawn = kept.scene->lastDrawnPixels();
    if (drawn > 0 && drawn < int64_t{kept.pixels->w} * kept.pixels->h) ++parts;
    if (firstDifference.empty()) {
      std::string d = testing::FirstDifference(kept.pixels, whole.pixels);
      if (!d.empty()) firstDifference = "frame " + std::to_string(frames) + " at " + d;
    }
  }
  DrawnWindow kept, whole;
  int frames = 0, parts = 0;
  std::string firstDifference;
};

class WindowRedrawTest : public testing::GameWorld, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The dummy driver unless a display is there to draw on.
    const char* display = std::getenv("DISPLAY");
    driver_ = display && *display ? "x11" : "dummy";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver_.c_str());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  std::string driver_;
  FontLibrary fonts;
};

TEST_P(WindowRedrawTest, TheKeptPictureShowsWhatAWholeRedrawShowsEveryFrame) {
  BothWindows both(fonts, GetParam());
  if (GetParam() && !both.kept.renderer) GTEST_SKIP() << "no graphics driver: " << SDL_GetError();
  ASSERT_TRUE(both.kept.ok() && both.whole.ok()) << SDL_GetError();
  SCOPED_TRACE(driver_ + " driver, " + both.kept.Name() + " renderer");
  ctx.SetRenderer(&both);
  Start();
  ASSERT_TRUE(testing::RunRedrawScript(*this, testing::kRedrawHomeScript));
  ASSERT_TRUE(testing::RunRedrawPlay(*this));
  ctx.SetRenderer(nullptr);
  EXPECT_EQ(both.firstDifference, "");
  EXPECT_GT(both.parts, 150) << "the pulses are drawn as parts";
}

// The renderer the window front end chooses (SDL's software one into the window's surface on
// the dummy driver or a processor-bound GL driver), and the graphics driver's own with the
// picture kept in a texture.
INSTANTIATE_TEST_SUITE_P(Renderers, WindowRedrawTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return std::string(param.param ? "graphics_driver" : "window_choice");
                         });

}  // namespace
}  // namespace hexfit
