/*
 * Exercises the dialog that sells a locked rotate mode for 60 diamonds. A test opens it for a mode
 * through the controller, lets it settle, then taps Unlock or sends the back key. The lock is read
 * from the progress data and the balance from the user's diamonds, so the checks cover the
 * purchase itself as well as the dialog closing.
 */
#include "screens/shell/ui_tip_rotate_item_unlock.h"

#include <gtest/gtest.h>

#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UITipRotateItemUnlockTest : public testing::GameWorld {
 protected:
  // The dialogs alone, with every screen put away.
  void SetUp() override { Start({.onHome = false}); }

  bool Locked(int mode) { return Progress().GetRotateGameModeData(mode)->isLock; }
};

TEST_F(UITipRotateItemUnlockTest, SixtyDiamondsBuyTheMode) {
  SetDiamonds(60);
  ASSERT_TRUE(Locked(4));
  control->ShowUnlock(4);
  Settle();
  Press("UITipRotateItemUnlock/Unlock");
  EXPECT_FALSE(Locked(4));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_FALSE(control->uiTipRotateItemUnlock->IsShow());
}

TEST_F(UITipRotateItemUnlockTest, AModeIsPaidForOnceHoweverOftenUnlockIsTapped) {
  SetDiamonds(200);
  control->ShowUnlock(4);
  Settle();
  Click("UITipRotateItemUnlock/Unlock");
  Frames(2);
  Click("UITipRotateItemUnlock/Unlock");  // still fading out
  Settle();
  EXPECT_FALSE(Locked(4));
  // One payment leaves 200 - 60 = 140; a second one would leave 80.
  EXPECT_EQ(Diamonds(), 140);
  // Offered again once bought, it takes nothing.
  control->ShowUnlock(4);
  Settle();
  Press("UITipRotateItemUnlock/Unlock");
  EXPECT_EQ(Diamonds(), 140);
  EXPECT_FALSE(control->uiTipRotateItemUnlock->IsShow());
  EXPECT_FALSE(control->uiTipNoDiamond->IsShow());
}

TEST_F(UITipRotateItemUnlockTest, FewerDiamondsTakeNothing) {
  // One diamond short of the price: the tap still closes the dialog, but the mode stays locked and
  // the balance stays whole.
  SetDiamonds(59);
  control->ShowUnlock(4);
  Settle();
  Press("UITipRotateItemUnlock/Unlock");
  EXPECT_TRUE(Locked(4));
  EXPECT_EQ(Diamonds(), 59);
  EXPECT_FALSE(control->uiTipRotateItemUnlock->IsShow());
}

TEST_F(UITipRotateItemUnlockTest, BackKeyClosesIt) {
  control->ShowUnlock(3);
  Settle();
  BackKey();
  EXPECT_FALSE(control->uiTipRotateItemUnlock->IsShow());
  EXPECT_TRUE(Locked(3));
}

}  // namespace
}  // namespace hexfit
