// Stored values no play could have left: numbers out of their range are brought into it at
// start-up, with the original text kept under a damaged key and the change logged; counts at
// the limit of an int stay there instead of wrapping round to a negative number.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "foundation/game_save_data.h"
#include "model/engagement/rate_controller.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "model/progression/level_win.h"
#include "platform/services/log.h"
#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;

// These tests fill a store with a complete set of first-start records in which one key holds a
// damaged text, start the managers on it, and compare the text each key holds afterwards with the
// expected repair. A second group leaves the store alone and pushes counts of the running managers
// up to INT_MAX through their ordinary operations. The JSON builders below produce both the
// damaged and the repaired texts. Texts are compared character for character, so field order and
// spacing in the builders must match what the managers write.
class StoredValuesTest : public GameWorld {
 protected:
  StoredValuesTest() { StartServices({.clock = kDay}); }

  // A returning player's records (those of a first start), with `key` holding `text`.
  void StoreWith(const std::string& key, const std::string& text) {
    // A new backing store drops what the previous case left, its damaged copies included, so the
    // cases do not depend on each other.
    backing = MakeMemoryPreferenceStore();
    // 16 is the day a first start on kDay records. With the clock on that same day a start writes
    // the user record back unchanged, which lets the test demand identical text for the untouched
    // keys.
    for (const auto& [k, t] : FirstStartTexts(16)) Put(k, t);
    // Put last, so that it replaces the fresh text the loop has just stored under the same key.
    Put(key, text);
    Restart();
  }
};

// The arguments are pieces of JSON rather than numbers, so a case can pass a whole puzzle object
// or a value no int field should hold. The hard task stays null.
std::string UserJson(const std::string& loginTime, const std::string& ladder,
                     const std::string& tips, const std::string& coins, const std::string& daily,
                     const std::string& easy, const std::string& normal) {
  return "{\"loginTime\":" + loginTime + ",\"continuousLoginTimes\":" + ladder +
         ",\"tipGifts\":" + tips + ",\"coins\":" + coins + ",\"finishDailyTimes\":" + daily +
         ",\"dailyEasyTask\":" + easy + ",\"dailyNormalTask\":" + normal +
         ",\"dailyHardTask\":null}";
}

// The normal catalogue of a first start with the text of mode `id` given by `modeText`.
std::string CatalogueWithMode(int id, const std::function<std::string(int)>& modeText) {
  std::string list = "[";
  for (size_t k = 0; k < ModeTable().size(); ++k) {
    const ModeRow& row = ModeTable()[k];
    // Mode ids count from 1 and table rows from 0, so k = 0 is mode 1, and k >= 12 in the call
    // below picks out mode 13 and those after it.
    int modeId = static_cast<int>(k + 1);
    if (k) list += ",";
    list += modeId == id ? modeText(modeId)
                         : ModeJson(modeId, row.name, row.desc, row.unlockText, k >= 12,
                                    FreshStates(row.levels));
  }
  return list + "]";
}

// The given records take the first places and the shipped rows fill the rest. The loop is bound by
// StarRows, so surplus records would be dropped.
std::string StarsJson(const std::vector<std::string>& records) {
  std::string list = "[";
  for (size_t i = 0; i < StarRows().size(); ++i) {
    list += (i ? "," : "") + (i < records.size() ? records[i] : AchievementJson(StarRows()[i]));
  }
  return list + "]";
}

