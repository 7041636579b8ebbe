/*
 * Builds the achievement records from fixed tables of targets and rewards, the texts being
 * composed around the target number. DataGameAchievement uses the result twice: as the start for a
 * family that is not stored, and as the standard a stored family is repaired against. That repair
 * matches entries by position, so inserting or reordering goals would pair a player's stored
 * counts with other achievements.
 */
#include "model/progression/achievement_catalogue.h"

#include <string>

#include "model/progression/game_mode_catalogue.h"

namespace hexfit {
namespace {

struct Goal {
  int target;
  int reward;
};

// Level goals carry their own ordinal because 1 and 3 do not take "th".
struct LevelGoal {
  int target;
  int reward;
  const char* ordinal;  // how the description writes the target, when not "<target>th"
};

// Makes one record per goal, in the order given, with the target written between prefix and
// suffix. For stars, {50, 5} becomes "50 Stars", "Collect 50 Stars", target 50 and reward 5.
std::vector<DataGameAchievementSave> Family(const std::string& titlePrefix,
                                            const std::string& titleSuffix,
                                            const std::string& descPrefix,
                                            const std::string& descSuffix,
                                            std::initializer_list<Goal> goals) {
  std::vector<DataGameAchievementSave> list;
  list.reserve(goals.size());
  for (const Goal& g : goals) {
    std::string n = std::to_string(g.target);
    list.emplace_back(titlePrefix + n + titleSuffix, descPrefix + n + descSuffix, g.target,
                      g.reward);
  }
  return list;
}

// Picks the goals by mode index, counted from 0. Index 0 has eight goals, index 1 five, indexes 2
// to 4 three each and 5 to 11 two each, 36 in all. The tables are static, so the returned
// reference stays valid.
const std::vector<LevelGoal>& LevelGoals(int list) {
  static const std::vector<LevelGoal> kSimple = {
      {1, 1, "1st"},    {3, 1, "3rd"},    {5, 1, nullptr},  {8, 2, nullptr},
      {15, 2, nullptr}, {25, 3, nullptr}, {40, 3, nullptr}, {55, 3, nullptr}};
  static const std::vector<LevelGoal> kRegular = {
      {1, 1, "1st"}, {15, 1, nullptr}, {25, 2, nullptr}, {40, 3, nullptr}, {55, 3, nullptr}};
  static const std::vector<LevelGoal> kThreeToFive = {
      {25, 2, nullptr}, {40, 3, nullptr}, {55, 3, nullptr}};
  static const std::vector<LevelGoal> kSixToTwelve = {{25, 2, nullptr}, {55, 3, nullptr}};
  if (list == 0) return kSimple;
  if (list == 1) return kRegular;
  return list < 5 ? kThreeToFive : kSixToTwelve;
}

}  // namespace

DataGameAchievementSave AchievementCatalogue::FirstTry() {
  return {"First try", "Enjoy the 1st game time", 1, 2};
}

DataGameAchievementSave AchievementCatalogue::FirstHint() {
  return {"First hint", "Enjoy the 1st game hint", 1, 2};
}

DataGameAchievementSave AchievementCatalogue::FinishLevelIn10s() {
  // The spelling is the game's own; players have seen it this way.
  return {"Speedy!", "Clear 30 puzzles in 10 ceconds", 30, 10};
}

std::vector<DataGameAchievementSave> AchievementCatalogue::DailyPuzzle() {
  std::vector<DataGameAchievementSave> list = Family(
      "", "", "Solve ", " Daily puzzle", {{1, 2}, {3, 5}, {10, 10}, {20, 20}, {50, 30}, {100, 50}});
  const char* titles[] = {"Everyday Block!", "Daily novice", "Daily expert",
                          "Daily mania",     "Daily lover",  "Daily holic"};
  // Family has left the bare number as the title; it is replaced by position. The title array
  // needs an entry for each goal, or this loop reads past its end.
  for (size_t i = 0; i < list.size(); ++i) list[i].title = titles[i];
  return list;
}

std::vector<DataGameAchievementSave> AchievementCatalogue::ContinuousLogin() {
  return Family(
      "Login day ", "", "Login for ", " days",
      {{2, 2}, {3, 5}, {5, 10}, {7, 20}, {10, 30}, {15, 40}, {30, 50}, {100, 60}, {365, 100}});
}

std::vector<std::vector<DataGameAchievementSave>> AchievementCatalogue::Level() {
  std::vector<std::vector<DataGameAchievementSave>> lists;
  lists.reserve(kLevelAchievementModeCount);
  for (int m = 0; m < kLevelAchievementModeCount; ++m) {
    // Index m stands for mode m + 1, so the catalogue has to list the normal modes in id order
    // from the first.
    std::string name = GameModeCatalogue()[static_cast<size_t>(m)].name;
    std::vector<DataGameAchievementSave>& list = lists.emplace_back();
    for (const LevelGoal& g : LevelGoals(m)) {
      std::string n = std::to_string(g.target);
      // A goal of 3 with its ordinal reads "3rd"; a goal of 15 without one becomes "15th".
      std::string ordinal = g.ordinal ? g.ordinal : n + "th";
      list.emplace_back(name + " " + n, "Clear " + name + " " + ordinal + " level", g.target,
                        g.reward);
    }
  }
  return lists;
}

std::vector<DataGameAchievementSave> AchievementCatalogue::Chapter() {
  std::vector<DataGameAchievementSave> list;
  list.reserve(kGameModeCount);
  for (const GameModeEntry& mode : GameModeCatalogue()) {
    // The target is the mode's level count, so a change to that count also changes what a stored
    // chapter record is repaired to.
    list.emplace_back(mode.name, std::string("Complete ") + mode.name + " package", mode.levelNum,
                      10);
  }
  return list;
}

std::vector<DataGameAchievementSave> AchievementCatalogue::Star() {
  return Family("", " Stars", "Collect ", " Stars",
                {{50, 5},
                 {100, 10},
                 {200, 20},
                 {300, 30},
                 {400, 40},
                 {500, 50},
                 {840, 80},
                 {1000, 100},
                 {1680, 160}});
}

std::vector<DataGameAchievementSave> AchievementCatalogue::Diamond() {
  return Family("", " Diamonds", "Collect ", " Diamonds",
                {{10, 2}, {50, 5}, {100, 10}, {200, 20}, {500, 50}, {1000, 100}});
}

}  // namespace hexfit
