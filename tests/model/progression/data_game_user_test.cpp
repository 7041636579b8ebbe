/*
 * Checks the player's wallet record: the login ladder, hints, diamonds, daily puzzles, sharing and
 * a one-time achievement catch-up. A test that needs earlier records puts them in the store before
 * it first touches DataGameUser::Instance(). It then acts on the user and compares the stored
 * JSON, often as one whole text built by UserSave. Days are matched by day of the month, with the
 * 17th as the usual today. Commits and writes are counted too, so a change saved twice or not at
 * all fails.
 */
#include "model/progression/data_game_user.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/game_save_data.h"
#include "platform/services/log.h"
#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;

struct Task {
  int id;
  int state;
};

// A missing task becomes the bare word null, as in a record from before the first login day.
// Task{3, 2}, a finished puzzle 3, becomes {"id":3,"levelState":2}.
std::string TaskJson(const std::optional<Task>& t) {
  if (!t) return "null";
  return "{\"id\":" + std::to_string(t->id) + ",\"levelState\":" + std::to_string(t->state) + "}";
}

// The expected record in plain numbers. Tests fill it by position, so the field order is part of
// the cases. tips and coins come last and may be left out; the defaults 40 and 70 are the
// left-hand terms in sums such as 40 + 125.
struct UserSave {
  int loginTime;
  int ladder;
  int daily;
  std::optional<Task> easy, normal, hard;
  int tips = 40;
  int coins = 70;

  // The members follow the stored text, not the fields above, because the result is compared as
  // one string: tipGifts and coins stand before finishDailyTimes.
  std::string Json() const {
    return "{\"loginTime\":" + std::to_string(loginTime) +
           ",\"continuousLoginTimes\":" + std::to_string(ladder) +
           ",\"tipGifts\":" + std::to_string(tips) + ",\"coins\":" + std::to_string(coins) +
           ",\"finishDailyTimes\":" + std::to_string(daily) +
           ",\"dailyEasyTask\":" + TaskJson(easy) + ",\"dailyNormalTask\":" + TaskJson(normal) +
           ",\"dailyHardTask\":" + TaskJson(hard) + "}";
  }
};

class DataGameUserTest : public GameWorld {
 protected:
  // The app opened on an ordinary day; the managers start when a test first touches them.
  DataGameUserTest() { StartServices({.clock = kDay}); }

  DataGameUser& StartUser() { return *DataGameUser::Instance(); }
  // A returning player whose records are already stored.
  DataGameUser& StartWith(const UserSave& user, const DateTime& day) {
    // The records go in before StartUser, since the manager starts at its first touch. The "1"
    // marks the achievement catch-up as done, so the start does not run it on these coins.
    NewInstall(day);
    Put("DataGameUserSave", user.Json());
    Put("DataUserFixAchievementTimes", "1");
    return StartUser();
  }
};

