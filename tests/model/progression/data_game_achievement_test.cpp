/*
 * Drives the achievement manager through its check calls and compares three results: the counts in
 * memory, the text stored under each family's key, and the completion events in the order they
 * were raised. Most tests start the manager on an empty store, apply checks and then take the
 * collected events, which also empties the collector. Restarting over the same stored texts shows
 * what survives. Mode and chapter arguments are 0-based here, unlike the 1-based ids of the
 * catalogue.
 */
#include "model/progression/data_game_achievement.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/progression/data_game_progress.h"
#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;

class DataGameAchievementTest : public GameWorld {
 protected:
  // The app opened on an ordinary day; the managers start when a test first touches them.
  DataGameAchievementTest() { StartServices({.clock = kDay}); }

  DataGameAchievement& StartAchievements() { return *DataGameAchievement::Instance(); }

  // The list text with each record at its own count.
  static std::string ListAt(const std::vector<AchievementRow>& rows,
                            const std::vector<int>& counts) {
    std::string list = "[";
    // counts is read by position without a check, so it needs at least one entry for each row.
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i) list += ",";
      list += AchievementJson(rows[i], counts[i]);
    }
    return list + "]";
  }
};

TEST_F(DataGameAchievementTest, ListChecksCompleteEveryRecordTheyReachWithOneEventEachInOrder) {
  struct Case {
    const char* name;
    std::function<void(DataGameAchievement&)> act;
    const char* key;
    std::string text;  // the family afterwards
    std::vector<std::string> events;
  };
  const std::vector<AchievementRow>& stars = StarRows();
  // A count stops at its own record's target. 60 stars leave the first record at 50 and the other
  // eight at 60, so a single event is raised.
  const Case cases[] = {
      {"60 stars at once",
       [](auto& a) { a.CheckStar(60); },
       "dataStarName",
       ListAt(stars, {50, 60, 60, 60, 60, 60, 60, 60, 60}),
       {"50 Stars"}},
      {"two times five diamonds",
       [](auto& a) {
         // Calls add up: 5 and 5 make 10, which completes the first record, while the rest of the
         // family also stands at 10.
         a.CheckDiamond(5);
         a.CheckDiamond(5);
       },
       "dataDiamondName",
       AchievementListJson(DiamondRows(), 10),
       {"10 Diamonds"}},
      {"ten login days at once",
       [](auto& a) { a.CheckContinuousLogin(10); },
       "dataContinuousLoginName",
       AchievementListJson(LoginRows(), 10),
       {"Login day 2", "Login day 3", "Login day 5", "Login day 7", "Login day 10"}},
      {"a complete record counts no further",
       [](auto& a) {
         // Four calls of 1 complete the first record at 1 and the second at 3. Those two stay
         // there while the other four reach 4.
         for (int i = 0; i < 4; ++i) a.CheckDailyPuzzle(1);
       },
       "dataDailyPuzzleName",
       ListAt(DailyRows(), {1, 3, 4, 4, 4, 4}),
       {"Everyday Block!", "Daily novice"}},
      {"1680 stars in one go",
       [](auto& a) { a.CheckStar(5000); },
       "dataStarName",
       AchievementListJson(stars, 5000),
       {"50 Stars", "100 Stars", "200 Stars", "300 Stars", "400 Stars", "500 Stars", "840 Stars",
        "1000 Stars", "1680 Stars"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewInstall(kDay);
    // Created after the new install and before the action, so the titles taken below belong to
    // this case alone.
    AchievementEvents events;
    c.act(StartAchievements());
    EXPECT_EQ(Stored(c.key), c.text);
    EXPECT_EQ(events.Take(), c.events);
  }
}

TEST_F(DataGameAchievementTest, LevelChecksCountPerModeAndStopAtTheTwelfthMode) {
  DataGameAchievement& a = StartAchievements();
  AchievementEvents events;
  std::vector<std::vector<std::string>> seen;
  // The events are taken after each call to show which call completes what: the first reaches
  // target 1, the second reaches nothing, the third reaches target 3.
  for (int i = 0; i < 3; ++i) {
    a.CheckLevel(0, 1);
    seen.push_back(events.Take());
  }
  EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"Simple 1"}, {}, {"Simple 3"}}));
  EXPECT_EQ(a.dataLevel[0][2].currentAmount, 3);
  EXPECT_EQ(a.dataLevel[1][0].currentAmount, 0) << "each mode counts its own levels";

  // Index 11 is the last mode with level records. A single call of 25 is enough to complete its
  // record.
  a.CheckLevel(11, 25);
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"Mad-Max 25"}));

  std::string before = Stored("dataLevelName");
  store->writes.clear();
  // 12 is the first index past the level records, and 24 is still a valid chapter index. Such a
  // call must not even save the unchanged list.
  for (int modeId : {12, 24, 40}) a.CheckLevel(modeId, 1);
  EXPECT_TRUE(store->writes.empty());
  EXPECT_TRUE(events.titles.empty());

  a.CheckLevel(1, 1);
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"Regular 1"}));
  // Mode 0 had three single finishes, so its first record rests at 1 and the others at 3. Mode 1
  // had one, and modes 2 to 10 are untouched.
  std::string expected = "[" + ListAt(LevelRows()[0], {1, 3, 3, 3, 3, 3, 3, 3}) + "," +
                         ListAt(LevelRows()[1], {1, 1, 1, 1, 1});
  for (size_t m = 2; m < 11; ++m) expected += "," + AchievementListJson(LevelRows()[m]);
  expected += "," + AchievementListJson(LevelRows()[11], 25) + "]";
  EXPECT_EQ(Stored("dataLevelName"), expected);
}

