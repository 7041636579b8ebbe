// Every reward is paid by one operation of the model, in one commit with the record that marks
// it taken, and answers what it paid; the dialogs that follow only show that number.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/game_save_data.h"
#include "foundation/messenger.h"
#include "model/engagement/fb_sdk.h"
#include "model/engagement/rate_controller.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_gifts.h"
#include "model/progression/data_game_user.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using testing::Day;
using testing::GameWorld;

class RewardPaymentsTest : public GameWorld {
 protected:
  RewardPaymentsTest() { StartServices({.clock = Day(2026, 12, 22)}); }
  void SetUp() override {
    // The managers' own first saves are not part of any reward.
    DataGameUser::Instance();
    DataGameAchievement::Instance();
    RateController::Instance();
    FBSdk::Instance();
    DataGameGifts::Instance();
    store->writes.clear();
  }
};

TEST_F(RewardPaymentsTest, EachRewardIsOneCommitThatPaysWhatItAnswers) {
  struct Case {
    const char* name;
    std::function<void()> ready;  // makes the reward due
    std::function<int()> take;    // the model's one operation; what it says it paid
    int pays;
    int paysAgain;               // a second time, with nothing made due in between
    std::set<std::string> keys;  // written in the one commit
  };
  auto claim = [] {
    std::optional<int> paid = Achievements().ClaimAchievement(Achievements().dataFirstTry);
    return paid.value_or(-1);
  };
  const Case cases[] = {
      {"an achievement claimed",
       [] { Achievements().CheckFirstTry(1); },
       claim,
       2,
       -1,
       {"DataGameUserSave", "DataFBShareSave", "dataFirstTryName", "dataFirstHintName",
        "dataFinishLevelIn10sName", "dataDailyPuzzleName", "dataContinuousLoginName",
        "dataLevelName", "dataChapterName", "dataStarName", "dataDiamondName"}},
      {"the game rated",
       [] {},
       [] { return RateController::Instance()->RewardRating(2); },
       RateController::kRateGift,
       0,
       {"DataGameUserSave", "DataFBShareSave", "RateCtrlSaveDate"}},
      // The share day only hides the offers: every completed share pays.
      {"a share completed",
       [] {},
       [] { return FBSdk::Instance()->PayShareGift(); },
       FBSdk::kShareGift,
       FBSdk::kShareGift,
       {"DataGameUserSave", "DataFBShareSave"}},
      {"a video watched to the end",
       [] {},
       [] { return DataGameGifts::Instance()->PayGift(1); },
       1,
       1,
       {"DataGameUserSave", "DataFBShareSave"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.ready();
    const int hints = Hints();
    const int commits = store->commits;
    store->writes.clear();
    EXPECT_EQ(c.take(), c.pays);
    EXPECT_EQ(Hints(), hints + c.pays);
    EXPECT_EQ(store->commits, commits + 1);
    EXPECT_EQ(store->Keys(), c.keys);
    EXPECT_NE(Stored("DataGameUserSave").find("\"tipGifts\":" + std::to_string(hints + c.pays)),
              std::string::npos);

    EXPECT_EQ(c.take(), c.paysAgain);
    EXPECT_EQ(Hints(), hints + c.pays + (c.paysAgain > 0 ? c.paysAgain : 0));
  }
  EXPECT_TRUE(Achievements().dataFirstTry.finished);
  EXPECT_TRUE(RateController::Instance()->saveData.isRated);
  EXPECT_FALSE(User().CanShare());
}

TEST_F(RewardPaymentsTest, GiftsByTheEventArePaidOnceAndAnnouncedOnceStored) {
  DataGameGifts& gifts = *DataGameGifts::Instance();
  std::vector<std::string> heard;
  gifts.giftPaid.AddListener([&](int hints) {
    // Told only once the hints are in the store.
    heard.push_back(std::to_string(hints) + " with " + std::to_string(Hints()) + " stored as " +
                    (Stored("DataGameUserSave").find("\"tipGifts\":" + std::to_string(Hints())) !=
                             std::string::npos
                         ? "paid"
                         : "unpaid"));
  });
  const int start = Hints();
  // Listening again (the controller does as the main scene starts) does not pay twice.
  gifts.Listen();
  gifts.Listen();
  Messenger::Broadcast("GET_GIFTS", 1);
  EXPECT_EQ(Hints(), start + 1);
  {
    // Inside someone else's transaction the announcement waits for its commit.
    GameSaveData::Transaction commit;
    Messenger::Broadcast("GET_GIFTS", 3);
    EXPECT_EQ(heard.size(), 1u);
  }
  // A gift never takes hints away.
  Messenger::Broadcast("GET_GIFTS", 0);
  Messenger::Broadcast("GET_GIFTS", -4);
  EXPECT_EQ(Hints(), start + 4);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"1 with " + std::to_string(start + 1) + " stored as paid",
                                      "3 with " + std::to_string(start + 4) + " stored as paid"}));
}

TEST_F(RewardPaymentsTest, AClaimOnlyPaysACompleteAchievementAndNeverTakesHints) {
  DataGameAchievement& achievements = Achievements();
  const int hints = Hints();
  // In progress: nothing to claim, nothing stored.
  store->writes.clear();
  EXPECT_EQ(achievements.ClaimAchievement(achievements.dataFirstHint), std::nullopt);
  EXPECT_TRUE(store->writes.empty());
  EXPECT_FALSE(achievements.dataFirstHint.finished);
  // A damaged record's negative reward claims the achievement but takes nothing.
  achievements.CheckFirstHint(1);
  achievements.dataFirstHint.rewardAmount = -5;
  EXPECT_EQ(achievements.GetClaimableCount(), 1);
  EXPECT_EQ(achievements.ClaimAchievement(achievements.dataFirstHint), 0);
  EXPECT_TRUE(achievements.dataFirstHint.finished);
  EXPECT_EQ(achievements.GetClaimableCount(), 0);
  EXPECT_EQ(Hints(), hints);
}

}  // namespace
}  // namespace hexfit