// A roll-over counts when the stored day of the month differs from today's, higher or lower: 30 to
// 2 and 1 to 31 both count, 17 to 17 does not. However many days have passed, the ladder and the
// daily number move one step. The gift depends on the new ladder day: day 1 adds 50 hints and 10
// diamonds, day 4 adds 125 and 40, day 7 adds 200 and 70.
TEST_F(DataGameUserTest, TheDayRollOverCountsOneLoginDayPerNewDayOfTheMonth) {
  struct Case {
    const char* name;
    std::optional<UserSave> before;  // nothing: a new player
    DateTime day;
    bool counted;
    UserSave after;
  };
  const Task open3{3, 1};
  const Case cases[] = {
      {"a first start on the 1st of a month",
       std::nullopt,
       Day(2026, 4, 1),
       true,
       {1, 1, 1, Task{1, 1}, Task{1, 1}, Task{1, 1}, 5 + 50, 5 + 10}},
      {"a first start mid-month",
       std::nullopt,
       kDay,
       true,
       {17, 1, 1, Task{1, 1}, Task{1, 1}, Task{1, 1}, 5 + 50, 5 + 10}},
      {"back after five days: one step only, yesterday's puzzles replaced",
       UserSave{12, 3, 3, Task{3, 2}, open3, open3}, kDay, true,
       UserSave{17, 4, 4, Task{4, 1}, Task{4, 1}, Task{4, 1}, 40 + 125, 70 + 40}},
      {"the next day", UserSave{16, 1, 9, Task{9, 2}, Task{9, 2}, Task{9, 2}}, kDay, true,
       UserSave{17, 2, 10, Task{10, 1}, Task{10, 1}, Task{10, 1}, 40 + 75, 70 + 20}},
      {"day 7 of the ladder is followed by day 1", UserSave{16, 7, 50, open3, open3, open3}, kDay,
       true, UserSave{17, 1, 51, Task{51, 1}, Task{51, 1}, Task{51, 1}, 40 + 50, 70 + 10}},
      {"daily puzzle 210 is followed by 1", UserSave{16, 2, 210, open3, open3, open3}, kDay, true,
       UserSave{17, 3, 1, Task{1, 1}, Task{1, 1}, Task{1, 1}, 40 + 100, 70 + 30}},
      {"the same day of a later month counts nothing", UserSave{17, 5, 8, Task{8, 2}, open3, open3},
       Day(2026, 5, 17), false, UserSave{17, 5, 8, Task{8, 2}, open3, open3}},
      {"early in a month after the end of the last", UserSave{30, 6, 100, open3, open3, open3},
       Day(2026, 4, 2), true,
       UserSave{2, 7, 101, Task{101, 1}, Task{101, 1}, Task{101, 1}, 40 + 200, 70 + 70}},
      {"a month's last day after its first", UserSave{1, 4, 20, open3, open3, open3},
       Day(2026, 1, 31), true,
       UserSave{31, 5, 21, Task{21, 1}, Task{21, 1}, Task{21, 1}, 40 + 150, 70 + 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before) {
      StartWith(*c.before, c.day);
    } else {
      NewInstall(c.day);
    }
    DataGameUser& user = StartUser();
    // Read after the start, so that what the start itself saves is not counted against the
    // roll-over.
    int commits = store->commits;
    EXPECT_EQ(user.RollOverLoginDay(), c.counted);
    // The new day, its gift (the ladder day's hints and diamonds) and its puzzles: one commit.
    EXPECT_EQ(store->commits, commits + (c.counted ? 1 : 0));
    EXPECT_EQ(Stored("DataGameUserSave"), c.after.Json());
    EXPECT_EQ(user.GetContinuouseLoginTimes(), c.after.ladder);
    // Taking the gift empties it, so the second call below finds none. The expected amounts come
    // from the balances, with 5 as a new player's start: ladder day 4 gives 165 - 40 = 125 hints
    // and 110 - 70 = 40 diamonds.
    std::optional<DataGameUser::LoginDayGift> gift = user.TakeLoginDayGift();
    EXPECT_EQ(gift.has_value(), c.counted);
    if (gift) {
      EXPECT_EQ(gift->day, c.after.ladder);
      EXPECT_EQ(gift->hints, c.after.tips - (c.before ? c.before->tips : 5));
      EXPECT_EQ(gift->diamonds, c.after.coins - (c.before ? c.before->coins : 5));
    }
    EXPECT_FALSE(user.TakeLoginDayGift());

    // Showing the home screen again the same day changes nothing and saves nothing.
    store->writes.clear();
    EXPECT_FALSE(user.RollOverLoginDay());
    EXPECT_TRUE(store->writes.empty());
    EXPECT_EQ(Stored("DataGameUserSave"), c.after.Json());
  }
}

// The rule is one step up, or 1 when the step would leave the range. A bare remainder would not
// pass: 9 % 7 + 1 is 3, -6 % 7 + 1 is -5 and 215 % 210 + 1 is 6, where 1 is expected in all three.
TEST_F(DataGameUserTest, TheLadderAndTheDailyNumberWrapAround) {
  struct Case {
    int before;
    int after;
  };
  DataGameUser& user = StartUser();
  // A damaged or hand-edited position off the ladder comes back to its first day, from above
  // as from below.
  for (const Case& c :
       {Case{0, 1}, Case{1, 2}, Case{6, 7}, Case{7, 1}, Case{9, 1}, Case{-1, 1}, Case{-6, 1}}) {
    SCOPED_TRACE("ladder " + std::to_string(c.before));
    user.dataGameUserSave.continuousLoginTimes = c.before;
    user.dataGameUserSave.loginTime = 3;
    user.SetUserLoginTime();
    EXPECT_EQ(user.GetContinuouseLoginTimes(), c.after);
    EXPECT_EQ(user.GetDataGameUser().loginTime, 17);
  }
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{209, 210}, Case{210, 1}, Case{215, 1}}) {
    SCOPED_TRACE("daily " + std::to_string(c.before));
    user.dataGameUserSave.finishDailyTimes = c.before;
    user.FinishDailyTimesPlus();
    EXPECT_EQ(user.GetDataGameUser().finishDailyTimes, c.after);
    EXPECT_NE(Stored("DataGameUserSave").find("\"finishDailyTimes\":" + std::to_string(c.after)),
              std::string::npos);
  }
}

