// What a new player's records look like in the store, written out here from the game's tables on
// their own (not from the code under test), so a wrong name, count or member order shows up as a
// differing text.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/services/clock.h"

namespace hexfit::testing {

// 17 March, an ordinary day in the middle of a month: the day the tests open the app on, so a
// new record's day before is the 16th.
inline constexpr DateTime kDay{2026, 3, 17, 9, 0, 0, 2};

// One mode as it appears in both catalogues, normal and rotate. The name, description and level
// count are shared. rotateLocked is read for the rotate catalogue alone; the normal one locks by
// position in the table.
struct ModeRow {
  const char* name;
  const char* desc;
  int levels;
  bool rotateLocked;
  const char* unlockText;  // normal variant
};

// The order carries meaning: row k gets id k + 1, and the first 12 rows are the normal modes open
// from the start, whose unlock text is empty. A new row also means changing the two counts of 25
// in FirstStartTexts, and one placed among the first 12 shifts the lock border.
inline const std::vector<ModeRow>& ModeTable() {
  static const std::vector<ModeRow> kRows = {
      {"Simple", "block 3 to 5 levels", 60, false, ""},
      {"Regular", "block 5 to 6 levels", 60, true, ""},
      {"Normal", "block 3 to 6 levels", 60, true, ""},
      {"Difficult", "block 3 to 6 levels", 60, true, ""},
      {"Superior", "block 6 to 7 levels", 60, true, ""},
      {"Professional", "block 7 to 8 levels", 60, true, ""},
      {"Master", "block 8 to 9 levels", 60, true, ""},
      {"Normal-A", "block 9 to 10 levels", 60, true, ""},
      {"Difficult-A", "block 6 to 10 levels", 60, true, ""},
      {"Very-Hard", "block 7 to 10 levels", 60, true, ""},
      {"Super-Hard", "block 7 to 10 levels", 60, true, ""},
      {"Mad-Max", "block 5 levels", 60, true, ""},
      {"Magic", "block 6 levels", 60, true, "300 To Unlock"},
      {"Regular-S", "block 7 levels", 60, true, "360 To Unlock"},
      {"Normal-S", "block 6 to 7 levels", 100, true, "390 To Unlock"},
      {"Superior-S", "block 7 to 8 levels", 100, true, "450 To Unlock"},
      {"Champion", "block 5 to 9 levels", 100, true, "510 To Unlock"},
      {"Hero", "block 5 to 9 levels", 100, true, "570 To Unlock"},
      {"Chilling", "block 8 to 9 levels", 100, true, "630 To Unlock"},
      {"Master-S", "block 9 to 10 levels", 100, true, "690 To Unlock"},
      {"Ultimate", "block 10 to 11 levels", 100, true, "750 To Unlock"},
      {"Bad-Mad", "block 8 to 11 levels", 100, true, "810 To Unlock"},
      {"Super-Mad", "block 8 to 11 levels", 100, true, "840 To Unlock"},
      {"Block-Abstract", "block 6 to 11 levels", 80, true, "900 To Unlock"},
      {"Block-Artist", "block 6 to 12 levels", 100, true, "930 To Unlock"},
  };
  return kRows;
}

inline std::string Bool(bool b) {
  return b ? "true" : "false";
}
// Nothing is escaped, so a text passed in must not hold a quote or a backslash.
inline std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

// Level states by level: 0 locked, 1 open, 2 finished.
inline std::string ModeJson(int id, const std::string& name, const std::string& desc,
                            const std::string& unlock, bool locked,
                            const std::vector<int>& states) {
  // Level ids count from 1 while the vector counts from 0. levelNum is taken from the same vector,
  // so it cannot disagree with the list: {1, 0} gives level 1 open, level 2 locked and levelNum 2.
  std::string levels;
  for (size_t i = 0; i < states.size(); ++i) {
    if (i) levels += ",";
    levels +=
        "{\"id\":" + std::to_string(i + 1) + ",\"levelState\":" + std::to_string(states[i]) + "}";
  }
  return "{\"id\":" + std::to_string(id) + ",\"gameModeName\":" + Quote(name) +
         ",\"gameDesc\":" + Quote(desc) + ",\"gameToUnLockDesc\":" + Quote(unlock) +
         ",\"isLock\":" + Bool(locked) + ",\"levels\":[" + levels +
         "],\"levelNum\":" + std::to_string(states.size()) + "}";
}

// A fresh mode has its first level open and the rest locked: 60 gives a 1 followed by 59 zeros.
// The count must be at least 1, since the first entry is written without a check.
inline std::vector<int> FreshStates(int levels) {
  std::vector<int> states(static_cast<size_t>(levels), 0);
  states[0] = 1;
  return states;
}

// After the first start: normal modes 1 to 12 open, rotate mode 1 only.
inline std::string FreshCatalogueJson(bool rotate) {
  std::string list = "[";
  for (size_t k = 0; k < ModeTable().size(); ++k) {
    const ModeRow& row = ModeTable()[k];
    // k counts from 0, so the normal border falls between Mad-Max, k = 11 and id 12, and Magic, k
    // = 12 and id 13.
    bool locked = rotate ? row.rotateLocked : k >= 12;
    if (k) list += ",";
    // The rotate variant has one unlock text for the whole table, mode 1 included although it is
    // open. The normal variant takes the row's own text.
    list += ModeJson(static_cast<int>(k + 1), row.name, row.desc,
                     rotate ? "Click To Unlock" : row.unlockText, locked, FreshStates(row.levels));
  }
  return list + "]";
}

// A count of 3 gives [0,0,0], and 0 gives an empty list.
inline std::string ZerosJson(int n) {
  std::string list = "[";
  for (int i = 0; i < n; ++i) list += i ? ",0" : "0";
  return list + "]";
}

// Owns its strings, unlike ModeRow, because LevelRows and ChapterRows put texts together at run
// time. Where a title or description names the target, the number stands in the text and in the
// field, and both have to change together.
struct AchievementRow {
  std::string title;
  std::string desc;
  int target;
  int reward;
};

// The progress and the finished flag are written as given, with no link between them: a caller
// that wants a completed record passes both.
inline std::string AchievementJson(const AchievementRow& a, int current = 0,
                                   bool finished = false) {
  return "{\"title\":" + Quote(a.title) + ",\"desc\":" + Quote(a.desc) +
         ",\"currentAmount\":" + std::to_string(current) +
         ",\"targetAmount\":" + std::to_string(a.target) +
         ",\"rewardAmount\":" + std::to_string(a.reward) + ",\"finished\":" + Bool(finished) + "}";
}

// Every record at min(count, target).
inline std::string AchievementListJson(const std::vector<AchievementRow>& rows, int count = 0) {
  // Progress stops at the target, so a count of 120 shows as 100 for a target of 100 and as 120
  // for one of 200. The finished flag stays false whatever the count.
  std::string list = "[";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i) list += ",";
    list += AchievementJson(rows[i], std::min(count, rows[i].target));
  }
  return list + "]";
}

