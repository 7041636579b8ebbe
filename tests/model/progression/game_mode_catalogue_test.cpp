// The star totals that open chapters, as the mode catalogue gives them.
#include "model/progression/game_mode_catalogue.h"

#include <gtest/gtest.h>

#include <map>

namespace hexfit {
namespace {

TEST(GameModeCatalogueTest, StarTotalsOpenModesThirteenToTwentyFiveAndThirtyTheRotateVariant) {
  const std::map<int, int> want = {{30, 1},   {300, 13}, {360, 14}, {390, 15}, {450, 16},
                                   {510, 17}, {570, 18}, {630, 19}, {690, 20}, {750, 21},
                                   {810, 22}, {840, 23}, {900, 24}, {930, 25}};
  EXPECT_EQ(StarUnlockTable(), want);
  EXPECT_EQ(StarUnlockTable().at(kRotateUnlockStars), kRotateUnlockModeId);
  // Every total the table opens a normal mode at is the one its unlock text names.
  for (const GameModeEntry& mode : GameModeCatalogue()) {
    if (mode.unlockStars == 0) continue;
    SCOPED_TRACE(mode.name);
    EXPECT_EQ(std::string(mode.normalUnlockText), std::to_string(mode.unlockStars) + " To Unlock");
  }
}

}  // namespace
}  // namespace hexfit
