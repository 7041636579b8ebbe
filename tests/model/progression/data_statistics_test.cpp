/*
 * Checks the counts of started and won games and the rated flag, which DataStatistics keeps in one
 * stored record. The tests fetch the instance, act on it or load an older record, and compare the
 * values; a restart shows that they come back from the store. The first-play and first-win answers
 * are not stored but follow the counts.
 */
#include "model/progression/data_statistics.h"

#include <gtest/gtest.h>

#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;

class DataStatisticsTest : public GameWorld {
 protected:
  // The app opened on an ordinary day; the managers start when a test first touches them.
  DataStatisticsTest() { StartServices({.clock = kDay}); }
};

TEST_F(DataStatisticsTest, StartsWinsAndTheRatingAreCountedAndStoredAtOnce) {
  DataStatistics& s = *DataStatistics::Instance();
  EXPECT_TRUE(s.IsFirstPlay());
  EXPECT_FALSE(s.IsFirstWin());

  struct Step {
    const char* name;
    void (*act)(DataStatistics&);
    const char* stored;
    bool firstPlay;
    bool firstWin;
  };
  // IsFirstPlay holds while playtimes is 0, IsFirstWin while wintimes is 1. So a replay after the
  // one win still answers true for the first win, and the second win ends it.
  const Step steps[] = {
      {"a first start", [](DataStatistics& d) { d.StartBattle("Simple"); },
       R"({"isRated":false,"playtimes":1,"wintimes":0})", false, false},
      {"its win", [](DataStatistics& d) { d.WinBattle("Simple"); },
       R"({"isRated":false,"playtimes":1,"wintimes":1})", false, true},
      {"a replay", [](DataStatistics& d) { d.StartBattle("Simple"); },
       R"({"isRated":false,"playtimes":2,"wintimes":1})", false, true},
      {"a second win", [](DataStatistics& d) { d.WinBattle(""); },
       R"({"isRated":false,"playtimes":2,"wintimes":2})", false, false},
      {"rated", [](DataStatistics& d) { d.SetRated(); },
       R"({"isRated":true,"playtimes":2,"wintimes":2})", false, false},
  };
  // The first start has already written the new record, so the count goes on from there.
  int writes = store->Writes("DataStatistics");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(s);
    EXPECT_EQ(Stored("DataStatistics"), step.stored);
    EXPECT_EQ(store->Writes("DataStatistics"), ++writes);
    EXPECT_EQ(s.IsFirstPlay(), step.firstPlay);
    EXPECT_EQ(s.IsFirstWin(), step.firstWin);
  }

  Restart();
  DataStatistics& again = *DataStatistics::Instance();
  EXPECT_EQ(again.playTimes(), 2);
  EXPECT_EQ(again.winTimes(), 2);
  EXPECT_TRUE(again.isRated());
}

TEST_F(DataStatisticsTest, ARecordFromBeforeTheRatingExistedKeepsItsCounts) {
  // The text has no isRated member; the load must take that as false and keep 12 and 9.
  Put("DataStatistics", R"({"playtimes":12,"wintimes":9})");
  DataStatistics& s = *DataStatistics::Instance();
  EXPECT_EQ(s.playTimes(), 12);
  EXPECT_EQ(s.winTimes(), 9);
  EXPECT_FALSE(s.isRated());
  EXPECT_EQ(store->Writes("DataStatistics"), 0) << "a readable record is not written again";
}

}  // namespace
}  // namespace hexfit
