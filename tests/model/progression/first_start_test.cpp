// A new player's first start: every key the four managers own holds exactly the text a new
// player gets, and nothing else is written.
#include <gtest/gtest.h>

#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "model/progression/record_managers.h"
#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;

class FirstStartTest : public GameWorld {
 protected:
  // The app opened on an ordinary day; the managers start when a test first touches them.
  FirstStartTest() { StartServices({.clock = kDay}); }
};

TEST_F(FirstStartTest, EveryKeyHoldsANewPlayersTextAndNoOtherKeyIsWritten) {
  struct Case {
    DateTime day;
    int yesterday;  // the login and share day a new record starts with
  };
  for (const Case& c : {Case{kDay, 16}, Case{Day(2026, 4, 1), 0}, Case{Day(2026, 12, 31), 30}}) {
    SCOPED_TRACE(c.day.ToString());
    NewInstall(c.day);
    StartManagers();

    std::map<std::string, std::string> expected = FirstStartTexts(c.yesterday);
    std::set<std::string> keys;
    for (const auto& [key, text] : expected) {
      keys.insert(key);
      EXPECT_EQ(Stored(key), text) << key;
    }
    EXPECT_EQ(store->Keys(), keys);
  }
}

TEST_F(FirstStartTest, ANewPlayerHasNothingToClaimAndTheFirstLoginDayStillToCount) {
  StartManagers();
  DataGameAchievement& achievements = *DataGameAchievement::Instance();
  EXPECT_EQ(achievements.GetProgress(), "0/94");
  ASSERT_EQ(achievements.GetAllAchievement().size(), 94u);
  EXPECT_EQ(achievements.dataDiamond[0].currentAmount, 5);

  DataGameUser& user = *DataGameUser::Instance();
  EXPECT_TRUE(user.CanShare());
  EXPECT_FALSE(user.GetDataGameUser().dailyEasyTask.has_value());

  DataGameProgress& progress = *DataGameProgress::Instance();
  EXPECT_TRUE(progress.GetDataGameModeLock().rotateLock);
  EXPECT_TRUE(DataStatistics::Instance()->IsFirstPlay());
}

TEST_F(FirstStartTest, ASecondStartChangesNoTextAndCreditsNothingAgain) {
  StartManagers();
  DataGameProgress::Instance()->SetGameModeLevelFinish(1, 1);
  DataGameProgress::Instance()->OpenNextLevel(1, 1);
  std::map<std::string, std::string> before;
  for (const auto& [key, text] : FirstStartTexts(16)) before[key] = Stored(key);

  Restart();
  AchievementEvents events;
  StartManagers();
  for (const auto& [key, text] : before) EXPECT_EQ(Stored(key), text) << key;
  // An up-to-date catalogue is not written again; the user record is, on every start.
  EXPECT_EQ(store->Keys(), (std::set<std::string>{"DataGameUserSave", "DataFBShareSave"}));
  EXPECT_TRUE(events.titles.empty());
  EXPECT_EQ(DataGameAchievement::Instance()->dataDiamond[0].currentAmount, 5);
  EXPECT_EQ(DataGameProgress::Instance()->GetDataGameModeProgressList()[0], 1);
}

// A start makes its record managers together: a first start's default records reach the store
// in one commit, holding the same texts as when each manager saved its own, and a later start
// commits what it writes (the user record) once.
TEST_F(FirstStartTest, TheRecordManagersOfAStartCommitTheirRecordsOnce) {
  NewInstall(kDay);
  int before = store->commits;
  StartRecordManagers();
  EXPECT_EQ(store->commits - before, 1);
  StartManagers();
  for (const auto& [key, text] : FirstStartTexts(16)) EXPECT_EQ(Stored(key), text) << key;

  Restart();
  before = store->commits;
  StartRecordManagers();
  EXPECT_EQ(store->commits - before, 1);
  EXPECT_EQ(store->Keys(), (std::set<std::string>{"DataGameUserSave", "DataFBShareSave"}));
}

}  // namespace
}  // namespace hexfit
