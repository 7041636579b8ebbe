// The window front end on SDL's dummy video driver (no display needed).
#include "platform/sdl/window_frontend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/script/script.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

class WindowFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  Context ctx;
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

}  // namespace
}  // namespace hexfit
