/*
 * Puts RefuseInvisibleDriver through a table that pairs the driver SDL ended up on with the value
 * of SDL_VIDEODRIVER. An empty answer lets the driver through, and other text is the reason for
 * turning it down, which must also tell the user how to ask for that driver.
 */
#include "platform/sdl/video_driver.h"

#include <gtest/gtest.h>

namespace hexfit {
namespace {

TEST(VideoDriverTest, InvisibleDriversCountOnlyWhenAskedForByName) {
  struct Case {
    const char* current;
    const char* requested;  // SDL_VIDEODRIVER
    // Names in the request match whole, with case and surrounding spaces ignored: "x11, dummy "
    // admits dummy, "dummyx" does not.
    bool allowed;
  };
  const Case cases[] = {
      {"x11", nullptr, true},
      {"wayland", "", true},
      {"kmsdrm", "x11", true},  // SDL went on down its list: still a display
      {"offscreen", nullptr, false},
      {"dummy", nullptr, false},
      {"offscreen", "", false},
      {"offscreen", "x11", false},  // asked for a display, got none
      {"offscreen", "dummy", false},
      {"offscreen", "offscreen", true},
      {"offscreen", "OFFSCREEN", true},
      {"dummy", "x11,dummy", true},
      {"dummy", "x11, dummy ", true},
      {"dummy", "dummyx", false},
      {"dummy", ",,", false},
      {nullptr, nullptr, false},
      {"", "dummy", false},
  };
  for (const Case& c : cases) {
    std::string why = RefuseInvisibleDriver(c.current, c.requested);
    EXPECT_EQ(why.empty(), c.allowed) << (c.current ? c.current : "(none)") << " with "
                                      << (c.requested ? c.requested : "(unset)") << ": " << why;
  }
  std::string why = RefuseInvisibleDriver("offscreen", nullptr);
  EXPECT_NE(why.find("offscreen"), std::string::npos) << why;
  EXPECT_NE(why.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << "says how to ask for it";
}

}  // namespace
}  // namespace hexfit
