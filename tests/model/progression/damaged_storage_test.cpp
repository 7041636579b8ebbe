// A stored text that cannot be read as its record or list: start-up goes on, the text is kept
// under "<key>.damaged" (a later damage under "<key>.damaged.2" and on), and the record starts
// afresh.
#include <gtest/gtest.h>

#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "platform/services/log.h"
#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;

class DamagedStorageTest : public GameWorld {
 protected:
  // The app opened on an ordinary day; the managers start when a test first touches them.
  DamagedStorageTest() { StartServices({.clock = kDay}); }
};

TEST_F(DamagedStorageTest, EveryKeyKeepsItsDamagedTextAndStartsAfresh) {
  // A player who has played before: everything stored by a first start.
  StartManagers();
  const std::map<std::string, std::string> before = FirstStartTexts(16);
  for (const auto& [key, text] : before) ASSERT_EQ(Stored(key), text) << key;
  // Built afresh means as for a missing key: the diamond family then no longer holds the
  // starting balance, which its one-time catch-up credited long ago.
  std::map<std::string, std::string> afresh = before;
  afresh["dataDiamondName"] = AchievementListJson(DiamondRows());

  // Cut off mid-write; well-formed but of another shape; a member of the wrong type.
  const std::vector<std::string> damaged = {R"({"id":1,"gameModeName":"Sim)", "\"a text\"",
                                            R"([{"id":"one","title":7}])"};
  for (const auto& [key, freshText] : before) {
    for (const std::string& bad : damaged) {
      SCOPED_TRACE(key + " holding " + bad);
      backing = MakeMemoryPreferenceStore();
      for (const auto& [k, text] : before) Put(k, text);
      Put(key, bad);

      Restart();
      LogCapture log;
      StartManagers();
      EXPECT_EQ(Stored(key + ".damaged"), bad);
      EXPECT_TRUE(log.Contains(LogLevel::Error, key)) << "the error names the key";
      EXPECT_EQ(Stored(key), afresh[key]);
      for (const auto& [otherKey, text] : before) {
        if (otherKey != key) {
          EXPECT_EQ(Stored(otherKey), text) << otherKey;
        }
      }
      if (key == "DataStatistics") {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "InitData exception = "));
      }
    }
  }
}

TEST_F(DamagedStorageTest, TheRecordsAfreshAreTheLiveOnesAndOtherRecordsKeepThePlayersProgress) {
  StartManagers();
  DataGameProgress::Instance()->SetGameModeLevelFinish(1, 1);
  DataGameProgress::Instance()->OpenNextLevel(1, 1);
  DataGameUser::Instance()->AddUserTipGifts(20);
  DataStatistics::Instance()->StartBattle("Simple");
  std::string user = Stored("DataGameUserSave");
  Put("DataGameModeProgressSave", "[1,0,");
  Put("DataStatistics", "{\"playtimes\":\"many\"}");

  Restart();
  StartManagers();
  // The progress list is built again from the level states, which still say level 1 was won.
  EXPECT_EQ(DataGameProgress::Instance()->GetDataGameModeProgressList()[0], 1);
  EXPECT_EQ(Stored("DataGameModeProgressSave").substr(0, 4), "[1,0");
  EXPECT_EQ(DataGameProgress::Instance()->GetGameLevelData(1, 2)->levelState,
            Define::LevelState::unLock);
  EXPECT_EQ(DataStatistics::Instance()->playTimes(), 0);
  EXPECT_EQ(Stored("DataGameUserSave"), user);
  EXPECT_EQ(Stored("DataStatistics.damaged"), "{\"playtimes\":\"many\"}");
}

TEST_F(DamagedStorageTest, ACatalogueBuiltAfreshGetsItsProgressListBuiltAfreshToo) {
  StartManagers();
  for (int level = 1; level <= 3; ++level) {
    DataGameProgress::Instance()->SetGameModeLevelFinish(2, level);
    DataGameProgress::Instance()->SetRotateGameModeLevelFinish(1, level);
  }
  Put("DataGameModeSave", "[{\"id\":1,");
  Put("DataRotateGameModeSave", "{}");

  Restart();
  StartManagers();
  // Counting the old progress against fresh levels would give stars for levels not finished.
  EXPECT_EQ(Stored("DataGameModeProgressSave"), ZerosJson(25));
  EXPECT_EQ(Stored("DataRotateGameModeProgressSave"), ZerosJson(25));
  EXPECT_EQ(Stored("DataGameModeSave"), FreshCatalogueJson(false));
  EXPECT_EQ(Stored("DataRotateGameModeSave.damaged"), "{}");
}

TEST_F(DamagedStorageTest, ADamagedProgressListBesideAMissingCatalogueIsStillKept) {
  Put("DataRotateGameModeProgressSave", "[[");
  StartManagers();
  EXPECT_EQ(Stored("DataRotateGameModeProgressSave.damaged"), "[[");
  EXPECT_EQ(Stored("DataRotateGameModeProgressSave"), ZerosJson(25));
}

TEST_F(DamagedStorageTest, EachDamageOfAKeyIsKeptBesideTheEarlierOnes) {
  StartManagers();
  const std::string damages[] = {"{\"playtimes\":", "[1,2", "{\"wintimes\":true}"};
  for (const std::string& bad : damages) {
    Put("DataStatistics", bad);
    Restart();
    StartManagers();
  }
  EXPECT_EQ(Stored("DataStatistics.damaged"), damages[0]);
  EXPECT_EQ(Stored("DataStatistics.damaged.2"), damages[1]);
  EXPECT_EQ(Stored("DataStatistics.damaged.3"), damages[2]);
  EXPECT_EQ(Stored("DataStatistics"), R"({"isRated":false,"playtimes":0,"wintimes":0})");
}

TEST_F(DamagedStorageTest, ADamagedCatchUpFlagDoesNotCreditTheSameProgressTwice) {
  StartManagers();
  Put("DataUserFixAchievementTimes", "tru");
  Put("DataProgressFixAchievementTimes", "{}");
  Restart();
  AchievementEvents events;
  StartManagers();
  EXPECT_TRUE(events.titles.empty());
  EXPECT_EQ(DataGameAchievement::Instance()->dataDiamond[0].currentAmount, 5);
  EXPECT_EQ(Stored("DataUserFixAchievementTimes"), "1");
  EXPECT_EQ(Stored("DataProgressFixAchievementTimes"), "1");
  EXPECT_EQ(Stored("DataUserFixAchievementTimes.damaged"), "tru");
}

}  // namespace
}  // namespace hexfit
