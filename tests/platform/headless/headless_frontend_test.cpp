#include "platform/headless/headless_frontend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/controls.h"
#include "platform/script/script.h"
#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class HeadlessFrontEndTest : public testing::World {
 protected:
  FontLibrary fonts;
  testing::TempFolder folder;

  // A parse error is recorded but does not stop the helper, so the runner then holds whatever
  // commands the parse gave. The caller owns the runner and must keep it alive during Run; a
  // temporary does, as it lasts to the end of the full expression.
  std::unique_ptr<ScriptRunner> Script(const std::string& text) {
    ScriptParse parsed = ParseScript(text);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    return std::make_unique<ScriptRunner>(ctx, std::move(parsed.commands));
  }
};

TEST_F(HeadlessFrontEndTest, SendsTheAppBackOnlyWhileItLives) {
  EXPECT_FALSE(ctx.MoveToBack()) << "a fresh world has no way to the background";
  {
    HeadlessFrontEnd headless(ctx, fonts);
    FrontEnd& frontEnd = headless;
    ASSERT_TRUE(headless.ready());
    EXPECT_TRUE(ctx.MoveToBack());
    frontEnd.MoveToBack();
    // Both routes, the context's hook and the direct call, end in the same counter: one each makes
    // 2.
    EXPECT_EQ(headless.movedToBack(), 2);
    // Nothing is hidden: the frames go on.
    EXPECT_EQ(frontEnd.Run(Script("frames 5\n").get()), 0);
    EXPECT_GE(ctx.frameCount(), 5);
  }
  EXPECT_FALSE(ctx.MoveToBack()) << "the hook must not outlive its front end";
}

TEST_F(HeadlessFrontEndTest, RunsItsFramesOrTheScriptAndReportsHowItEnded) {
  GameObject& canvas = Canvas();
  Box(canvas, "Shown", {0, 0}, {10, 10});
  struct Case {
    const char* script;  // nullptr: no script
    int status;
    int64_t frames;  // frames stepped
  };
  const Case cases[] = {
      {nullptr, 0, 7},                       // the frames given at construction
      {"wait 0.5\nexpect Shown\n", 0, 30},   // a script that ends exits 0
      {"frames 2\nexpect Missing\n", 1, 2},  // a failing line exits 1 at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script ? c.script : "(no script)");
    int64_t before = ctx.frameCount();
    HeadlessFrontEnd headless(ctx, fonts, 7);
    std::unique_ptr<ScriptRunner> script = c.script ? Script(c.script) : nullptr;
    EXPECT_EQ(headless.Run(script.get()), c.status);
    EXPECT_EQ(ctx.frameCount() - before, c.frames);
  }
}

// The limit is one of real time: a script still running when it passes fails, however many
// frames went by, and a script that waits in frames far beyond it is not let through by a
// fast machine either.
TEST_F(HeadlessFrontEndTest, AScriptStillRunningAfterTheRealTimeLimitFails) {
  HeadlessFrontEnd headless(ctx, fonts);
  headless.maxScriptTime = std::chrono::milliseconds(300);
  std::unique_ptr<ScriptRunner> script = Script("wait 100000000\n");
  LogCapture log;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(headless.Run(script.get()), 1);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, std::chrono::milliseconds(300));
  EXPECT_LT(took, std::chrono::seconds(60));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "script did not finish within 0.3 seconds"));
  EXPECT_GT(ctx.frameCount(), 0);
}

TEST_F(HeadlessFrontEndTest, ScreenshotsFromTheScriptAndAfterTheRunAreLayoutSizedPictures) {
  GameObject& canvas = Canvas();
  Box(canvas, "Panel", {0, 0}, {400, 300}).AddComponent<Image>().color = {1, 0, 0, 1};
  HeadlessFrontEnd headless(ctx, fonts);
  const std::filesystem::path during = folder / "during.png", after = folder / "after.png";
  EXPECT_EQ(headless.Run(Script("frames 2\nscreenshot " + during.string() + "\n").get()), 0);
  EXPECT_TRUE(headless.Screenshot(after));
  for (const std::filesystem::path& file : {during, after}) {
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << file << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, static_cast<int>(ctx.mainCamera().screenSize.x));
    EXPECT_EQ(picture->h, static_cast<int>(ctx.mainCamera().screenSize.y));
    SDL_FreeSurface(picture);
  }
  // A folder that does not exist: a logged failure, not a crash.
  EXPECT_FALSE(headless.Screenshot(folder.Path() / "missing" / "x.png"));
}

}  // namespace
}  // namespace hexfit
