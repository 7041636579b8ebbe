/*
 * Checks both answers to the question asked before a level is left. OpenLevelAndAsk brings up
 * level 1 with the question over it; a test then answers and compares which of the question, the
 * play screen and the home are showing. Confirming goes back to the home, staying keeps the level.
 */
#include "screens/shell/ui_tip_quit.h"

#include <gtest/gtest.h>

#include "model/progression/data_game_progress.h"
#include "screens/puzzle/ui_game.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

// A level opened from the home, with the leave-level question over it.
class TipQuitTest : public testing::GameWorld {
 protected:
  void OpenLevelAndAsk() {
    Start({.loginToday = true});
    Settle();
    Chosen().gameMode = Define::GameMode::normal;
    Chosen().mPresentMode = *DataGameProgress::Instance()->GetGameModeData(1);
    Chosen().mPresentLevelId = 1;
    // The home is closed before the level opens, so finding it shown after the confirm proves that
    // leaving the level brought it back.
    home->Close(false, false, nullptr);
    control->ShowGame(true, home, nullptr);
    Settle();
    ASSERT_TRUE(control->uigame->IsShow());
    control->ShowTipQuit(true, nullptr, nullptr);
    Settle();
    ASSERT_TRUE(tipQuit->IsShow());
  }
};

TEST_F(TipQuitTest, ConfirmingLeavesTheLevelForTheScreenItWasOpenedFrom) {
  OpenLevelAndAsk();
  Click("UITipQuit/ClickToQuit");
  // The play screen waits for the question to have gone.
  Frames(1);
  EXPECT_TRUE(control->uigame->IsShow());
  Settle();
  EXPECT_FALSE(tipQuit->IsShow());
  EXPECT_FALSE(control->uigame->IsShow());
  EXPECT_TRUE(home->IsShow());
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(TipQuitTest, StayingClosesOnlyTheQuestion) {
  OpenLevelAndAsk();
  Press("UITipQuit/DoClose");
  EXPECT_FALSE(tipQuit->IsShow());
  EXPECT_TRUE(control->uigame->IsShow());
  EXPECT_FALSE(home->IsShow());
}

}  // namespace
}  // namespace hexfit
