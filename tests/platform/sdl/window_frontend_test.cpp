// The window front end on SDL's dummy video driver (no display needed).
#include "platform/sdl/window_frontend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/tween.h"
#include "platform/script/script.h"
#include "platform/sdl/window_placement.h"
#include "tests/platform/services/temp_folder.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

// Sets or clears an environment variable for the length of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class WindowFrontEndTest : public testing::World {
 protected:
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  std::unique_ptr<ScriptRunner> Script(const std::string& text) {
    ScriptParse parsed = ParseScript(text);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    return std::make_unique<ScriptRunner>(ctx, std::move(parsed.commands));
  }

  ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
  FontLibrary fonts;
  testing::TempFolder folder;
};

TEST_F(WindowFrontEndTest, InstallsItsWayToTheBackgroundAndRunsAScriptToItsEnd) {
  EXPECT_FALSE(ctx.MoveToBack());
  std::string error;
  std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open(ctx, fonts, 0.25f, error);
  ASSERT_NE(window, nullptr) << error;
  // Minimising is the window's answer; the dummy driver simply has nothing to minimise.
  EXPECT_TRUE(ctx.MoveToBack());

  const std::filesystem::path shot = folder / "window.png";
  ScriptParse parsed = ParseScript("frames 3\nscreenshot " + shot.string() + "\n");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  ScriptRunner script(ctx, std::move(parsed.commands));
  FrontEnd& frontEnd = *window;
  EXPECT_EQ(frontEnd.Run(&script), 0);
  EXPECT_GE(ctx.frameCount(), 3);
  EXPECT_TRUE(std::filesystem::exists(shot));

  ScriptParse failing = ParseScript("expect Nothing\n");
  ScriptRunner bad(ctx, std::move(failing.commands));
  EXPECT_EQ(frontEnd.Run(&bad), 1);

  window.reset();
  EXPECT_FALSE(ctx.MoveToBack()) << "the hook must not outlive its window";
}

TEST_F(WindowFrontEndTest, NoDisplayMeansNoWindowUnlessAnInvisibleDriverIsAskedFor) {
  ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  {
    ScopedEnv any("SDL_VIDEODRIVER", nullptr);
    std::string error;
    std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open(ctx, fonts, 0.25f, error);
    if (window && std::string(SDL_GetCurrentVideoDriver()) == "kmsdrm")
      GTEST_SKIP() << "this machine has a console display SDL can draw on";
    EXPECT_EQ(window, nullptr) << "opened on " << SDL_GetCurrentVideoDriver();
    EXPECT_NE(error.find("video driver"), std::string::npos) << error;
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "a refused window leaves SDL's video closed";
    EXPECT_FALSE(ctx.MoveToBack()) << "nothing installed for a window that never was";
  }
  // Asked for by name, an invisible driver is what the caller wants (tests, capture tools).
  // (Only dummy here: SDL's offscreen driver loads EGL, whose drivers leak at exit.)
  ScopedEnv named("SDL_VIDEODRIVER", "dummy");
  std::string error;
  EXPECT_NE(WindowFrontEnd::Open(ctx, fonts, 0.25f, error), nullptr) << error;
}

TEST_F(WindowFrontEndTest, StepsEveryFrameButDrawsOnlyThoseThatChangeThePicture) {
  GameObject& canvas = Canvas();
  GameObject& box = Box(canvas, "Box", {0, 0}, {200, 200});
  box.AddComponent<Image>();
  std::string error;
  std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open(ctx, fonts, 0.25f, error);
  ASSERT_NE(window, nullptr) << error;

  // Still: the first frame, and whatever the window's own events ask for, then nothing.
  ASSERT_EQ(window->Run(Script("frames 60\n").get()), 0);
  EXPECT_GE(ctx.frameCount(), 60);
  int64_t drawn = window->framesDrawn();
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 4);

  // Turning: every frame shows something new.
  auto& turn = box.AddComponent<TweenRotation>();
  turn.duration = 2;
  turn.style = TweenStyle::Loop;
  turn.PlayForward();
  int64_t frames = ctx.frameCount();
  ASSERT_EQ(window->Run(Script("frames 60\n").get()), 0);
  EXPECT_GE(window->framesDrawn() - drawn, ctx.frameCount() - frames - 2);

  // Still again, and a press: the press is drawn even though it changes nothing.
  turn.SetEnabled(false);
  ASSERT_EQ(window->Run(Script("frames 2\n").get()), 0);
  drawn = window->framesDrawn();
  ASSERT_EQ(window->Run(Script("frames 30\n").get()), 0);
  EXPECT_LE(window->framesDrawn() - drawn, 1);
  drawn = window->framesDrawn();
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 10;
  press.button.y = 10;
  SDL_PushEvent(&press);
  ASSERT_EQ(window->Run(Script("frames 3\n").get()), 0);
  EXPECT_GE(window->framesDrawn() - drawn, 1);
}

