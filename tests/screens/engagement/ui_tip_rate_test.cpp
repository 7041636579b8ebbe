/*
 * Drives the rating dialog through its ways out. A star marks the game as rated and leads to the
 * gift dialog, whose OK button adds two hints and lets the play continue; closing continues at
 * once and grants nothing. The fixture counts the continuations, and a test calls Open before it
 * touches a star.
 */
#include "screens/engagement/ui_tip_rate.h"

#include <gtest/gtest.h>

#include "model/engagement/rate_controller.h"
#include "model/progression/data_game_user.h"
#include "platform/services/url_opener.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UITipRateTest : public testing::GameWorld {
 protected:
  int continued = 0;
  std::string previousOpener;
  // The dialogs alone, with every screen put away.
  void SetUp() override {
    Start({.onHome = false});
    // Kept for TearDown, since the opener set here would otherwise outlast the test; `true` is a
    // command that exits successfully without doing anything.
    previousOpener = UrlOpenerProgram();
    SetUrlOpenerProgram("true");
  }
  void TearDown() override { SetUrlOpenerProgram(previousOpener); }
  void Open() {
    control->ShowTipRate(true, nullptr, nullptr);
    control->uiTipRate->SetClickCallback([this] { ++continued; });
    Settle();
  }
  Toggle& Star(int n) {
    return *Object("UITipRate/Star" + std::to_string(n)).GetComponent<Toggle>();
  }
};

TEST_F(UITipRateTest, AnyStarRatesThenTheGiftLetsThePlayOnContinue) {
  for (int star : {1, 5}) {
    SCOPED_TRACE(star);
    // The round with star 1 leaves this set and the wallet two hints richer, so the flag, `before`
    // and `continued` start afresh for star 5.
    RateController::Instance()->saveData.isRated = false;
    int before = Hints();
    continued = 0;
    Open();
    Star(star).SetIsOn(true);
    Settle();
    EXPECT_FALSE(control->uiTipRate->IsShow());
    EXPECT_TRUE(RateController::Instance()->saveData.isRated);
    ASSERT_TRUE(control->uiTipGetGift->IsShow());
    EXPECT_EQ(TextOf("UITipGetGift/mTipsNum"), "+2");
    EXPECT_EQ(TextOf("UITipGetGift/mTipsDesc"), "Congratulations!\nThanks for your appraise!");
    EXPECT_EQ(continued, 0);
    Press("UITipGetGift/OKBtn");
    EXPECT_EQ(Hints(), before + 2);
    EXPECT_EQ(continued, 1);
  }
}

TEST_F(UITipRateTest, ClosingWithoutRatingContinuesAtOnceWithoutHints) {
  int before = Hints();
  Open();
  // No frames run between this call and the check, so a continuation that waited for the animation
  // would fail here.
  Object("UITipRate/CloseDialog").GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(continued, 1);  // before the close animation has run
  Settle();
  EXPECT_FALSE(control->uiTipRate->IsShow());
  EXPECT_FALSE(control->uiTipGetGift->IsShow());
  EXPECT_FALSE(RateController::Instance()->saveData.isRated);
  EXPECT_EQ(Hints(), before);
}

TEST_F(UITipRateTest, EveryShowStartsWithAllStarsOff) {
  Open();
  // Set without notifying, the stars light up but do not count as a rating.
  Star(3).SetIsOnWithoutNotify(true);
  Star(4).SetIsOnWithoutNotify(true);
  control->uiTipRate->Close(false, false, nullptr);
  Open();
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(Star(n).isOn()) << n;
  EXPECT_TRUE(control->uiTipRate->init);
}

TEST_F(UITipRateTest, BackKeyIsIgnored) {
  Open();
  BackKey();
  EXPECT_TRUE(control->uiTipRate->IsShow());
  EXPECT_EQ(continued, 0);
}

}  // namespace
}  // namespace hexfit