// Each case goes through two starts: the first must repair the key, keep the original and log it,
// and the second must find the repaired text acceptable as it stands.
TEST_F(StoredValuesTest, ValuesOutOfRangeAreBroughtIntoRangeAndTheOriginalIsKept) {
  const std::string kMax = std::to_string(INT_MAX);
  struct Case {
    const char* name;
    std::string key;
    std::string stored;
    std::string repaired;  // what the key holds after the start
    std::function<void()> check;
  };
  // Repairs do not all clamp to the nearest bound. A ladder of 99 becomes 7 and a daily number of
  // INT_MAX becomes 210, but progress counts of INT_MAX go back to 0. A star count is held to its
  // target, so INT_MAX of 100 becomes 100, while a changed target and reward return to the shipped
  // row and the count of 150 beside them survives.
  const Case cases[] = {
      {"a wallet below zero and a ladder, a daily number and puzzles off their lists",
       "DataGameUserSave",
       UserJson("-3", "99", "-7", "-7", kMax, "{\"id\":" + kMax + ",\"levelState\":7}",
                "{\"id\":-7,\"levelState\":0}"),
       UserJson("0", "7", "0", "0", "210", "{\"id\":210,\"levelState\":1}",
                "{\"id\":1,\"levelState\":1}"),
       [] {
         EXPECT_EQ(GameScene::Diamonds(), 0);
         EXPECT_EQ(GameScene::Hints(), 0);
         EXPECT_EQ(GameScene::User().GetContinuouseLoginTimes(), 7);
       }},
      {"a share day past the end of any month", "DataFBShareSave", "{\"shareTime\":" + kMax + "}",
       "{\"shareTime\":31}", [] { EXPECT_TRUE(GameScene::User().CanShare()); }},
      {"mode ids the catalogue does not have, a level count and a level state off the lists",
       "DataGameModeSave",
       CatalogueWithMode(1,
                         [&](int) {
                           // Index 1 is level 2, locked in a fresh record. The repair opens it, so
                           // the expected text differs from the fresh catalogue in that one state.
                           std::vector<int> states = FreshStates(60);
                           states[1] = 9;  // neither locked, open nor finished: open
                           return ModeJson(INT_MAX, "Simple", "block 3 to 5 levels", "", false,
                                           states);
                         }),
       [] {
         // The search stops at the first match, which belongs to mode 1 because its levels come
         // first in the text.
         std::string fresh = FreshCatalogueJson(false);
         // Level 2 of mode 1 is open.
         std::string from = "{\"id\":2,\"levelState\":0}";
         return fresh.replace(fresh.find(from), from.size(), "{\"id\":2,\"levelState\":1}");
       }(),
       [] {
         // The record was stored under INT_MAX and is found under 1, its place in the list.
         ASSERT_NE(GameScene::Progress().GetGameModeData(1), nullptr);
         EXPECT_EQ(GameScene::Progress().GetGameModeData(1)->id, 1);
       }},
      {"a mode with a negative id, a huge level count and too few levels", "DataGameModeSave",
       CatalogueWithMode(
           2,
           [](int) {
             // Two states make the builder write a level count of 2. The count is then swapped for
             // INT_MAX, so it disagrees with the two levels present.
             std::string text = ModeJson(-7, "Regular", "block 5 to 6 levels", "", false, {0, 0});
             std::string count = "\"levelNum\":2";
             return text.replace(text.find(count), count.size(), "\"levelNum\":2147483647");
           }),
       FreshCatalogueJson(false),
       [] {
         // Both stored levels were locked. The repaired mode has its 60 levels again and the first
         // of them open, the same as a fresh one.
         const DataGameModeSave* mode = GameScene::Progress().GetGameModeData(2);
         ASSERT_NE(mode, nullptr);
         EXPECT_EQ(mode->id, 2);
         EXPECT_EQ(mode->levelNum, 60);
         EXPECT_EQ(mode->levels.size(), 60u);
         // The first level of a mode is always playable.
         EXPECT_EQ(mode->levels[0].levelState, Define::LevelState::unLock);
       }},
      {"progress counts past their chapter's levels and below zero", "DataGameModeProgressSave",
       "[" + kMax + "," + kMax + ",-7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + kMax + "]",
       ZerosJson(25), [] { EXPECT_EQ(GameScene::Progress().GetDataGameModeProgressList()[0], 0); }},
      {"a progress list one entry too long", "DataRotateGameModeProgressSave", ZerosJson(26),
       ZerosJson(25), [] {}},
      {"achievement counts below zero and past their target, a target and reward not shipped",
       "dataStarName",
       StarsJson({AchievementJson({"50 Stars", "Collect 50 Stars", 50, 5}, -5),
                  AchievementJson({"100 Stars", "Collect 100 Stars", 100, 10}, INT_MAX),
                  AchievementJson({"200 Stars", "Collect 200 Stars", INT_MAX, -3}, 150)}),
       StarsJson({AchievementJson(StarRows()[0], 0), AchievementJson(StarRows()[1], 100),
                  AchievementJson(StarRows()[2], 150)}),
       [] { EXPECT_TRUE(GameScene::Achievements().dataStar[1].IsComplete()); }},
      {"play counts below zero", "DataStatistics",
       R"({"isRated":false,"playtimes":-1,"wintimes":-9})",
       R"({"isRated":false,"playtimes":0,"wintimes":0})",
       [] { EXPECT_TRUE(DataStatistics::Instance()->IsFirstPlay()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreWith(c.key, c.stored);
    // Capturing begins after the damaged text is stored and before the managers start, so the
    // entries checked below come from the loading.
    LogCapture log;
    StartManagers();
    EXPECT_EQ(Stored(c.key), c.repaired);
    EXPECT_EQ(Stored(c.key + ".damaged"), c.stored) << "the original is kept";
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.key)) << "the log names the key";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    // A repair must stay within its own key, so the other records are compared with their
    // first-start texts.
    for (const auto& [key, text] : FirstStartTexts(16)) {
      if (key != c.key) {
        EXPECT_EQ(Stored(key), text) << key << " is left as it was";
      }
    }
    // The text in the store is already checked; this looks at the values the running managers
    // answer with.
    c.check();

    // Repaired once: the next start finds nothing to repair and keeps no second copy.
    Restart();
    // A separate capture for the second start, so the repair logged by the first one cannot be
    // mistaken for a new one.
    LogCapture again;
    StartManagers();
    EXPECT_EQ(Stored(c.key), c.repaired);
    EXPECT_FALSE(again.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(Stored(c.key + ".damaged.2"), "");
  }
}

// The cases run in order on the same managers with no restart between them, so each sets the
// fields it depends on before it acts.
TEST_F(StoredValuesTest, CountsAtTheLimitStayThereInsteadOfTurningNegative) {
  StartManagers();
  DataGameUser& user = User();
  // A reference into the running manager: what a case writes here is what the manager's own
  // methods then work on.
  DataGameUserSave& wallet = user.dataGameUserSave;
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<int()> count;
    int expected;
  };
  const Case cases[] = {
      {"hints credited onto a full balance",
       [&] {
         // One below the limit, so a credit of 50 would pass it by 49.
         wallet.tipGifts = INT_MAX - 1;
         user.AddUserTipGifts(50);
       },
       [&] { return wallet.tipGifts; }, INT_MAX},
      {"diamonds credited onto a full balance",
       [&] {
         wallet.coins = INT_MAX;
         user.AddUserCoins(1);
       },
       [&] { return wallet.coins; }, INT_MAX},
      {"more diamonds spent than held",
       [&] {
         // 5 - INT_MAX still fits an int, as -2147483642, so this case tests the floor at zero and
         // not an overflow.
         wallet.coins = 5;
         user.AddUserCoins(-INT_MAX);
       },
       [&] { return wallet.coins; }, 0},
      {"a login gift onto full balances",
       [&] {
         wallet.coins = INT_MAX - 3;
         wallet.tipGifts = INT_MAX - 3;
         // The clock stands on another day than 1, so a new login day is due and the gift is paid.
         wallet.loginTime = 1;
         user.RollOverLoginDay();
       },
       [&] { return std::min(wallet.coins, wallet.tipGifts); }, INT_MAX},
      {"the daily number at the end of the int",
       [&] {
         // The daily number does not stay at the limit like the balances: it starts again at 1.
         wallet.finishDailyTimes = INT_MAX;
         user.FinishDailyTimesPlus();
       },
       [&] { return wallet.finishDailyTimes; }, 1},
      {"a win counted onto a full play count",
       [&] {
         DataStatistics::Instance()->dataSave.wintimes = INT_MAX;
         DataStatistics::Instance()->WinBattle("Simple");
       },
       [] { return DataStatistics::Instance()->winTimes(); }, INT_MAX},
      {"a rotate win onto a full diamond balance",
       [&] {
         wallet.coins = INT_MAX;
         LevelWinInput in;
         in.type = Define::GameMode::rotate;
         in.mode = *Progress().GetRotateGameModeData(1);
         // The mode is copied into the input, so the win works from the catalogue's own record of
         // rotate mode 1.
         in.levelId = 1;
         RecordLevelWin(in);
       },
       [&] { return wallet.coins; }, INT_MAX},
      {"an achievement counted onto a count near the limit",
       [&] {
         DataGameAchievementSave& record = Achievements().dataDiamond.back();
         // Counts are held to their target, so the target is raised to INT_MAX to leave the limit
         // of the int as the thing that stops the count.
         record.targetAmount = INT_MAX;
         record.currentAmount = INT_MAX - 1;
         Achievements().CheckDiamond(INT_MAX);
       },
       [&] { return Achievements().dataDiamond.back().currentAmount; }, INT_MAX},
      {"the star total of full progress counts",
       [&] { Progress().dataGameModeProgressSave.assign(25, INT_MAX); },
       [&] {
         // Reading this count records a win, unlike the other cases, so it must be called once per
         // case. The total is taken before the win and runs over 25 counts of INT_MAX, far more
         // than an int can hold.
         LevelWinInput in;
         in.mode = *Progress().GetGameModeData(1);
         in.levelId = 1;
         return RecordLevelWin(in).starsBefore;
       },
       INT_MAX},
      {"a rate prompt counted at the end of the int: its rhythm starts again",
       [] {
         RateController::Instance()->saveData.askedRateTime = INT_MAX;
         RateController::Instance()->IsShowRate();
       },
       [] { return RateController::Instance()->saveData.askedRateTime; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(c.count(), c.expected);
  }
  // The rotate win left the diamonds at INT_MAX and the later cases do not lower them, so the
  // stored text must show the limit too and not a negative number.
  EXPECT_NE(Stored("DataGameUserSave").find("\"coins\":" + std::to_string(INT_MAX)),
            std::string::npos);
}

}  // namespace
}  // namespace hexfit
