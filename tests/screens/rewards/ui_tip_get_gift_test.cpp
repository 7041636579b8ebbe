/*
 * Checks that the gift dialogs only display a gift and leave the hint balance alone when
 * confirmed. Each test opens a dialog through the controller or a broadcast, lets it settle, then
 * reads its labels by object path and presses OK. The balance is read before opening, so a payment
 * made by either the opening or the confirmation would show.
 */
#include "screens/rewards/ui_tip_get_gift.h"

#include <gtest/gtest.h>

#include "foundation/messenger.h"
#include "model/progression/data_game_user.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UITipGetGiftTest : public testing::GameWorld {
 protected:
  // The dialogs alone, with every screen put away.
  void SetUp() override { Start({.onHome = false}); }

  void Open(int gift, const std::string& text) {
    control->ShowTipGetGift(true, nullptr, nullptr);
    control->uiTipGetGift->SetGiftText(gift, text);
    Settle();
  }
};

TEST_F(UITipGetGiftTest, TheDialogShowsAGiftPaidBeforeItAndConfirmingPaysNothingMore) {
  int before = Hints();
  Open(5, "Congratulations!\nGot a gift!");
  EXPECT_EQ(TextOf("UITipGetGift/mTipsNum"), "+5");
  EXPECT_EQ(TextOf("UITipGetGift/mTipsDesc"), "Congratulations!\nGot a gift!");
  EXPECT_TRUE(Shown("UITipGetGift/mGiftBulb"));
  Click("UITipGetGift/OKBtn");
  Frames(2);
  // Two frames are too few for the fade to end, so this click reaches a dialog already closing and
  // must not count as a second confirmation.
  Click("UITipGetGift/OKBtn");  // still fading out
  Settle();
  EXPECT_FALSE(control->uiTipGetGift->IsShow());
  EXPECT_EQ(Hints(), before);

  // A gift of 0 hides the bulb and replaces the text passed in with the dialog's own message.
  Open(0, "Congratulations!\nCompleted the Daily level!");
  EXPECT_FALSE(Shown("UITipGetGift/mGiftBulb"));
  EXPECT_EQ(TextOf("UITipGetGift/mTipsDesc"), "You have already solved it.\nCome back tomorrow!");
  Press("UITipGetGift/OKBtn");
  EXPECT_EQ(Hints(), before);
}

TEST_F(UITipGetGiftTest, TheClickCallbackRunsForOneConfirmationOnly) {
  int runs = 0;
  Open(1, "a");
  control->uiTipGetGift->SetClickCallback([&] { ++runs; });
  Press("UITipGetGift/OKBtn");
  EXPECT_EQ(runs, 1);
  // Opened again without setting a callback: the count stays at 1, so the earlier callback must
  // not survive into this showing.
  Open(1, "b");
  Press("UITipGetGift/OKBtn");
  EXPECT_EQ(runs, 1);
}

TEST_F(UITipGetGiftTest, BackKeyLeavesItOpen) {
  Open(3, "x");
  BackKey();
  EXPECT_TRUE(control->uiTipGetGift->IsShow());
}

TEST_F(UITipGetGiftTest, GiftsEventOpensTheAdsCopy) {
  int before = Hints();
  Messenger::Broadcast("GET_GIFTS", 2);
  // Paid as the event arrives, whatever becomes of the dialog.
  EXPECT_EQ(Hints(), before + 2);
  Settle();
  EXPECT_TRUE(control->uiTipGetGiftAds->IsShow());
  EXPECT_FALSE(control->uiTipGetGift->IsShow());
  EXPECT_EQ(TextOf("UITipGetGiftAds/mTipsNum"), "+2");
  EXPECT_EQ(TextOf("UITipGetGiftAds/mTipsDesc"), "Congratulations!\nGot a gift!");
  Press("UITipGetGiftAds/OKBtn");
  EXPECT_EQ(Hints(), before + 2);
}

// The claim and the reward board paid before they opened these: the copies only tell.
TEST_F(UITipGetGiftTest, AchievementAndRewardCopiesShowWhatWasPaidAndPayNothing) {
  int before = Hints();
  control->ShowGetGiftAchievement(4);
  // Opened before the first is confirmed: the two are separate dialogs, so +4 and +7 must not
  // overwrite each other.
  control->ShowGetGiftReward(7);
  Settle();
  EXPECT_EQ(TextOf("UITipGetGiftAchievement/mTipsNum"), "+4");
  EXPECT_EQ(TextOf("UITipGetGiftReward/mTipsNum"), "+7");
  Press("UITipGetGiftAchievement/OKBtn");
  Press("UITipGetGiftReward/OKBtn");
  EXPECT_EQ(Hints(), before);
}

}  // namespace
}  // namespace hexfit
