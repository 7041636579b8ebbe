/*
 * Checks how the progress manager loads, repairs, changes and saves its mode catalogues and the
 * lists counting finished levels per mode. Both exist twice, for the normal and the rotate
 * variant, and many cases run on both. A test may put stored texts in place first, since the
 * manager reads them when it starts; it then calls the manager and compares memory, stored text
 * and number of writes. Mode and level ids are 1-based, while the progress lists are indexed by id
 * minus one. The last test also records whole wins, which reach the achievement families as well.
 */
#include "model/progression/data_game_progress.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/progression/data_game_achievement.h"
#include "model/progression/level_win.h"
#include "platform/services/log.h"
#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;
using State = Define::LevelState;

class DataGameProgressTest : public GameWorld {
 protected:
  // The app opened on an ordinary day; the managers start when a test first touches them.
  DataGameProgressTest() { StartServices({.clock = kDay}); }

  DataGameProgress& StartProgress() { return *DataGameProgress::Instance(); }

  // A catalogue text in which mode `id` (1-based) is replaced by `mode`.
  static std::string CatalogueWith(bool rotate, std::map<int, std::string> replaced) {
    // A replaced entry goes in verbatim, so it may carry outdated names or locks. The rest are
    // fresh: in the normal variant modes 13 and up are locked, while the rotate variant takes its
    // lock from the table and has the same unlock text throughout.
    std::string list = "[";
    for (size_t k = 0; k < ModeTable().size(); ++k) {
      const ModeRow& row = ModeTable()[k];
      int id = static_cast<int>(k + 1);
      if (k) list += ",";
      auto it = replaced.find(id);
      list += it != replaced.end()
                  ? it->second
                  : ModeJson(id, row.name, row.desc, rotate ? "Click To Unlock" : row.unlockText,
                             rotate ? row.rotateLocked : k >= 12, FreshStates(row.levels));
    }
    return list + "]";
  }

  // `finished` levels from level 1 finished, the next one open, the rest locked.
  static std::vector<int> StatesWith(int levels, int finished) {
    // The numbers are the stored level states: 0 locked, 1 open, 2 finished. StatesWith(60, 3)
    // gives 2, 2, 2, 1 and then zeros.
    std::vector<int> states(static_cast<size_t>(levels), 0);
    for (int i = 0; i < levels; ++i) states[static_cast<size_t>(i)] = i < finished ? 2 : 0;
    // With all levels finished there is no next one to open, and the index would lie past the end.
    if (finished < levels) states[static_cast<size_t>(finished)] = 1;
    return states;
  }
};

TEST_F(DataGameProgressTest, ACatalogueFromAnOlderVersionIsBroughtUpToDateAndKeepsItsProgress) {
  // Names and unlock texts of an older version; mode 5 was still locked then, and the player had
  // already opened mode 13 and finished levels in both.
  Put("DataGameModeSave",
      CatalogueWith(false,
                    {{5, ModeJson(5, "Proficient", "block 6 to 7 levels", "Win more", true,
                                  StatesWith(60, 3))},
                     {13, ModeJson(13, "Wizard", "block 6 levels", "", false, StatesWith(60, 1))},
                     {20, ModeJson(20, "Old master", "block 9 to 10 levels", "", true,
                                   StatesWith(100, 0))}}));
  // Entry id - 1 belongs to a mode, so the 3 is mode 5 and the 1 is mode 13, matching the finished
  // levels stored above.
  Put("DataGameModeProgressSave", "[0,0,0,0,3,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0]");
  Put("DataRotateGameModeSave",
      CatalogueWith(true, {{3, ModeJson(3, "Turning", "block 3 to 6 levels", "60 diamonds", false,
                                        StatesWith(60, 2))}}));
  Put("DataRotateGameModeProgressSave", "[0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");

  DataGameProgress& progress = StartProgress();

  struct Case {
    bool rotate;
    int id;
    const char* name;
    const char* unlock;
    bool locked;
    int finished;
  };
  // Names and unlock texts must come from the current table, whatever was stored. A lock may be
  // lifted by the update but an opened mode is never locked again, and mode 20, locked before,
  // stays locked.
  const Case cases[] = {
      {false, 5, "Superior", "", false, 3},             // opened: modes 1 to 12 are always open
      {false, 13, "Magic", "300 To Unlock", false, 1},  // opened by stars: stays open
      {false, 20, "Master-S", "690 To Unlock", true, 0},
      {true, 3, "Normal", "Click To Unlock", false, 2},  // bought: stays open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rotate ? "rotate " : "normal ") + std::to_string(c.id));
    const ModeRow& row = ModeTable()[static_cast<size_t>(c.id - 1)];
    // The whole entry is compared, level states included, so an update that refreshed the name but
    // reset the levels would fail.
    std::string expected =
        ModeJson(c.id, c.name, row.desc, c.unlock, c.locked, StatesWith(row.levels, c.finished));
    const DataGameModeSave* mode =
        c.rotate ? progress.GetRotateGameModeData(c.id) : progress.GetGameModeData(c.id);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->gameModeName, c.name);
    EXPECT_EQ(mode->gameToUnLockDesc, c.unlock);
    EXPECT_EQ(mode->isLock, c.locked);
    std::string stored = Stored(c.rotate ? "DataRotateGameModeSave" : "DataGameModeSave");
    // The updated catalogue must also have been written back at start-up, not just corrected in
    // memory.
    EXPECT_NE(stored.find(expected), std::string::npos) << "stored text lacks " << expected;
  }
  EXPECT_EQ(progress.GetDataGameModeProgressList()[4], 3);
  EXPECT_EQ(progress.GetDataRotateGameModeProgressList()[2], 2);
}