TEST_F(DataGameAchievementTest, ChapterAndSingleChecksSaveAsTheGameExpects) {
  DataGameAchievement& a = StartAchievements();
  AchievementEvents events;
  store->writes.clear();

  a.CheckChapter(0, 60);
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"Simple"}));
  EXPECT_EQ(store->Writes("dataChapterName"), 1);
  std::string complete = Stored("dataChapterName");
  a.CheckChapter(0, 1);  // already complete: saved again, nothing else
  EXPECT_EQ(store->Writes("dataChapterName"), 2);
  EXPECT_EQ(Stored("dataChapterName"), complete);
  // 24 is the last chapter index. 99 is one short of completing it, so the count is kept without
  // an event.
  a.CheckChapter(24, 99);
  EXPECT_EQ(a.dataChapter[24].currentAmount, 99);
  a.CheckChapter(25, 1);  // past the last chapter: nothing at all
  // The three writes come from the two calls for chapter 0 and the one for chapter 24; index 25
  // adds none.
  EXPECT_EQ(store->Writes("dataChapterName"), 3);
  EXPECT_TRUE(events.titles.empty());

  struct Case {
    const char* key;
    void (DataGameAchievement::*check)(int);
    int calls;  // to complete it
    const char* title;
  };
  // Unlike a complete chapter, which is saved again on a further call, these single records stop
  // saving once complete.
  for (const Case& c :
       {Case{"dataFirstTryName", &DataGameAchievement::CheckFirstTry, 1, "First try"},
        Case{"dataFirstHintName", &DataGameAchievement::CheckFirstHint, 1, "First hint"},
        Case{"dataFinishLevelIn10sName", &DataGameAchievement::CheckFinishLevelIn10s, 30,
             "Speedy!"}}) {
    SCOPED_TRACE(c.key);
    for (int i = 1; i <= c.calls; ++i) {
      (a.*c.check)(1);
      // The events are not taken inside the loop, so this is a running total: it stays 0 until the
      // completing call, which is the 30th for the speed record.
      EXPECT_EQ(events.titles.size(), i == c.calls ? 1u : 0u) << "call " << i;
    }
    EXPECT_EQ(events.Take(), (std::vector<std::string>{c.title}));
    EXPECT_EQ(store->Writes(c.key), c.calls);
    (a.*c.check)(1);  // complete: no count, no event, no save
    EXPECT_EQ(store->Writes(c.key), c.calls);
    EXPECT_TRUE(events.titles.empty());
  }
  EXPECT_EQ(Stored("dataFinishLevelIn10sName"), AchievementJson(kSpeedRow, 30));
}

TEST_F(DataGameAchievementTest, AllSortedAndProgressFollowTheThreeStates) {
  DataGameAchievement& a = StartAchievements();
  // The full list has a fixed family order: three single records, daily, login, levels by mode,
  // chapters, stars, diamonds. The index used for the 50 Stars record depends on it.
  std::vector<std::string> expectedTitles = {kFirstTryRow.title, kFirstHintRow.title,
                                             kSpeedRow.title};
  for (const auto& r : DailyRows()) expectedTitles.push_back(r.title);
  for (const auto& r : LoginRows()) expectedTitles.push_back(r.title);
  for (const auto& list : LevelRows()) {
    for (const auto& r : list) expectedTitles.push_back(r.title);
  }
  for (const auto& r : ChapterRows()) expectedTitles.push_back(r.title);
  for (const auto& r : StarRows()) expectedTitles.push_back(r.title);
  for (const auto& r : DiamondRows()) expectedTitles.push_back(r.title);
  // Copies the titles out as strings, so the order taken before the restart can be compared with
  // the one after it.
  auto titles = [](const std::vector<DataGameAchievementSave*>& list) {
    std::vector<std::string> t;
    for (const auto* r : list) t.push_back(r->title);
    return t;
  };
  ASSERT_EQ(titles(a.GetAllAchievement()), expectedTitles);
  EXPECT_EQ(titles(a.GetSortAchievement()), expectedTitles) << "nothing complete yet";

  a.CheckStar(100);     // 50 Stars and 100 Stars complete
  a.CheckFirstHint(1);  // First hint complete
  EXPECT_EQ(a.GetProgress(), "3/94");
  // Skips 3 single, 6 daily, 9 login, 36 level and 25 chapter records, which makes index 79 the
  // first star record.
  DataGameAchievementSave* fifty = a.GetAllAchievement()[3 + 6 + 9 + 36 + 25];
  ASSERT_EQ(fifty->title, "50 Stars");
  a.FinishAchievement(*fifty);
  EXPECT_EQ(a.GetProgress(), "3/94") << "a claimed achievement still counts";

  // Completed but unclaimed records come first, then incomplete ones, then claimed ones, each
  // group in the order of the full list. That puts First hint ahead of 100 Stars and moves the
  // claimed 50 Stars to index 93, the very end.
  std::vector<std::string> sorted = titles(a.GetSortAchievement());
  ASSERT_EQ(sorted.size(), 94u);
  EXPECT_EQ(sorted[0], "First hint");
  EXPECT_EQ(sorted[1], "100 Stars");
  EXPECT_EQ(sorted[2], "First try");
  EXPECT_EQ(sorted[93], "50 Stars");

  // The claim is stored with every family, and read back so on the next start.
  EXPECT_NE(Stored("dataStarName").find(AchievementJson(StarRows()[0], 50, true)),
            std::string::npos);
  Restart();
  DataGameAchievement& again = StartAchievements();
  EXPECT_TRUE(again.dataStar[0].finished);
  EXPECT_EQ(again.GetProgress(), "3/94");
  EXPECT_EQ(titles(again.GetSortAchievement()), sorted);
}

