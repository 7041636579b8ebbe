// The daily puzzles' table: each difficulty's mode, its gift, and the wallet task it reads and
// finishes.
#include "model/progression/daily_catalogue.h"

#include <gtest/gtest.h>

#include "model/progression/data_game_user.h"
#include "tests/model/progression/expected_texts.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using namespace testing;

class DailyCatalogueTest : public GameWorld {
 protected:
  DailyCatalogueTest() { StartServices({.clock = kDay}); }
};

// Each round works on a new install, so a task finished for one difficulty cannot be mistaken for
// the next one's.
TEST_F(DailyCatalogueTest, EachDifficultyIsItsModeGiftAndOwnTask) {
  struct Want {
    int id;
    const char* name;
    const char* desc;
    const char* unlock;
    int hints;
  };
  const Want wants[] = {{26, "DailyEasy", "block 3 to 6 levels", "0 To Unlock", 3},
                        {27, "DailyNormal", "block 5 to 7 levels", "60 To Unlock", 5},
                        {28, "DailyHard", "block 7 to 10 levels", "120 To Unlock", 10}};
  ASSERT_EQ(DailyCatalogue().size(), std::size(wants));
  for (size_t k = 0; k < std::size(wants); ++k) {
    const Want& w = wants[k];
    SCOPED_TRACE(w.name);
    const DailyModeEntry* entry = FindDailyMode(w.id);
    // Compares addresses, not contents: the look-up must return the table's own row, and the rows
    // must stand in the order 26, 27, 28. The identity check further down relies on this.
    ASSERT_EQ(entry, &DailyCatalogue()[k]);
    EXPECT_STREQ(entry->name, w.name);
    EXPECT_EQ(entry->hints, w.hints);

    DataGameModeSave mode = MakeDailyMode(*entry);
    EXPECT_EQ(mode, DataGameModeSave(w.id, w.name, w.desc, w.unlock, false, 1));

    // Finishing this difficulty finishes its own task and no other.
    NewInstall(kDay);
    DataGameUser& user = *DataGameUser::Instance();
    // The roll-over must report true before anything is finished; the loop below then requires
    // each row's task to exist.
    ASSERT_TRUE(user.RollOverLoginDay());
    (user.*entry->finishTask)();
    for (const DailyModeEntry& other : DailyCatalogue()) {
      const auto& task = user.GetDataGameUser().*other.task;
      ASSERT_TRUE(task.has_value());
      // Both sides are booleans. With id 27, the second row's task must be finished and the first
      // and third must not be.
      EXPECT_EQ(task->levelState == Define::LevelState::isFinish, &other == entry) << other.name;
    }
  }
}

TEST_F(DailyCatalogueTest, OnlyTheDailyIdsAreDailyModes) {
  // 25 and 29 are the neighbours of the range 26 to 28, and -26 fails if the sign is dropped.
  for (int id : {0, 1, 25, 29, -26}) EXPECT_EQ(FindDailyMode(id), nullptr) << id;
}

}  // namespace
}  // namespace hexfit
