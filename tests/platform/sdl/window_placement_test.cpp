// Where the window opens: within the desktop's usable area in the layout's shape, at the size
// the player left it when that still fits; and the size kept between starts.
#include "platform/sdl/window_placement.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

TEST(WindowPlacement, TheWindowFitsTheUsableDesktopWithItsTitleBar) {
  struct Case {
    const char* what;
    WindowRect usable;
    // Zero asks for no particular scale: the window takes the remembered size or is fitted to the
    // desktop.
    float scale;
    std::optional<WindowSize> remembered;
    int frameTop;
    WindowRect want;
  };
  const WindowRect desk{0, 0, 1280, 1024};
  // With no scale given the height decides here: 1024 / 1280 = 0.8, so 720 becomes 576 wide and x
  // is (1280 - 576) / 2 = 352. A title bar of 30 leaves 994, and 994 * 720 / 1280 = 559.125 gives
  // 559; the panel case's 591.75 gives 592, so widths are rounded, not cut off.
  const Case cases[] = {
      {"a 1024-high desktop, fitted", desk, 0, {}, 0, {352, 0, 576, 1024}},
      {"its title bar stays on the screen", desk, 0, {}, 30, {360, 30, 559, 994}},
      {"a scale of 1 that would not fit is shrunk", desk, 1, {}, 0, {352, 0, 576, 1024}},
      {"a scale that fits is kept", desk, 0.5f, {}, 0, {460, 192, 360, 640}},
      {"the size the player left", desk, 0, WindowSize{500, 900}, 0, {390, 62, 500, 900}},
      {"a remembered size larger than the desktop",
       desk,
       0,
       WindowSize{2000, 2000},
       0,
       {0, 0, 1280, 1024}},
      {"a remembered size too small to use", desk, 0, WindowSize{100, 100}, 0, {352, 0, 576, 1024}},
      {"a panel at the top of the desktop", {0, 28, 1920, 1052}, 0, {}, 0, {664, 28, 592, 1052}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowRect r = PlaceWindow(c.usable, 720, 1280, c.scale, c.remembered, c.frameTop, 0);
    EXPECT_EQ(r.x, c.want.x);
    EXPECT_EQ(r.y, c.want.y);
    EXPECT_EQ(r.w, c.want.w);
    EXPECT_EQ(r.h, c.want.h);
    // The rectangle leaves out the title bar, which lies frameTop above r.y.
    EXPECT_GE(r.y - c.frameTop, c.usable.y) << "the top is on the screen";
    EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h) << "and the bottom";
  }
}

TEST(WindowPlacement, TheSizeIsKeptAndABadFileIsLeftAlone) {
  testing::TempFolder folder;
  const auto file = folder.Path() / "window-size.txt";
  EXPECT_FALSE(ReadWindowSize(file)) << "nothing kept yet";
  ASSERT_TRUE(WriteWindowSize(file, {540, 960}));
  std::optional<WindowSize> kept = ReadWindowSize(file);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->w, 540);
  EXPECT_EQ(kept->h, 960);
  // The last two are well-formed pairs, refused for their range alone.
  for (const char* bad : {"", "540", "540 x", "-5 960", "540 960 7", "540 100", "9999999 960"}) {
    SCOPED_TRACE(bad);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read.
    std::ofstream(file, std::ios::trunc) << bad;
    EXPECT_FALSE(ReadWindowSize(file));
  }
  // A missing parent folder is reported as false, not thrown.
  EXPECT_FALSE(WriteWindowSize(folder.Path() / "no such folder" / "window-size.txt", {540, 960}));
}

}  // namespace
}  // namespace hexfit