inline const std::vector<AchievementRow>& DailyRows() {
  static const std::vector<AchievementRow> kRows = {
      {"Everyday Block!", "Solve 1 Daily puzzle", 1, 2},
      {"Daily novice", "Solve 3 Daily puzzle", 3, 5},
      {"Daily expert", "Solve 10 Daily puzzle", 10, 10},
      {"Daily mania", "Solve 20 Daily puzzle", 20, 20},
      {"Daily lover", "Solve 50 Daily puzzle", 50, 30},
      {"Daily holic", "Solve 100 Daily puzzle", 100, 50},
  };
  return kRows;
}

// The targets run past 7, so the ladder position alone cannot reach them: it goes back to 1 after
// day 7.
inline const std::vector<AchievementRow>& LoginRows() {
  static const std::vector<AchievementRow> kRows = {
      {"Login day 2", "Login for 2 days", 2, 2},
      {"Login day 3", "Login for 3 days", 3, 5},
      {"Login day 5", "Login for 5 days", 5, 10},
      {"Login day 7", "Login for 7 days", 7, 20},
      {"Login day 10", "Login for 10 days", 10, 30},
      {"Login day 15", "Login for 15 days", 15, 40},
      {"Login day 30", "Login for 30 days", 30, 50},
      {"Login day 100", "Login for 100 days", 100, 60},
      {"Login day 365", "Login for 365 days", 365, 100},
  };
  return kRows;
}

