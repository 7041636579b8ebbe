// A count badge holds its number: round for one or two digits, wider for three and more, with
// the number's box always inside the badge.
#include "layout/badge_fit.h"

#include <gtest/gtest.h>

#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class BadgeFitTest : public testing::GameWorld {};

TEST_F(BadgeFitTest, TheHintBadgeWidensForThreeDigits) {
  testing::GameSetup setup;
  setup.loginToday = true;
  Start(setup);
  Settle();
  Play(Define::GameMode::normal, 1, 1);
  GameObject& badge = Object("UIGame/HitTip/mTipNumber");
  GameObject& number = Object("UIGame/HitTip/mTipNumber/uiLevelTipNum");
  struct Case {
    int hints;
    bool round;
  };
  float twoDigits = 0;
  for (Case c : {Case{5, true}, Case{25, true}, Case{250, false}, Case{2500, false}}) {
    SCOPED_TRACE(c.hints);
    SetHints(c.hints);
    game->UpdateHintsNum();
    Frames(2);
    ASSERT_EQ(TextOf("UIGame/HitTip/mTipNumber/uiLevelTipNum"), std::to_string(c.hints));
    Vec2 size = badge.RectSize();
    if (c.round) {
      EXPECT_FLOAT_EQ(size.x, size.y);
      twoDigits = size.x;
    } else {
      EXPECT_GT(size.x, twoDigits + 10);
    }
    EXPECT_LT(number.RectSize().x, size.x);
    EXPECT_LT(number.RectSize().y, size.y);
  }
}

}  // namespace
}  // namespace hexfit
