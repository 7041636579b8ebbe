// Whole levels played to the win through real input, from the controller's start level to
// the result dialogs, the next level and what is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/game_save_data.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class WinFlowTest : public testing::GameWorld {
 protected:
  // The game started on a level, as the developer's shortcut does, until it has appeared.
  void StartOn(Define::GameMode mode, int chapter, int levelId) {
    Start({.startLevel = UIControl::StartLevel{mode, chapter, levelId}});
    Frames(29);
    ASSERT_TRUE(game->IsShow());
  }

  void SolveLevel() {
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
  }
  // The level states as they are stored, not as the manager holds them.
  std::vector<Define::LevelState> StoredStates(const char* key, int mode) {
    auto modes = GameSaveData::Instance()->Load<std::vector<DataGameModeSave>>(key);
    std::vector<Define::LevelState> states;
    if (!modes.value || static_cast<int>(modes.value->size()) < mode) return states;
    for (const auto& l : (*modes.value)[mode - 1].levels) states.push_back(l.levelState);
    return states;
  }
};

using LS = Define::LevelState;

TEST_F(WinFlowTest, NormalLevelToTheScoreDialogAndOnToTheNext) {
  StartOn(Define::GameMode::normal, 1, 1);
  EXPECT_EQ(TextOf("UIGame/uiLevelName"), "Simple Level 1");
  SolveLevel();
  Seconds(3);
  ASSERT_TRUE(control->uitipscore->IsShow());
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "1/60");
  EXPECT_EQ(TextOf("UITipScore/mNextLevelBtn"), "Next");
  // Recorded once the dialog has appeared.
  std::vector<LS> levels = StoredStates("DataGameModeSave", 1);
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(levels[0], LS::isFinish);
  EXPECT_EQ(levels[1], LS::unLock);
  EXPECT_EQ(levels[2], LS::isLock);

  // A dialog lies over the play screen: the back key changes nothing.
  BackKeyOneFrame();
  Seconds(1);
  EXPECT_TRUE(control->uitipscore->IsShow());
  EXPECT_TRUE(control->uigame->IsShow());

  Click("UITipScore/ClickToNextLevel");
  Seconds(1);
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(Chosen().mPresentLevelId, 2);
  EXPECT_EQ(TextOf("UIGame/uiLevelName"), "Simple Level 2");
  SolveLevel();
  Seconds(3);
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "2/60");
  EXPECT_EQ(StoredStates("DataGameModeSave", 1)[2], LS::unLock);
}

TEST_F(WinFlowTest, RotateLevelPaysADiamondAndGoesOn) {
  StartOn(Define::GameMode::rotate, 1, 1);
  int diamonds = DataGameUser::Instance()->GetDataGameUser().coins;
  SolveLevel();
  Seconds(3);
  ASSERT_TRUE(control->uiTipRotateScore->IsShow());
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(TextOf("UITipRotateScore/mPresentStarProgress"), "1/60");
  EXPECT_EQ(DataGameUser::Instance()->GetDataGameUser().coins, diamonds + 1);
  std::vector<LS> levels = StoredStates("DataRotateGameModeSave", 1);
  ASSERT_GE(levels.size(), 2u);
  EXPECT_EQ(levels[0], LS::isFinish);
  EXPECT_EQ(levels[1], LS::unLock);
  EXPECT_EQ(StoredStates("DataGameModeSave", 1)[0], LS::unLock);  // the normal mode is untouched
  Click("UITipRotateScore/ClickToNextLevel");
  Seconds(1);
  EXPECT_EQ(TextOf("UIGame/uiLevelName"), "Simple Level 2");
}

TEST_F(WinFlowTest, TenthLevelGivesAHintBeforeTheScore) {
  StartOn(Define::GameMode::normal, 1, 10);
  int hints = DataGameUser::Instance()->GetDataGameUser().tipGifts;
  SolveLevel();
  Seconds(3);
  ASSERT_TRUE(control->uiTipGetGift->IsShow());
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(TextOf("UITipGetGift/mTipsNum"), "+1");
  BackKeyOneFrame();
  Seconds(1);
  EXPECT_TRUE(control->uiTipGetGift->IsShow());
  Click("UITipGetGift/OKBtn");
  Seconds(2);
  EXPECT_FALSE(control->uiTipGetGift->IsShow());
  ASSERT_TRUE(control->uitipscore->IsShow());
  EXPECT_EQ(DataGameUser::Instance()->GetDataGameUser().tipGifts, hints + 1);
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "1/60");
  EXPECT_EQ(StoredStates("DataGameModeSave", 1)[9], LS::isFinish);
  EXPECT_EQ(StoredStates("DataGameModeSave", 1)[10], LS::unLock);
}

TEST_F(WinFlowTest, RetryPlaysTheSameLevelAgain) {
  StartOn(Define::GameMode::normal, 1, 3);
  SolveLevel();
  Seconds(3);
  Click("UITipScore/ClickToRetry");
  Seconds(1);
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(Chosen().mPresentLevelId, 3);
  SolveLevel();
  Seconds(3);
  // A replay counts nothing twice.
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "1/60");
}

TEST_F(WinFlowTest, TheThirtiethStarAnnouncesBrainModeAboveTheScore) {
  // Level 29 (not a tenth level, so no gift first) brings the total from 29 to 30.
  StartOn(Define::GameMode::normal, 1, 29);
  DataGameProgress* progress = DataGameProgress::Instance();
  for (int id = 1; id <= 30; ++id) {
    if (id != 29) progress->SetGameModeLevelFinish(1, id);
  }
  SolveLevel();
  Seconds(3);
  ASSERT_TRUE(control->uitipscore->IsShow());
  ASSERT_TRUE(control->uiTipTop->IsShow());
  EXPECT_EQ(TextOf("UITipTop/mDesc"), "Brain Mode! Open Up!");
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "30/60");
  // Left alone, the banner goes and the result stays.
  Seconds(3);
  EXPECT_FALSE(control->uiTipTop->IsShow());
  EXPECT_TRUE(control->uitipscore->IsShow());
}

}  // namespace
}  // namespace hexfit