// One inner list per mode in ModeTable order, for the first 12 modes alone; from Magic on there
// are none. The outer order shows in the stored text, so it must be kept.
inline const std::vector<std::vector<AchievementRow>>& LevelRows() {
  // The pattern of the later modes: two("Master") gives Master 25 and Master 55, with rewards 2
  // and 3. The lambda after it adds a step at 40 with reward 3.
  auto two = [](const std::string& m) {
    return std::vector<AchievementRow>{{m + " 25", "Clear " + m + " 25th level", 25, 2},
                                       {m + " 55", "Clear " + m + " 55th level", 55, 3}};
  };
  auto three = [](const std::string& m) {
    return std::vector<AchievementRow>{{m + " 25", "Clear " + m + " 25th level", 25, 2},
                                       {m + " 40", "Clear " + m + " 40th level", 40, 3},
                                       {m + " 55", "Clear " + m + " 55th level", 55, 3}};
  };
  // Simple and Regular do not fit the lambdas: they have extra steps with their own ordinals, and
  // Simple 25 pays 3, not 2.
  static const std::vector<std::vector<AchievementRow>> kRows = {
      {{"Simple 1", "Clear Simple 1st level", 1, 1},
       {"Simple 3", "Clear Simple 3rd level", 3, 1},
       {"Simple 5", "Clear Simple 5th level", 5, 1},
       {"Simple 8", "Clear Simple 8th level", 8, 2},
       {"Simple 15", "Clear Simple 15th level", 15, 2},
       {"Simple 25", "Clear Simple 25th level", 25, 3},
       {"Simple 40", "Clear Simple 40th level", 40, 3},
       {"Simple 55", "Clear Simple 55th level", 55, 3}},
      {{"Regular 1", "Clear Regular 1st level", 1, 1},
       {"Regular 15", "Clear Regular 15th level", 15, 1},
       {"Regular 25", "Clear Regular 25th level", 25, 2},
       {"Regular 40", "Clear Regular 40th level", 40, 3},
       {"Regular 55", "Clear Regular 55th level", 55, 3}},
      three("Normal"),
      three("Difficult"),
      three("Superior"),
      two("Professional"),
      two("Master"),
      two("Normal-A"),
      two("Difficult-A"),
      two("Very-Hard"),
      two("Super-Hard"),
      two("Mad-Max"),
  };
  return kRows;
}

// Derived from ModeTable, so a package's target follows its level count: 60 for Simple, 80 for
// Block-Abstract, 100 for Block-Artist. The list is built anew on each call and returned by value,
// unlike the shared static tables.
inline std::vector<AchievementRow> ChapterRows() {
  std::vector<AchievementRow> rows;
  for (const ModeRow& m : ModeTable()) {
    rows.push_back({m.name, std::string("Complete ") + m.name + " package", m.levels, 10});
  }
  return rows;
}

// Rewards are close to a tenth of the target but are not computed: 840 pays 80, not 84, and 1680
// pays 160, not 168.
inline const std::vector<AchievementRow>& StarRows() {
  static const std::vector<AchievementRow> kRows = {
      {"50 Stars", "Collect 50 Stars", 50, 5},
      {"100 Stars", "Collect 100 Stars", 100, 10},
      {"200 Stars", "Collect 200 Stars", 200, 20},
      {"300 Stars", "Collect 300 Stars", 300, 30},
      {"400 Stars", "Collect 400 Stars", 400, 40},
      {"500 Stars", "Collect 500 Stars", 500, 50},
      {"840 Stars", "Collect 840 Stars", 840, 80},
      {"1000 Stars", "Collect 1000 Stars", 1000, 100},
      {"1680 Stars", "Collect 1680 Stars", 1680, 160},
  };
  return kRows;
}