TEST_F(DataGameProgressTest, AMissingOrNullProgressListIsRebuiltFromTheLevelStates) {
  // Mode 1 complete, mode 2 three levels in; mode 3 has a finished level after an open one,
  // which the count from level 1 does not reach.
  std::vector<int> gapped = StatesWith(60, 2);
  // The states become 2, 2, 1, 2, 0 and so on. Counting from level 1 stops at the open level 3, so
  // the finished level 4 adds nothing and the entry is 2, not 3.
  gapped[3] = 2;
  std::map<int, std::string> modes = {
      {1, ModeJson(1, "Simple", "block 3 to 5 levels", "", false, StatesWith(60, 60))},
      {2, ModeJson(2, "Regular", "block 5 to 6 levels", "", false, StatesWith(60, 3))},
      {3, ModeJson(3, "Normal", "block 3 to 6 levels", "", false, gapped)},
      {25, ModeJson(25, "Block-Artist", "block 6 to 12 levels", "930 To Unlock", true,
                    StatesWith(100, 100))}};
  // Mode 25 counts its 100 levels although it is locked: the rebuild goes by level states, not by
  // the mode's lock.
  const std::string expected = "[60,3,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,100]";

  struct Case {
    bool rotate;
    std::optional<std::string> storedProgress;  // nothing: the key is missing
  };
  // A missing key and a stored JSON null are different inputs, and both have to lead to the same
  // rebuilt list.
  for (const Case& c : {Case{false, std::nullopt}, Case{false, "null"}, Case{true, std::nullopt},
                        Case{true, "null"}}) {
    SCOPED_TRACE(std::string(c.rotate ? "rotate, " : "normal, ") +
                 c.storedProgress.value_or("missing"));
    NewInstall(kDay);
    const char* modesKey = c.rotate ? "DataRotateGameModeSave" : "DataGameModeSave";
    const char* progressKey =
        c.rotate ? "DataRotateGameModeProgressSave" : "DataGameModeProgressSave";
    // The texts must be in place before the manager starts, because the rebuild happens during
    // that start.
    Put(modesKey, CatalogueWith(c.rotate, modes));
    if (c.storedProgress) Put(progressKey, *c.storedProgress);

    DataGameProgress& progress = StartProgress();
    EXPECT_EQ(Stored(progressKey), expected);
    const auto& list = c.rotate ? progress.GetDataRotateGameModeProgressList()
                                : progress.GetDataGameModeProgressList();
    EXPECT_EQ(list.size(), 25u);
    EXPECT_EQ(list[0], 60);
  }
}