// The cases run in order on one user, so each expected record builds on the one before, and moving
// a case changes those after it. The roll-over leaves 55 hints and 15 diamonds. Spending 60
// diamonds stops at 0 instead of -45, which is why winning 61 then ends at 61.
TEST_F(DataGameUserTest, BalancesAndTasksAreSavedWithEveryChange) {
  DataGameUser& user = StartUser();
  user.RollOverLoginDay();
  store->writes.clear();
  struct Case {
    const char* name;
    std::function<void()> act;
    UserSave after;
  };
  const Case cases[] = {
      {"spend a hint",
       [&] { user.AddUserTipGifts(-1); },
       {17, 1, 1, Task{1, 1}, Task{1, 1}, Task{1, 1}, 54, 15}},
      {"a login gift",
       [&] { user.AddUserTipGifts(50); },
       {17, 1, 1, Task{1, 1}, Task{1, 1}, Task{1, 1}, 104, 15}},
      // Callers test the balance first; one that does not still leaves no negative balance.
      {"buy a rotate mode without the diamonds",
       [&] { user.AddUserCoins(-60); },
       {17, 1, 1, Task{1, 1}, Task{1, 1}, Task{1, 1}, 104, 0}},
      {"win diamonds",
       [&] { user.AddUserCoins(61); },
       {17, 1, 1, Task{1, 1}, Task{1, 1}, Task{1, 1}, 104, 61}},
      {"finish the normal puzzle",
       [&] { user.FinishNormalDailyTaskState(); },
       {17, 1, 1, Task{1, 1}, Task{1, 2}, Task{1, 1}, 104, 61}},
      {"finish the hard puzzle",
       [&] { user.FinishHardDailyTaskState(); },
       {17, 1, 1, Task{1, 1}, Task{1, 2}, Task{1, 2}, 104, 61}},
      {"finish the easy puzzle",
       [&] { user.FinishEasyDailyTaskState(); },
       {17, 1, 1, Task{1, 2}, Task{1, 2}, Task{1, 2}, 104, 61}},
      {"a task set by hand",
       [&] { user.SetUserEasyDailyTask(DataGameLevelSave(7, Define::LevelState::unLock)); },
       {17, 1, 1, Task{7, 1}, Task{1, 2}, Task{1, 2}, 104, 61}},
  };
  // Starts at zero because the write log was cleared after the roll-over. Raising it once per case
  // demands exactly one save for each call.
  int writes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(Stored("DataGameUserSave"), c.after.Json());
    EXPECT_EQ(store->Writes("DataGameUserSave"), ++writes);
  }
  // The one-hint case of the hint button: the last hint leaves none.
  user.dataGameUserSave.tipGifts = 1;
  user.AddUserTipGifts(-1);
  EXPECT_EQ(user.GetDataGameUser().tipGifts, 0);

  Restart();
  EXPECT_EQ(DataGameUser::Instance()->GetDataGameUser(), user.GetDataGameUser());
}

