/*
 * Checks the result dialogs shown after a win, in the normal and the rotate variant: the progress
 * they display, where their buttons lead and what happens to the banner above them. Prepare
 * records earlier wins and selects the mode and level, and the dialog then takes its numbers from
 * that selection and the progress. Next and Retry are judged by the level id left in the
 * selection. Prepare therefore has to run before the dialog is shown.
 */
#include "screens/shell/ui_tip_score.h"

#include <gtest/gtest.h>

#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UITipScoreTest : public testing::GameWorld {
 protected:
  // The dialogs alone, with every screen put away.
  void SetUp() override { Start({.onHome = false}); }

  // Mode 1 ("Simple", 60 levels) of either variant, with levels 1..finished won, then the
  // result of `levelId` as the play screen opens it.
  void Prepare(bool rotate, int finished, int levelId) {
    // With finished at 0 the loop does nothing, which leaves a mode without wins. Otherwise each
    // win is recorded and the level after it opened, as two separate calls.
    DataGameProgress* progress = DataGameProgress::Instance();
    for (int id = 1; id <= finished; ++id) {
      if (rotate) {
        progress->SetRotateGameModeLevelFinish(1, id);
        progress->OpenRotateNextLevel(1, id);
      } else {
        progress->SetGameModeLevelFinish(1, id);
        progress->OpenNextLevel(1, id);
      }
    }
    // Selected after the loop, so that the mode assigned here already carries the wins recorded
    // above.
    Chosen().gameMode = rotate ? Define::GameMode::rotate : Define::GameMode::normal;
    Chosen().mPresentMode =
        rotate ? *progress->GetRotateGameModeData(1) : *progress->GetGameModeData(1);
    Chosen().mPresentLevelId = levelId;
  }
  float BarWidth(const std::string& dialog) {
    return Object(dialog + "/mStarProgressBar").RectSize().x;
  }
};

TEST_F(UITipScoreTest, ShowsTheModesProgressCountingThisWin) {
  struct Case {
    bool rotate;
    int finished;  // levels 1..finished won before
    int level;     // the level just won
    std::string num, progress, rest, next;
    float bar;
  };
  // The level just won counts once, on record or not: 11 finished plus level 12 gives 12/60, and
  // so does 12 finished with level 12. A full bar is 230 wide, so 12 of 60 gives 230 * 12 / 60 =
  // 46. The rotate case still reads 12/60 after the normal mode has 59 wins, because the two
  // variants keep their progress apart.
  const Case cases[] = {
      // In rising order: each case wins more levels of the same stored mode.
      {false, 0, 1, "1", "1/60", "Collect more 59 stars to complete the Simple levels!", "Next",
       230.0f / 60},
      {false, 11, 12, "12", "12/60", "Collect more 48 stars to complete the Simple levels!", "Next",
       46},
      {false, 12, 12, "12", "12/60", "Collect more 48 stars to complete the Simple levels!", "Next",
       46},
      {false, 59, 60, "60", "60/60", "Simple levels complete!", "Menu", 230},
      {true, 11, 12, "12", "12/60", "Collect more 48 diamonds to complete the Simple levels!",
       "Next", 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.finished) + " finished, level " + std::to_string(c.level));
    Prepare(c.rotate, c.finished, c.level);
    std::string name = c.rotate ? "UITipRotateScore" : "UITipScore";
    if (c.rotate) {
      control->ShowTipScoreRotate(true, nullptr, nullptr);
    } else {
      control->ShowTipScore(true, nullptr, nullptr);
    }
    Settle();
    EXPECT_EQ(TextOf(name + "/mPresentStarNum"), c.num);
    EXPECT_EQ(TextOf(name + "/mPresentStarProgress"), c.progress);
    EXPECT_EQ(TextOf(name + "/mReststarInfo"), c.rest);
    EXPECT_EQ(TextOf(name + "/mNextLevelBtn"), c.next);
    // 230 / 60 is about 3.833 and has no exact float value, hence the tolerance.
    EXPECT_NEAR(BarWidth(name), c.bar, 0.01f);
    (c.rotate ? static_cast<UIDialog*>(control->uiTipRotateScore) : control->uitipscore)
        ->Close(false, false, nullptr);
  }
}