TEST_F(DataGameProgressTest, FinishingAndOpeningLevelsOnReplaysLastLevelsAndFinishedNextLevels) {
  struct Case {
    const char* name;
    int mode;
    std::function<void(DataGameProgress&, bool rotate)> act;
    std::map<int, State> levels;  // level id → state afterwards
    int progressEntry;
    int saves;  // writes of the mode list (and as many of its progress list)
  };
  // These helpers return closures that the table below stores and runs later. They capture by
  // value, because the mode and level parameters are gone by the time a closure runs.
  auto finish = [](int mode, int level) {
    return [=](DataGameProgress& p, bool rotate) {
      rotate ? p.SetRotateGameModeLevelFinish(mode, level) : p.SetGameModeLevelFinish(mode, level);
    };
  };
  auto next = [](int mode, int level) {
    return [=](DataGameProgress& p, bool rotate) {
      rotate ? p.OpenRotateNextLevel(mode, level) : p.OpenNextLevel(mode, level);
    };
  };
  // Runs a before b, and the order matters: finishing level 2 before opening it is what tests that
  // an opened level cannot lose its finished state.
  auto both = [](auto a, auto b) {
    return [=](DataGameProgress& p, bool rotate) {
      a(p, rotate);
      b(p, rotate);
    };
  };
  // Each finish saves, even a replay that changes no count. Opening the next level saves too, even
  // if that level is already open or finished, unless there is no next level: next(1, 60) saves
  // nothing and next(1, 59) saves once. The progress entry goes up by one for a newly finished
  // level wherever it lies, so finishing level 2 alone gives 1.
  const Case cases[] = {
      {"a first win and its next level",
       1,
       both(finish(1, 1), next(1, 1)),
       {{1, State::isFinish}, {2, State::unLock}, {3, State::isLock}},
       1,
       2},
      {"a replay counts once and still saves",
       1,
       both(finish(1, 1), finish(1, 1)),
       {{1, State::isFinish}, {2, State::isLock}},
       1,
       2},
      {"the last level has no next one", 1, next(1, 60), {{60, State::isLock}}, 0, 0},
      {"the one before the last opens it",
       1,
       next(1, 59),
       {{59, State::isLock}, {60, State::unLock}},
       0,
       1},
      {"a finished next level stays finished",
       1,
       both(finish(1, 2), next(1, 1)),
       {{1, State::unLock}, {2, State::isFinish}},
       1,
       2},
      {"an open next level stays open",
       1,
       both(next(1, 1), next(1, 1)),
       {{2, State::unLock}},
       0,
       2},
      {"mode 24 ends at level 80",
       24,
       both(next(24, 80), next(24, 79)),
       {{80, State::unLock}},
       0,
       1},
  };
  for (bool rotate : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(rotate ? "rotate: " : "normal: ") + c.name);
      NewInstall(kDay);
      DataGameProgress& progress = StartProgress();
      // Starting on a new install stores the fresh lists; those writes must not count towards the
      // case.
      store->writes.clear();
      c.act(progress, rotate);

      for (const auto& [id, state] : c.levels) {
        const DataGameLevelSave* level = rotate ? progress.GetRotateGameLevelData(c.mode, id)
                                                : progress.GetGameLevelData(c.mode, id);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelState, state) << "level " << id;
      }
      const auto& list = rotate ? progress.GetDataRotateGameModeProgressList()
                                : progress.GetDataGameModeProgressList();
      EXPECT_EQ(list[static_cast<size_t>(c.mode - 1)], c.progressEntry);
      const char* modesKey = rotate ? "DataRotateGameModeSave" : "DataGameModeSave";
      const char* progressKey =
          rotate ? "DataRotateGameModeProgressSave" : "DataGameModeProgressSave";
      // The catalogue and its progress list are saved as a pair, so both keys show the same number
      // of writes.
      EXPECT_EQ(store->Writes(modesKey), c.saves);
      EXPECT_EQ(store->Writes(progressKey), c.saves);
      // This counts distinct keys, not writes: a case with two saves makes four writes but still
      // touches two keys.
      EXPECT_EQ(store->writes.size(), c.saves ? 2u : 0u) << "the other variant is not touched";

      // What was saved is what the next start reads.
      Restart();
      DataGameProgress& again = StartProgress();
      EXPECT_EQ(rotate ? again.GetDataRotateGameModeList() : again.GetDataGameModeList(),
                rotate ? progress.GetDataRotateGameModeList() : progress.GetDataGameModeList());
    }
  }
}

