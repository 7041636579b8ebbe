#include "rewards/ui_tip_daily_login.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UITipDailyLoginTest : public testing::GameWorld {
 protected:
  // The reward screens alone, with the home put away before it rolls the day over.
  void SetUp() override { Start({.onHome = false}); }

  // What the controller does for a new login day: a fresh dialog from its template, shown,
  // then given the ladder day.
  UITipDailyLogin* Open(int day, std::function<void()> onShown = nullptr) {
    auto* gift = UIDialog::Create<UITipDailyLogin>(*canvas, "UITipDailyGift");
    if (!gift) {
      ADD_FAILURE() << "no login gift template";
      return nullptr;
    }
    gift->Show(true, nullptr, std::move(onShown));
    gift->SetDate(day);
    return gift;
  }
  std::vector<bool> Marks(const UITipDailyLogin& gift) {
    std::vector<bool> out;
    for (GameObject* m : gift.mGot) out.push_back(m && m->activeInHierarchy());
    return out;
  }
  static std::vector<bool> FirstDays(int n) {
    std::vector<bool> out(7, false);
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] = true;
    return out;
  }
  int LoginCount() { return Achievements().dataContinuousLogin.back().currentAmount; }
  int DiamondCount() { return Achievements().dataDiamond.back().currentAmount; }
};

TEST_F(UITipDailyLoginTest, EachLadderDayCreditsOnAppearingAndMarksTheDayLater) {
  struct Case {
    int day, diamonds, hints;
    const char* text;
  };
  const Case cases[] = {{1, 10, 50, "+ 50"},   {2, 20, 75, "+ 75"},   {3, 30, 100, "+ 100"},
                        {4, 40, 125, "+ 125"}, {5, 50, 150, "+ 150"}, {6, 60, 175, "+ 175"},
                        {7, 70, 200, "+ 200"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    int hints = Hints(), diamonds = Diamonds(), logins = LoginCount(),
        diamondCount = DiamondCount();
    bool appeared = false;
    UITipDailyLogin* gift = Open(c.day, [&] { appeared = true; });
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->gameObject().name(), "UITipDailyLogin");
    // The days already collected in this cycle are marked at once, today's not yet.
    EXPECT_EQ(Marks(*gift), FirstDays(c.day - 1));
    EXPECT_FALSE(gift->mGiftHint->activeSelf());
    EXPECT_EQ(Hints(), hints);  // nothing before the dialog has appeared
    Frames(30);
    EXPECT_TRUE(appeared);
    EXPECT_EQ(Hints(), hints + c.hints);
    EXPECT_EQ(Diamonds(), diamonds + c.diamonds);
    EXPECT_TRUE(Shown("UITipDailyLogin/mGifts/mGiftHint"));
    EXPECT_FALSE(Shown("UITipDailyLogin/mGiftDiamond"));
    EXPECT_EQ(TextOf("UITipDailyLogin/mGiftHintText"), c.text);
    EXPECT_EQ(Marks(*gift), FirstDays(c.day - 1));
    Seconds(UITipDailyLogin::kMarkSeconds);
    EXPECT_EQ(Marks(*gift), FirstDays(c.day));
    EXPECT_FALSE(Shown("UITipDailyLogin/mGifts"));
    // Confirming counts the login day and the diamonds towards the achievements only.
    EXPECT_EQ(LoginCount(), logins);
    Press("UITipDailyLogin/OKBtn");
    EXPECT_EQ(LoginCount(), logins + 1);
    EXPECT_EQ(DiamondCount(), diamondCount + c.diamonds);
    EXPECT_EQ(Hints(), hints + c.hints);
    EXPECT_EQ(Diamonds(), diamonds + c.diamonds);
    // Gone once confirmed, so the next login day makes a new one.
    EXPECT_EQ(Find("UITipDailyLogin"), nullptr);
    EXPECT_EQ(canvas->FindDeep("UITipDailyLogin", true), nullptr);
  }
}

TEST_F(UITipDailyLoginTest, DaySevenFromAFreshInstallCompletesTheFirstDiamondAchievements) {
  // The starting 5 diamonds were counted at install; 70 more complete 10 and 50.
  int before = Achievements().dataDiamond[0].currentAmount;
  Open(7);
  Settle();
  Press("UITipDailyLogin/OKBtn");
  EXPECT_EQ(Achievements().dataDiamond[0].currentAmount, 10);
  EXPECT_EQ(Achievements().dataDiamond[1].currentAmount, 50);
  EXPECT_EQ(Achievements().dataDiamond[2].currentAmount, before + 70);
}

TEST_F(UITipDailyLoginTest, BackKeyDoesNothingAndOkCountsOnceHoweverOftenTapped) {
  int logins = LoginCount();
  UITipDailyLogin* gift = Open(2);
  Settle();
  BackKey();
  EXPECT_TRUE(gift->IsShow());
  Click("UITipDailyLogin/OKBtn");
  Frames(2);
  Click("UITipDailyLogin/OKBtn");  // still fading out
  Settle();
  EXPECT_EQ(LoginCount(), logins + 1);
  EXPECT_EQ(Find("UITipDailyLogin"), nullptr);
}

TEST_F(UITipDailyLoginTest, ConfirmedBeforeTheDayIsMarkedNothingRunsOnTheRemovedDialog) {
  Open(1);
  Frames(30);
  Press("UITipDailyLogin/OKBtn");
  EXPECT_EQ(Find("UITipDailyLogin"), nullptr);
  // The mark's wait went with the dialog (a run under the address sanitizer would see a late
  // touch of the removed objects).
  Seconds(UITipDailyLogin::kMarkSeconds + 1);
}

TEST_F(UITipDailyLoginTest, ALadderDayOutsideTheWeekCreditsNothing) {
  for (int day : {0, 8, -1}) {
    SCOPED_TRACE(day);
    int hints = Hints(), diamonds = Diamonds(), diamondCount = DiamondCount(),
        logins = LoginCount();
    UITipDailyLogin* gift = Open(day);
    Settle();
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FALSE(gift->mGiftHint->activeSelf());
    Seconds(UITipDailyLogin::kMarkSeconds);
    EXPECT_EQ(Marks(*gift), std::vector<bool>(7, day == 8));  // the days before day 8: all
    EXPECT_FALSE(gift->mGifts->activeSelf());
    Press("UITipDailyLogin/OKBtn");
    // A day that pays nothing is no login day for the achievements either.
    EXPECT_EQ(LoginCount(), logins);
    EXPECT_EQ(DiamondCount(), diamondCount);
    EXPECT_EQ(Find("UITipDailyLogin"), nullptr);
  }
}

}  // namespace
}  // namespace hexfit