// The colour of one pixel of a PNG.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  SDL_Color c{};
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 v = 0;
  SDL_memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
  return c;
}

int Distance(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(WindowFrontEndTest, FullScreenImagesCarryOnIntoTheLetterboxBarsWithoutASeam) {
  // A background red on the left and blue on the right, a translucent shade over all of it,
  // and a small box that must stay on the screen.
  const uint8_t px[] = {220, 40, 40, 255, 40, 40, 220, 255, 220, 40, 40, 255, 40, 40, 220, 255};
  Sprite gradient{"gradient", Texture::Make(2, 2, std::vector<uint8_t>(px, px + 16)), 2, 2};
  GameObject& canvas = Canvas();
  Box(canvas, "Background", {0, 0}, {720, 1280}).AddComponent<Image>(&gradient);
  Box(canvas, "Shade", {0, 0}, {720, 1280}).AddComponent<Image>().color = {0, 0, 0, 0.5f};
  Box(canvas, "Edge", {350, 0}, {20, 1280}).AddComponent<Image>().color = {0, 1, 0, 1};
  std::string error;
  std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open(ctx, fonts, 0.25f, error);
  ASSERT_NE(window, nullptr) << error;
  SDL_SetWindowSize(window->window(), 400, 320);  // 180 × 320 of screen, 110 wide bars

  const std::filesystem::path shot = folder / "letterbox.png";
  ASSERT_EQ(window->Run(Script("frames 2\nscreenshot " + shot.string() + "\n").get()), 0);
  SDL_Surface* s = IMG_Load(shot.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  ASSERT_EQ(s->w, 400);
  const int y = 200;
  SDL_Color leftBar = PixelAt(s, 108, y), leftScreen = PixelAt(s, 111, y);
  SDL_Color rightScreen = PixelAt(s, 288, y), rightBar = PixelAt(s, 291, y);
  SDL_Color farLeft = PixelAt(s, 80, y);  // mirrors the screen 30 pixels in
  SDL_FreeSurface(s);
  EXPECT_GT(leftScreen.r, leftScreen.b) << "the picture itself: red at the left";
  EXPECT_LE(Distance(leftBar, leftScreen), 8) << "the bar continues the screen's left edge";
  EXPECT_LE(Distance(farLeft, leftScreen), 60) << "and keeps its colour further out";
  EXPECT_LT(farLeft.r, 160) << "the shade darkens the bars as it darkens the screen";
  EXPECT_GT(farLeft.r, farLeft.b) << "mirrored, not the flat letterbox colour";
  // The green box sits at the screen's right edge; it belongs to the screen only.
  EXPECT_GT(rightScreen.g, 200);
  EXPECT_LT(rightBar.g, 100) << "what is not full-screen stays out of the bars";
}

TEST_F(WindowFrontEndTest, KeepsTheSizeThePlayerLeftAndOpensAtItNextTime) {
  const std::filesystem::path file = folder / "window-size.txt";
  {
    std::string error;
    std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open(ctx, fonts, 0, error, file);
    ASSERT_NE(window, nullptr) << error;
    SDL_SetWindowSize(window->window(), 400, 700);
    // The window manager's word that the player resized the window.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_RESIZED;
    resized.window.windowID = SDL_GetWindowID(window->window());
    SDL_PushEvent(&resized);
    std::unique_ptr<ScriptRunner> script = Script("frames 2\n");
    EXPECT_EQ(window->Run(script.get()), 0);
  }
  std::optional<WindowSize> kept = ReadWindowSize(file);
  ASSERT_TRUE(kept) << "kept as the window closed";
  int w = 0, h = 0;
  {
    std::string error;
    std::unique_ptr<WindowFrontEnd> window = WindowFrontEnd::Open(ctx, fonts, 0, error, file);
    ASSERT_NE(window, nullptr) << error;
    SDL_GetWindowSize(window->window(), &w, &h);
  }
  EXPECT_EQ(w, kept->w);
  EXPECT_EQ(h, kept->h);
}

}  // namespace
}  // namespace hexfit