TEST_F(DataGameProgressTest, LookUpsAnswerNothingPastTheEnd) {
  DataGameProgress& p = StartProgress();
  // The ids here are one past the end: there are 25 modes, and mode 24 has 80 levels. Records come
  // back as null and names as an empty string.
  EXPECT_EQ(p.GetGameModeData(26), nullptr);
  EXPECT_EQ(p.GetRotateGameModeData(26), nullptr);
  EXPECT_EQ(p.GetGameModeName(26), "");
  EXPECT_EQ(p.GetRotateGameModeName(26), "");
  EXPECT_EQ(p.GetGameLevelData(24, 81), nullptr);
  EXPECT_EQ(p.GetRotateGameLevelData(24, 81), nullptr);
  EXPECT_EQ(p.GetGameLevelData(26, 1), nullptr);

  // The last valid ids must still be found, which catches a bound that is one too strict.
  ASSERT_NE(p.GetGameLevelData(24, 80), nullptr);
  EXPECT_EQ(p.GetGameLevelData(24, 80)->id, 80);
  EXPECT_EQ(p.GetGameModeName(25), "Block-Artist");
  EXPECT_EQ(p.GetRotateGameModeName(1), "Simple");
  EXPECT_EQ(p.GetGameModeData(25)->levelNum, 100);
}

TEST_F(DataGameProgressTest, OpeningModesAndTheRotateVariantIsStoredAtOnce) {
  DataGameProgress& p = StartProgress();
  p.UnlockRotateMode();
  EXPECT_EQ(Stored("DataGameModeLockSave"),
            R"({"dailyLock":false,"normalLock":false,"rotateLock":false})");

  // 13 is the first locked mode of the normal catalogue. No other call follows before the stored
  // texts are read, so opening a mode has to save by itself.
  p.OpenGameMode(13);
  p.OpenRotateGameMode(2);
  EXPECT_NE(
      Stored("DataGameModeSave")
          .find(ModeJson(13, "Magic", "block 6 levels", "300 To Unlock", false, FreshStates(60))),
      std::string::npos);
  EXPECT_NE(Stored("DataRotateGameModeSave")
                .find(ModeJson(2, "Regular", "block 5 to 6 levels", "Click To Unlock", false,
                               FreshStates(60))),
            std::string::npos);

  Restart();
  DataGameProgress& again = StartProgress();
  EXPECT_FALSE(again.GetDataGameModeLock().rotateLock);
  EXPECT_FALSE(again.GetGameModeData(13)->isLock);
  // The neighbour must stay locked: opening 13 opens that mode alone.
  EXPECT_TRUE(again.GetGameModeData(14)->isLock);
  EXPECT_FALSE(again.GetRotateGameModeData(2)->isLock);
}