TEST_F(UITipScoreTest, LastLevelSaysCompleteEvenWithEarlierLevelsOpen) {
  // Three wins plus level 60 make 4/60, yet the texts are those of a finished mode: they follow
  // the number of the level, not the count of wins.
  Prepare(false, 3, 60);
  control->ShowTipScore(true, nullptr, nullptr);
  Settle();
  EXPECT_EQ(TextOf("UITipScore/mNextLevelBtn"), "Menu");
  EXPECT_EQ(TextOf("UITipScore/mReststarInfo"), "Simple levels complete!");
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "4/60");
}

TEST_F(UITipScoreTest, TheRotateResultPaysNothingItself) {
  // The diamond of a first win comes with the win's record, before any dialog (see the play
  // screen's result tests); the dialog only counts.
  int before = Diamonds();
  // With 4 finished, level 5 is not yet recorded; with 5 it is. Both must show 5 and leave the
  // balance alone.
  for (int finished : {4, 5}) {
    SCOPED_TRACE(finished == 5 ? "the win on record" : "the win not on record");
    Prepare(true, finished, 5);
    control->ShowTipScoreRotate(true, nullptr, nullptr);
    Settle();
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(TextOf("UITipRotateScore/mPresentStarNum"), "5");
    control->uiTipRotateScore->Close(false, false, nullptr);
  }
}

TEST_F(UITipScoreTest, NextMovesToTheFollowingLevelAndClosesTheBanner) {
  for (bool rotate : {false, true}) {
    Prepare(rotate, 0, 1);
    // Both variants are driven through the same base pointer, so the steps below are shared and
    // Next is called directly instead of tapped by its object path.
    UITipScore* dialog = rotate ? control->uiTipRotateScore : control->uitipscore;
    dialog->Show(true, nullptr, nullptr);
    control->ShowTipTop(true, nullptr, nullptr);
    control->uiTipTop->SetDesc("Magic");
    Frames(5);
    dialog->ClickToNextLevel();
    Settle();
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_FALSE(control->uiTipTop->IsShow());
    EXPECT_EQ(Chosen().mPresentLevelId, 2);
  }
}

TEST_F(UITipScoreTest, NextAfterTheLastLevelKeepsTheLevel) {
  // Level 60 is the last of the mode, so there is no 61 to move to: the id stays at 60 and the
  // dialog closes all the same.
  Prepare(false, 59, 60);
  control->uitipscore->Show(true, nullptr, nullptr);
  Settle();
  Press("UITipScore/ClickToNextLevel");
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(Chosen().mPresentLevelId, 60);
}

TEST_F(UITipScoreTest, BackKeyIsIgnoredWhileOpen) {
  Prepare(false, 0, 1);
  control->ShowTipScore(true, nullptr, nullptr);
  Settle();
  BackKey();
  EXPECT_TRUE(control->uitipscore->IsShow());
}

TEST_F(UITipScoreTest, ShareShowsOnAFreshInstallAndTheTrophyWithoutCrossPromotionDoesNot) {
  Prepare(false, 0, 1);
  control->ShowTipScore(true, nullptr, nullptr);
  Settle();
  EXPECT_TRUE(Shown("UITipScore/FBShareBtn"));
  EXPECT_FALSE(Shown("UITipScore/TrophyBtn"));
}

TEST_F(UITipScoreTest, RetryAndNextBothCloseTheBanner) {
  Prepare(false, 0, 1);
  control->ShowTipScore(true, nullptr, nullptr);
  control->ShowTipTop(true, nullptr, nullptr);
  Frames(5);
  Press("UITipScore/ClickToRetry");
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_FALSE(control->uiTipTop->IsShow());
  // Retry keeps the level id at 1, where Next would have moved it to 2.
  EXPECT_EQ(Chosen().mPresentLevelId, 1);
}

}  // namespace
}  // namespace hexfit
