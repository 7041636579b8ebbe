#include "screens/rewards/ui_tip_daily_login.h"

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

  // A new login day at ladder day `day` (1 to 7), counted as the home counts it, then its gift
  // shown as the controller shows it: a fresh dialog from its template, given the day.
  UITipDailyLogin* Open(int day, std::function<void()> onShown = nullptr) {
    User().dataGameUserSave.continuousLoginTimes = day - 1;
    User().dataGameUserSave.loginTime = 0;
    if (!User().RollOverLoginDay()) {
      ADD_FAILURE() << "no new login day";
      return nullptr;
    }
    control->ShowDailyLogin(true, nullptr, std::move(onShown));
    return Gift();
  }
  // A dialog shown for a ladder day without a login day counted first.
  UITipDailyLogin* OpenAlone(int day) {
    auto* gift = UIDialog::Create<UITipDailyLogin>(*canvas, "UITipDailyGift");
    if (!gift) {
      ADD_FAILURE() << "no login gift template";
      return nullptr;
    }
    gift->Show(true, nullptr, nullptr);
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

TEST_F(UITipDailyLoginTest, EachLadderDayIsPaidWithTheDayAndShownOnceTheDialogHasAppeared) {
  struct Case {
    int day, diamonds, hints;
    const char* text;
  };
  const Case cases[] = {{1, 10, 50, "+ 50"},   {2, 20, 75, "+ 75"},   {3, 30, 100, "+ 100"},
                        {4, 40, 125, "+ 125"}, {5, 50, 150, "+ 150"}, {6, 60, 175, "+ 175"},
                        {7, 70, 200, "+ 200"}};
  testing::AchievementEvents events;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    int hints = Hints(), diamonds = Diamonds(), logins = LoginCount(),
        diamondCount = DiamondCount();
    bool appeared = false;
    events.Take();
    UITipDailyLogin* gift = Open(c.day, [&] { appeared = true; });
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->gameObject().name(), "UITipDailyLogin");
    // Paid and counted with the login day itself, before anything is seen.
    EXPECT_EQ(Hints(), hints + c.hints);
    EXPECT_EQ(Diamonds(), diamonds + c.diamonds);
    EXPECT_EQ(LoginCount(), logins + 1);
    EXPECT_EQ(DiamondCount(), diamondCount + c.diamonds);
    // The days already collected in this cycle are marked at once, today's not yet.
    EXPECT_EQ(Marks(*gift), FirstDays(c.day - 1));
    EXPECT_FALSE(gift->mGiftHint->activeSelf());
    Frames(30);
    EXPECT_TRUE(appeared);
    EXPECT_TRUE(Shown("UITipDailyLogin/mGifts/mGiftHint"));
    EXPECT_FALSE(Shown("UITipDailyLogin/mGiftDiamond"));
    EXPECT_EQ(TextOf("UITipDailyLogin/mGiftHintText"), c.text);
    EXPECT_EQ(Marks(*gift), FirstDays(c.day - 1));
    Seconds(UITipDailyLogin::kMarkSeconds);
    EXPECT_EQ(Marks(*gift), FirstDays(c.day));
    EXPECT_FALSE(Shown("UITipDailyLogin/mGifts"));
    // What the day completed is announced once the gift is confirmed.
    std::vector<std::string> completed = events.Take();
    EXPECT_TRUE(completed.empty());
    Press("UITipDailyLogin/OKBtn");
    EXPECT_EQ(Hints(), hints + c.hints);
    EXPECT_EQ(Diamonds(), diamonds + c.diamonds);
    EXPECT_EQ(LoginCount(), logins + 1);
    if (c.day == 2) {
      EXPECT_EQ(events.Take(), std::vector<std::string>{"Login day 2"});
    }
    // Gone once confirmed, so the next login day makes a new one.
    EXPECT_EQ(Find("UITipDailyLogin"), nullptr);
    EXPECT_EQ(canvas->FindDeep("UITipDailyLogin", true), nullptr);
  }
}

TEST_F(UITipDailyLoginTest, TheGameEndingBeforeTheGiftIsSeenLosesNothing) {
  int hints = Hints(), diamonds = Diamonds(), logins = LoginCount();
  ASSERT_NE(Open(3), nullptr);
  // Gone before the dialog has even appeared, let alone been confirmed.
  Restart();
  StartManagers();
  EXPECT_EQ(Hints(), hints + 100);
  EXPECT_EQ(Diamonds(), diamonds + 30);
  EXPECT_EQ(LoginCount(), logins + 1);
  EXPECT_FALSE(User().RollOverLoginDay()) << "the day is counted already";
}

TEST_F(UITipDailyLoginTest, DaySevenFromAFreshInstallCompletesTheFirstDiamondAchievements) {
  // The starting 5 diamonds were counted at install; 70 more complete 10 and 50.
  int before = Achievements().dataDiamond[0].currentAmount;
  Open(7);
  EXPECT_EQ(Achievements().dataDiamond[0].currentAmount, 10);
  EXPECT_EQ(Achievements().dataDiamond[1].currentAmount, 50);
  EXPECT_EQ(Achievements().dataDiamond[2].currentAmount, before + 70);
}

TEST_F(UITipDailyLoginTest, BackKeyDoesNothingAndOkActsOnceHoweverOftenTapped) {
  testing::AchievementEvents events;
  UITipDailyLogin* gift = Open(2);
  Settle();
  BackKey();
  EXPECT_TRUE(gift->IsShow());
  Click("UITipDailyLogin/OKBtn");
  Frames(2);
  Click("UITipDailyLogin/OKBtn");  // still fading out
  Settle();
  // The first counted day on a fresh install: 5 + 20 diamonds.
  EXPECT_EQ(events.Take(), std::vector<std::string>{"10 Diamonds"});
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

TEST_F(UITipDailyLoginTest, ALadderDayOutsideTheWeekOrNoDayCountedShowsAndCreditsNothing) {
  for (int day : {0, 8, -1, 3}) {
    SCOPED_TRACE(day);
    int hints = Hints(), diamonds = Diamonds(), diamondCount = DiamondCount(),
        logins = LoginCount();
    UITipDailyLogin* gift = OpenAlone(day);
    Settle();
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FALSE(gift->mGiftHint->activeSelf());
    Seconds(UITipDailyLogin::kMarkSeconds);
    EXPECT_EQ(Marks(*gift), day == 3 ? FirstDays(3) : std::vector<bool>(7, day == 8));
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