TEST_F(DataGameProgressTest, IdsOutsideTheListsEndTheOperationWithAnErrorAndChangeNothing) {
  DataGameProgress& p = StartProgress();
  // These are copies, so a change made by a refused call would show in the comparison at the end.
  std::vector<DataGameModeSave> normal = p.GetDataGameModeList();
  std::vector<DataGameModeSave> rotate = p.GetDataRotateGameModeList();
  store->writes.clear();
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // The ids lie just outside the limits or below zero. OpenNextLevel(1, 61) belongs here because
  // mode 1 has no level 61, whereas level 60 exists and merely has no next level.
  const Case cases[] = {
      {"OpenGameMode(26)", [&] { p.OpenGameMode(26); }},
      {"OpenGameMode(0)", [&] { p.OpenGameMode(0); }},
      {"OpenRotateGameMode(-1)", [&] { p.OpenRotateGameMode(-1); }},
      {"SetGameModeLevelFinish(1, 61)", [&] { p.SetGameModeLevelFinish(1, 61); }},
      {"SetGameModeLevelFinish(26, 1)", [&] { p.SetGameModeLevelFinish(26, 1); }},
      {"SetRotateGameModeLevelFinish(1, 0)", [&] { p.SetRotateGameModeLevelFinish(1, 0); }},
      {"OpenNextLevel(1, 0)", [&] { p.OpenNextLevel(1, 0); }},
      {"OpenNextLevel(1, 61)", [&] { p.OpenNextLevel(1, 61); }},
      {"OpenRotateNextLevel(0, 1)", [&] { p.OpenRotateNextLevel(0, 1); }},
      {"GetGameModeData(0)", [&] { EXPECT_EQ(p.GetGameModeData(0), nullptr); }},
      {"GetGameLevelData(1, 0)", [&] { EXPECT_EQ(p.GetGameLevelData(1, 0), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so an error logged by an earlier one cannot satisfy the check.
    LogCapture log;
    c.act();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DataGameProgress."));
  }
  EXPECT_TRUE(store->writes.empty());
  EXPECT_EQ(p.GetDataGameModeList(), normal);
  EXPECT_EQ(p.GetDataRotateGameModeList(), rotate);
}

}  // namespace
}  // namespace hexfit

namespace hexfit {
namespace {

// The level lists (and the achievements' level and chapter families) are saved through their
// kept entry texts: after every kind of change, and after a win, each stored text is byte for
// byte the whole list's encoding, and a win writes each list once.
TEST_F(DataGameProgressTest, StoredListsAreTheWholeListsEncodingAfterEveryChange) {
  DataGameProgress& progress = StartProgress();
  // The reference encodes the complete list in one go: indent -1 gives compact text on one line,
  // and strict throws on invalid UTF-8 instead of replacing it.
  auto whole = [](const std::vector<DataGameModeSave>& modes) {
    return ToSaveJson(modes).dump(-1, ' ', false, SaveJson::error_handler_t::strict);
  };
  auto win = [&](Define::GameMode type, int mode, int level) {
    LevelWinInput in;
    in.type = type;
    // Copies the mode as it stands before the win. The look-up returns null for an unknown id, so
    // the steps must use modes that exist.
    in.mode = type == Define::GameMode::rotate ? *progress.GetRotateGameModeData(mode)
                                               : *progress.GetGameModeData(mode);
    in.levelId = level;
    RecordLevelWin(in);
  };
  // The steps share one install and build on each other: level 2 is opened by the third step and
  // won by the fourth. An entry text left stale by one step would therefore also show up in the
  // later comparisons.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"started", [] {}},
      {"a level finished", [&] { progress.SetGameModeLevelFinish(1, 1); }},
      {"the next opened", [&] { progress.OpenNextLevel(1, 1); }},
      {"a win", [&] { win(Define::GameMode::normal, 1, 2); }},
      {"a win in another mode", [&] { win(Define::GameMode::normal, 5, 1); }},
      {"the same win again", [&] { win(Define::GameMode::normal, 5, 1); }},
      {"a mode opened", [&] { progress.OpenGameMode(13); }},
      {"the rotate variant unlocked", [&] { progress.UnlockRotateMode(); }},
      {"a rotate mode opened", [&] { progress.OpenRotateGameMode(2); }},
      {"a rotate win", [&] { win(Define::GameMode::rotate, 1, 1); }},
      {"a mode's last level won", [&] { win(Define::GameMode::normal, 1, 60); }},
  };
  for (const auto& [what, change] : steps) {
    SCOPED_TRACE(what);
    // Taken anew before each step, so the limit below applies to one change and not to the running
    // total.
    const int writesBefore = store->Writes(DataGameProgress::DataGameModeSaveName);
    change();
    EXPECT_EQ(Stored(DataGameProgress::DataGameModeSaveName), whole(progress.dataGameModeSave));
    EXPECT_EQ(Stored(DataGameProgress::DataRotateGameModeSaveName),
              whole(progress.dataRotateGameModeSave));
    // A win finishes a level and opens the next, which as two separate calls would save twice;
    // here it may write the list once at most. Steps that touch just the rotate variant may leave
    // the count as it was.
    EXPECT_LE(store->Writes(DataGameProgress::DataGameModeSaveName) - writesBefore, 1);
    // The achievement families a win saves through their kept texts too.
    DataGameAchievement& achievements = *DataGameAchievement::Instance();
    // Checked after each step, including those that record no win, so the kept texts must match
    // the families from the start onwards.
    EXPECT_EQ(
        Stored(DataGameAchievement::dataLevelName),
        ToSaveJson(achievements.dataLevel).dump(-1, ' ', false, SaveJson::error_handler_t::strict));
    EXPECT_EQ(Stored(DataGameAchievement::dataChapterName),
              ToSaveJson(achievements.dataChapter)
                  .dump(-1, ' ', false, SaveJson::error_handler_t::strict));
  }
}

}  // namespace
}  // namespace hexfit