TEST_F(DataGameAchievementTest, TheProgressCatchUpCreditsAStoredCatalogueOnce) {
  // Mode 1 finished throughout, from before achievements existed.
  std::string modes = "[";
  // Writes the catalogue by hand with mode 1's sixty levels in state 2, finished. No catch-up flag
  // is stored, so the start below has to do the crediting.
  for (size_t k = 0; k < ModeTable().size(); ++k) {
    const ModeRow& row = ModeTable()[k];
    std::vector<int> states = FreshStates(row.levels);
    if (k == 0) states.assign(60, 2);
    modes += (k ? "," : "") +
             ModeJson(static_cast<int>(k + 1), row.name, row.desc, row.unlockText, k >= 12, states);
  }
  Put("DataGameModeSave", modes + "]");
  Put("DataGameModeProgressSave", "[60,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");

  AchievementEvents events;
  DataGameProgress::Instance();
  // 60 finished levels count as 60 stars, 60 levels of mode 1 and 60 towards its chapter, raised
  // in that order. That is 1 + 8 + 1 = 10 completed records, the 10/94 checked below.
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"50 Stars", "Simple 1", "Simple 3", "Simple 5",
                                                     "Simple 8", "Simple 15", "Simple 25",
                                                     "Simple 40", "Simple 55", "Simple"}));
  EXPECT_EQ(Stored("dataStarName"), ListAt(StarRows(), {50, 60, 60, 60, 60, 60, 60, 60, 60}));
  EXPECT_EQ(Stored("DataProgressFixAchievementTimes"), "1");
  DataGameAchievement& a = StartAchievements();
  EXPECT_EQ(a.dataChapter[0].currentAmount, 60);
  EXPECT_EQ(a.dataChapter[1].currentAmount, 0);
  EXPECT_EQ(a.GetProgress(), "10/94");

  Restart();
  AchievementEvents again;
  DataGameProgress::Instance();
  EXPECT_TRUE(again.titles.empty());
  // A second catch-up would have raised this record from 60 to 100 or more; the stored flag
  // prevents it.
  EXPECT_EQ(DataGameAchievement::Instance()->dataStar[1].currentAmount, 60);
}

TEST_F(DataGameAchievementTest, AFamilyMissingFromTheStoreIsTheOnlyOneBuiltAgain) {
  DataGameAchievement& a = StartAchievements();
  a.CheckStar(60);
  a.CheckFirstTry(1);
  a.CheckLevel(0, 5);
  // Takes the key out of the stored texts while the manager still holds the family in memory, so
  // the loss shows at the next start.
  backing->Remove("dataChapterName");
  std::string stars = Stored("dataStarName");
  std::string levels = Stored("dataLevelName");

  Restart();
  DataGameAchievement& again = StartAchievements();
  EXPECT_EQ(Stored("dataChapterName"), AchievementListJson(ChapterRows()));
  EXPECT_EQ(Stored("dataStarName"), stars);
  EXPECT_EQ(Stored("dataLevelName"), levels);
  // The start after the restart writes the missing family and leaves the others alone.
  EXPECT_EQ(store->Keys(), (std::set<std::string>{"dataChapterName"}));
  // 50 Stars, First try and the mode 1 records for 1, 3 and 5 levels make five.
  EXPECT_EQ(again.GetProgress(), "5/94");
}

}  // namespace
}  // namespace hexfit
