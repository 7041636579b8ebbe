// The play screen's layout as a player meets it.
#include "layout/game_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class GameLayoutTest : public testing::GameWorld {};

// Icon and label each, the same size, the icons in the same place.
TEST_F(GameLayoutTest, TheFooterButtonsAreOneFamily) {
  Start();
  const std::vector<std::string> footer{"UIGame/ReStartGame", "UIGame/HitTip",
                                        "UIGame/ShowAchievement"};
  for (const std::string& path : footer) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Object(path).RectSize(), Object(footer.front()).RectSize());
    EXPECT_NE(Object(path + "/Icon").GetComponent<Image>()->sprite, nullptr);
    EXPECT_FALSE(TextOf(path + "/Label").empty());
    EXPECT_EQ(Object(path + "/Icon").localPosition(),
              Object(footer.front() + "/Icon").localPosition());
  }
}

}  // namespace
}  // namespace hexfit