// The lowest target, 10, lies above the 5 diamonds of a new player, so a first start finishes none
// of these.
inline const std::vector<AchievementRow>& DiamondRows() {
  static const std::vector<AchievementRow> kRows = {
      {"10 Diamonds", "Collect 10 Diamonds", 10, 2},
      {"50 Diamonds", "Collect 50 Diamonds", 50, 5},
      {"100 Diamonds", "Collect 100 Diamonds", 100, 10},
      {"200 Diamonds", "Collect 200 Diamonds", 200, 20},
      {"500 Diamonds", "Collect 500 Diamonds", 500, 50},
      {"1000 Diamonds", "Collect 1000 Diamonds", 1000, 100},
  };
  return kRows;
}

// These three are stored as single objects, not as lists of one, so their text comes straight from
// AchievementJson.
inline const AchievementRow kFirstTryRow{"First try", "Enjoy the 1st game time", 1, 2};
inline const AchievementRow kFirstHintRow{"First hint", "Enjoy the 1st game hint", 1, 2};
inline const AchievementRow kSpeedRow{"Speedy!", "Clear 30 puzzles in 10 ceconds", 30, 10};

// A list of lists: the outer brackets are added here, the inner ones come from
// AchievementListJson, and with no count passed the progress is 0 throughout.
inline std::string FreshLevelFamilyJson() {
  std::string list = "[";
  for (size_t i = 0; i < LevelRows().size(); ++i) {
    if (i) list += ",";
    list += AchievementListJson(LevelRows()[i]);
  }
  return list + "]";
}

// Every key of a first start on a day whose day before is `yesterday`, with its text.
inline std::map<std::string, std::string> FirstStartTexts(int yesterday) {
  // A day of the month that serves both loginTime and shareTime. Because it differs from today's,
  // the first roll-over counts and the first share is open: it is 16 for kDay, and 31 for a start
  // on 1 April.
  std::string day = std::to_string(yesterday);
  // The 25 zeros stand for the rows of ModeTable. The map sorts by key, so the order of the
  // entries has no effect.
  return {
      {"DataGameModeSave", FreshCatalogueJson(false)},
      {"DataGameModeProgressSave", ZerosJson(25)},
      {"DataRotateGameModeSave", FreshCatalogueJson(true)},
      {"DataRotateGameModeProgressSave", ZerosJson(25)},
      {"DataGameModeLockSave", R"({"dailyLock":false,"normalLock":false,"rotateLock":true})"},
      {"DataProgressFixAchievementTimes", "1"},
      {"DataGameUserSave", "{\"loginTime\":" + day +
                               ",\"continuousLoginTimes\":0,\"tipGifts\":5,\"coins\":5,"
                               "\"finishDailyTimes\":0,\"dailyEasyTask\":null,"
                               "\"dailyNormalTask\":null,\"dailyHardTask\":null}"},
      {"DataFBShareSave", "{\"shareTime\":" + day + "}"},
      {"DataUserFixAchievementTimes", "1"},
      {"dataFirstTryName", AchievementJson(kFirstTryRow)},
      {"dataFirstHintName", AchievementJson(kFirstHintRow)},
      {"dataFinishLevelIn10sName", AchievementJson(kSpeedRow)},
      {"dataDailyPuzzleName", AchievementListJson(DailyRows())},
      {"dataContinuousLoginName", AchievementListJson(LoginRows())},
      {"dataLevelName", FreshLevelFamilyJson()},
      {"dataChapterName", AchievementListJson(ChapterRows())},
      {"dataStarName", AchievementListJson(StarRows())},
      // The 5 diamonds a new player starts with count towards every diamond achievement.
      {"dataDiamondName", AchievementListJson(DiamondRows(), 5)},
      {"DataStatistics", R"({"isRated":false,"playtimes":0,"wintimes":0})"},
  };
}

}  // namespace hexfit::testing