TEST_F(DataGameUserTest, EveryChangeOfTheHintsIsSignalledOnceSavedWithTheNewCount) {
  DataGameUser& user = StartUser();
  user.RollOverLoginDay();
  // What a listener sees: the count it is given, and the count already in the store.
  std::vector<std::pair<int, bool>> heard;
  // The listener reads the store while it is being called, so the flag is true only if the save
  // came before the signal.
  int id = user.tipGiftsChanged.AddListener([&](int tipGifts) {
    bool saved = Stored("DataGameUserSave").find("\"tipGifts\":" + std::to_string(tipGifts)) !=
                 std::string::npos;
    heard.emplace_back(tipGifts, saved);
  });
  user.AddUserTipGifts(-1);
  user.AddUserTipGifts(20);
  // Nothing else the wallet does touches the hints.
  user.AddUserCoins(3);
  user.FinishEasyDailyTaskState();
  user.SetUserShareTime();
  user.RollOverLoginDay();
  const std::vector<std::pair<int, bool>> want = {{54, true}, {74, true}};
  EXPECT_EQ(heard, want);
  // Inside a transaction the change is heard once the transaction has stored it.
  {
    // The transaction ends with the braces. The check inside therefore still finds two entries,
    // and the one after them finds the stored and signalled 74 + 5 = 79.
    GameSaveData::Transaction commit;
    user.AddUserTipGifts(5);
    EXPECT_EQ(heard.size(), 2u);
  }
  EXPECT_EQ(heard.back(), std::make_pair(79, true));
  // Drops the 79, so that the last check can again expect two entries once the listener is gone.
  heard.pop_back();

  user.tipGiftsChanged.RemoveListener(id);
  user.AddUserTipGifts(1);
  EXPECT_EQ(heard.size(), 2u);
}

// Without a roll-over the three tasks are still null, so there is nothing to mark as finished. The
// methods must log an error and neither create a task nor save.
TEST_F(DataGameUserTest, FinishingATaskBeforeTheFirstLoginDayIsAnErrorThatChangesNothing) {
  DataGameUser& user = StartUser();
  store->writes.clear();
  for (auto finish :
       {&DataGameUser::FinishEasyDailyTaskState, &DataGameUser::FinishNormalDailyTaskState,
        &DataGameUser::FinishHardDailyTaskState}) {
    // A new capture for each method, so that none can pass on the message of the one before.
    LogCapture log;
    (user.*finish)();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no daily task yet"));
  }
  EXPECT_TRUE(store->writes.empty());
  EXPECT_FALSE(user.GetDataGameUser().dailyEasyTask.has_value());
}

// Only the day of the month is stored and compared: after sharing on the 17th, 17 April is refused
// although a month has gone by, while 16 April is allowed. A new record holds the day before, 16,
// so sharing is open at once.
TEST_F(DataGameUserTest, SharingIsOfferedOncePerDayOfTheMonth) {
  DataGameUser& user = StartUser();
  EXPECT_TRUE(user.CanShare()) << "a new player may share at once";
  user.SetUserShareTime();
  EXPECT_EQ(Stored("DataFBShareSave"), R"({"shareTime":17})");
  EXPECT_FALSE(user.CanShare());

  struct Case {
    DateTime day;
    bool canShare;
  };
  for (const Case& c : {Case{Day(2026, 3, 17), false}, Case{Day(2026, 3, 18), true},
                        Case{Day(2026, 4, 17), false}, Case{Day(2026, 4, 16), true}}) {
    SCOPED_TRACE(c.day.ToString());
    SetToday(c.day);
    EXPECT_EQ(user.CanShare(), c.canShare);
  }
}

// The catch-up marker is missing from the store here, so the start runs the catch-up on the 120
// diamonds. They reach the targets 10, 50 and 100 but not 200, whose record keeps 120 as progress.
// The marker is then stored, and the next start raises nothing.
TEST_F(DataGameUserTest, TheDiamondCatchUpRunsOnceWithTheBalanceOfTheTime) {
  // A player from before achievements existed, with 120 diamonds.
  Put("DataGameUserSave",
      UserSave{16, 2, 2, std::nullopt, std::nullopt, std::nullopt, 10, 120}.Json());
  // Made before StartUser, since the achievements are raised during the start.
  AchievementEvents events;
  StartUser();
  EXPECT_EQ(Stored("DataUserFixAchievementTimes"), "1");
  EXPECT_EQ(events.Take(),
            (std::vector<std::string>{"10 Diamonds", "50 Diamonds", "100 Diamonds"}));

  Restart();
  AchievementEvents again;
  StartUser();
  EXPECT_TRUE(again.titles.empty());
  EXPECT_NE(Stored("dataDiamondName").find("\"currentAmount\":120,\"targetAmount\":200"),
            std::string::npos);
}

}  // namespace
}  // namespace hexfit
