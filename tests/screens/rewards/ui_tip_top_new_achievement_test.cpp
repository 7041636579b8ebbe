#include "screens/rewards/ui_tip_top_new_achievement.h"

#include <gtest/gtest.h>

#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UITipTopNewAchievementTest : public testing::GameWorld {
 protected:
  // The reward screens alone, with the home put away before it rolls the day over.
  void SetUp() override { Start({.onHome = false}); }

  void ShowNotice(const std::string& name) {
    notice->SetDesc(name);
    notice->Show(true, nullptr, nullptr);
  }
};

TEST_F(UITipTopNewAchievementTest, ClosesByItselfTwoSecondsAfterAppearingAboveEveryDialog) {
  control->ShowTipTop(false, nullptr, nullptr);
  ShowNotice("First try");
  EXPECT_EQ(TextOf("UITipTopNewAchievement/mAchievementName"), "First try");
  EXPECT_EQ(notice->gameObject().GetSiblingIndex(), static_cast<int>(canvas->childCount()) - 1);
  Seconds(1);
  ctx.input().FeedKey(Key::Back);  // ignored
  Frames(1);
  Seconds(1.1);
  EXPECT_TRUE(notice->IsShow());
  Seconds(1);
  EXPECT_FALSE(notice->IsShow());
  EXPECT_FALSE(achievement->IsShow());
}

TEST_F(UITipTopNewAchievementTest, TapWithinTheTwoSecondsOpensTheScreenAndNoSecondCloseFollows) {
  ShowNotice("First try");
  Seconds(1);
  Click("UITipTopNewAchievement/GetBtn");
  Seconds(0.5);
  EXPECT_FALSE(notice->IsShow());
  EXPECT_TRUE(achievement->IsShow());
  // Shown again at once, the notice gets its own full two seconds: the first one's timer is
  // gone.
  ShowNotice("First hint");
  Seconds(1.8);
  EXPECT_TRUE(notice->IsShow());
  EXPECT_EQ(TextOf("UITipTopNewAchievement/mAchievementName"), "First hint");
  Seconds(1);
  EXPECT_FALSE(notice->IsShow());
  EXPECT_TRUE(achievement->IsShow());
}

TEST_F(UITipTopNewAchievementTest, OneNoticeAtATimeWhileTheBadgesCountEveryCompletion) {
  // 5 starting diamonds plus 95 complete three diamond achievements in one check.
  Achievements().CheckDiamond(95);
  Frames(2);
  EXPECT_TRUE(notice->IsShow());
  EXPECT_EQ(TextOf("UITipTopNewAchievement/mAchievementName"), "10 Diamonds");
  EXPECT_EQ(TextOf("UIGame/mAchievementNumText"), "3");
  EXPECT_EQ(TextOf("UIDaily/mAchievementNumText"), "3");
  Seconds(1);
  // Arriving while the notice is up: counted, not shown, not kept for later.
  Achievements().CheckFirstTry(1);
  Frames(2);
  EXPECT_EQ(TextOf("UITipTopNewAchievement/mAchievementName"), "10 Diamonds");
  EXPECT_EQ(TextOf("UIGame/mAchievementNumText"), "4");
  Seconds(3);
  EXPECT_FALSE(notice->IsShow());
}

}  // namespace
}  // namespace hexfit
