/*
 * Checks the banner that announces a newly opened mode: its text, its place on the canvas and the
 * ways it goes away. Open shows it through the controller and then hands it the mode name from
 * which the line is built. Left alone, the banner times out and the result dialog under it stays;
 * pressed, it takes that dialog with it.
 */
#include "screens/shell/ui_tip_top.h"

#include <gtest/gtest.h>

#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UITipTopTest : public testing::GameWorld {
 protected:
  // The dialogs alone, with every screen put away.
  void SetUp() override { Start({.onHome = false}); }

  void Open(const std::string& mode) {
    control->ShowTipTop(true, nullptr, nullptr);
    control->uiTipTop->SetDesc(mode);
  }
};

TEST_F(UITipTopTest, TellsWhichModeOpened) {
  struct Case {
    std::string mode, line;
  };
  for (const Case& c :
       {Case{"Brain Mode", "Brain Mode! Open Up!"}, Case{"Magic", "Magic! Open Up!"}}) {
    Open(c.mode);
    EXPECT_EQ(TextOf("UITipTop/mDesc"), c.line);
    EXPECT_EQ(control->uiTipTop->mModeName, c.mode);
  }
}

TEST_F(UITipTopTest, LiesAboveTheResultDialogAndLeavesOnItsOwn) {
  control->ShowTipScore(false, nullptr, nullptr);
  Open("Magic");
  GameObject& banner = control->uiTipTop->gameObject();
  // Sibling indexes start at 0, so childCount - 1 is the last child and nothing on the canvas
  // comes after the banner.
  EXPECT_EQ(banner.GetSiblingIndex(), static_cast<int>(canvas->childCount()) - 1);
  // The show animation, then two seconds.
  Frames(30);
  EXPECT_TRUE(control->uiTipTop->IsShow());
  Frames(120);
  Settle();
  EXPECT_FALSE(control->uiTipTop->IsShow());
  EXPECT_TRUE(control->uitipscore->IsShow());
}

TEST_F(UITipTopTest, PressingItLeavesTheResultDialog) {
  control->ShowTipScore(true, nullptr, nullptr);
  Open("Brain Mode");
  Settle();
  Press("UITipTop/GoToBtn");
  Settle();
  EXPECT_FALSE(control->uiTipTop->IsShow());
  EXPECT_FALSE(control->uitipscore->IsShow());
}

TEST_F(UITipTopTest, ClosedEarlyItsTimerEndsWithIt) {
  Open("Magic");
  Frames(30);
  control->uiTipTop->Close(false, false, nullptr);
  Open("Regular-S");
  // Shown again one second later: the first timer must not close the second showing early.
  Frames(100);
  EXPECT_TRUE(control->uiTipTop->IsShow());
}

TEST_F(UITipTopTest, BackKeyIsIgnored) {
  Open("Magic");
  Frames(5);
  ctx.input().FeedKey(Key::Back);
  // Six frames in all since opening, far short of the two-second timeout, so a closed banner here
  // could be blamed on the key.
  Frames(1);
  EXPECT_TRUE(control->uiTipTop->IsShow());
}

}  // namespace
}  // namespace hexfit
