/*
 * Checks the daily puzzle screen: its three entries with their solved marks, the achievement
 * badge, the way into a puzzle and the hints paid for a win. Today's puzzles exist only after
 * User().RollOverLoginDay(), so tests that start or solve one call it first; one test runs without
 * it and finds nothing to start. What the screen shows is read into a Labels value and compared
 * with the one Solved() builds. Puzzles are played on the real play screen, which leads back here
 * on quitting or once the gift dialog is confirmed.
 */
#include "screens/rewards/ui_daily.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/log.h"
#include "screens/puzzle/level_solver.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

// What the three entries show, in the order easy, normal, hard. Both vectors are filled by
// position in Read() and Solved(), so a change of order must be made in both.
struct Labels {
  std::vector<std::string> counts;
  std::vector<bool> checks;
  bool operator==(const Labels&) const = default;
};

class UIDailyTest : public testing::GameWorld {
 protected:
  // The reward screens alone, with the home put away before it rolls the day over.
  void SetUp() override { Start({.onHome = false}); }

  void Open() {
    control->ShowDaily(true, nullptr, nullptr);
    Settle();
  }
  Labels Read() {
    return {{TextOf("UIDaily/mEasyLevelTxt"), TextOf("UIDaily/mNormalLevelTxt"),
             TextOf("UIDaily/mHardLevelTxt")},
            {Shown("UIDaily/mEasyLevelChecked"), Shown("UIDaily/mNormalLevelChecked"),
             Shown("UIDaily/mHardLevelChecked")}};
  }
  static Labels Solved(bool easy, bool normal, bool hard) {
    auto count = [](bool s) { return std::string(s ? "1/1" : "0/1"); };
    // Count and check mark come from the same flag: Solved(true, false, false) gives "1/1", "0/1",
    // "0/1" with only the first mark shown. A count that disagrees with its mark therefore fails
    // the comparison.
    return {{count(easy), count(normal), count(hard)}, {easy, normal, hard}};
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on to
  // its next line.
  void SolveLevel() {
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
  }
  // Moves the clock only. The new puzzles come with the RollOverLoginDay() that the test calls
  // afterwards.
  void NextDay() {
    DateTime now = ctx.clock().Local();
    now.day += 1;  // the tests stay inside one month
    ctx.clock().Set(now);
  }
};

TEST_F(UIDailyTest, EachDayStartsUnsolvedAndShowsWhatWasSolvedThatDay) {
  ASSERT_TRUE(User().RollOverLoginDay());
  Open();
  EXPECT_EQ(Read(), Solved(false, false, false));
  for (const char* lock : {"UIDaily/mNormalLock", "UIDaily/mHardLock", "UIDaily/mEasyLock"}) {
    EXPECT_FALSE(Shown(lock)) << lock;
  }
  EXPECT_FALSE(daily->DailyNormalMode.isLock);
  EXPECT_FALSE(daily->DailyHardMode.isLock);
  EXPECT_EQ(TextOf("UIDaily/mStarTxt"), "0");

  struct Step {
    void (DataGameUser::*finish)();
    Labels want;
  };
  // The steps add up, each keeping what the ones before it solved. Hard comes before normal, so a
  // mark that depended on the entry before it would show.
  const Step steps[] = {{&DataGameUser::FinishEasyDailyTaskState, Solved(true, false, false)},
                        {&DataGameUser::FinishHardDailyTaskState, Solved(true, false, true)},
                        {&DataGameUser::FinishNormalDailyTaskState, Solved(true, true, true)}};
  for (const Step& s : steps) {
    (User().*s.finish)();
    // The state is changed behind the open screen, so it is closed and opened again before the
    // labels are read.
    BackKey();
    EXPECT_FALSE(daily->IsShow());
    Open();
    EXPECT_EQ(Read(), s.want);
  }
  // A new login day brings new puzzles, whatever was solved the day before.
  NextDay();
  ASSERT_TRUE(User().RollOverLoginDay());
  BackKey();
  Open();
  EXPECT_EQ(Read(), Solved(false, false, false));
}

TEST_F(UIDailyTest, TheBadgeShowsOnlyANumberAboveNothing) {
  // Going from 3 to 0 and on to 12 shows the badge being hidden and then coming back. The text is
  // written even for 0, when the badge is hidden.
  for (int n : {3, 0, 12}) {
    daily->UpdateAchievementData(n);
    EXPECT_EQ(TextOf("UIDaily/mAchievementNumText"), std::to_string(n));
    EXPECT_EQ(daily->mAchievementNumObj->activeSelf(), n != 0) << n;
  }
}

TEST_F(UIDailyTest, TheModeRecordsAreTheThreeDailyChapters) {
  struct Want {
    // A reference to the screen's own record, so the checks read the live object and not a copy.
    const DataGameModeSave& mode;
    int id;
    const char* name;
  };
  for (const Want& w : {Want{daily->DailyEasyMode, 26, "DailyEasy"},
                        Want{daily->DailyNormalMode, 27, "DailyNormal"},
                        Want{daily->DailyHardMode, 28, "DailyHard"}}) {
    EXPECT_EQ(w.mode.id, w.id);
    EXPECT_EQ(w.mode.gameModeName, w.name);
    // Must hold before levels[0] is read below.
    ASSERT_EQ(w.mode.levels.size(), 1u);
    EXPECT_EQ(w.mode.levels[0].levelState, Define::LevelState::unLock);
  }
  EXPECT_EQ(daily->DailyNormalMode.gameDesc, "block 5 to 7 levels");
  EXPECT_EQ(daily->DailyHardMode.gameToUnLockDesc, "120 To Unlock");
}

TEST_F(UIDailyTest, AnEntryOpensThePlayScreenOnTodaysPuzzleWithThisScreenToComeBackTo) {
  ASSERT_TRUE(User().RollOverLoginDay());
  struct Case {
    const char* button;
    int modeId;
    const char* title;
  };
  for (const Case& c :
       {Case{"UIDaily/DailyEasy", 26, "DailyEasy"}, Case{"UIDaily/DailyNormal", 27, "DailyNormal"},
        Case{"UIDaily/DailyHard", 28, "DailyHard"}}) {
    SCOPED_TRACE(c.button);
    // From the second entry on, the screen is already up here, since quitting the puzzle brought
    // it back.
    Open();
    Press(c.button);
    EXPECT_FALSE(daily->IsShow());
    EXPECT_TRUE(game->IsShow());
    // This is what the quit button at the end of the loop relies on to return to the daily screen.
    EXPECT_EQ(game->uiLastDialog, daily);
    EXPECT_EQ(Chosen().gameMode, Define::GameMode::daily);
    EXPECT_EQ(Chosen().mPresentMode.id, c.modeId);
    EXPECT_EQ(Chosen().mPresentLevelId, User().GetDataGameUser().finishDailyTimes);
    // The puzzle is optional; the check stops the test before an empty one is read.
    ASSERT_TRUE(Chosen().mDailyLevel.has_value());
    EXPECT_EQ(Chosen().mDailyLevel->levelState, Define::LevelState::unLock);
    EXPECT_EQ(TextOf("UIGame/uiLevelName"), c.title);
    EXPECT_FALSE(game->blockContainerList.empty());
    Press("UIGame/TipQuit");
    EXPECT_TRUE(daily->IsShow());
  }
}

TEST_F(UIDailyTest, BeforeTheFirstLoginDayThereIsNothingToStart) {
  Open();
  EXPECT_EQ(Read(), Solved(false, false, false));
  // Has to exist before the tap to catch the warning it causes.
  LogCapture capture;
  Press("UIDaily/DailyEasy");
  EXPECT_TRUE(daily->IsShow());
  EXPECT_FALSE(game->IsShow());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no daily puzzle"));
}

TEST_F(UIDailyTest, WinningEasyPaysThreeHintsWithTheWinAndWinningItAgainTheSameDayPaysNothing) {
  ASSERT_TRUE(User().RollOverLoginDay());
  Open();
  int hints = Hints();
  Press("UIDaily/DailyEasy");
  SolveLevel();
  // The result comes up only after a delay, so the wait is that delay and one second more.
  Seconds(UIGame::kResultDelay + 1);
  ASSERT_TRUE(control->uiTipGetGift->IsShow());
  EXPECT_EQ(TextOf("UITipGetGift/mTipsNum"), "+3");
  EXPECT_EQ(TextOf("UITipGetGift/mTipsDesc"), "Congratulations!\nGot a gift!");
  EXPECT_EQ(Hints(), hints + 3);  // paid as the puzzle was marked solved; the dialog shows it
  EXPECT_EQ(Achievements().dataFirstTry.currentAmount, 1);
  Press("UITipGetGift/OKBtn");
  EXPECT_EQ(Hints(), hints + 3);
  EXPECT_FALSE(game->IsShow());
  EXPECT_TRUE(daily->IsShow());
  EXPECT_EQ(Read(), Solved(true, false, false));

  // Again the same day: it opens solved; played once more it pays nothing.
  Press("UIDaily/DailyEasy");
  // The solved puzzle opens with its board finished, so it has to be restarted before it can be
  // solved again.
  EXPECT_TRUE(game->mFinish);
  Press("UIGame/ReStartGame");
  SolveLevel();
  Seconds(UIGame::kResultDelay + 1);
  ASSERT_TRUE(control->uiTipGetGift->IsShow());
  // The same dialog is used for a win that pays nothing; only the hidden bulb and the other text
  // tell them apart.
  EXPECT_FALSE(Shown("UITipGetGift/mGiftBulb"));
  EXPECT_EQ(TextOf("UITipGetGift/mTipsDesc"), "You have already solved it.\nCome back tomorrow!");
  Press("UITipGetGift/OKBtn");
  EXPECT_EQ(Hints(), hints + 3);
  EXPECT_TRUE(daily->IsShow());
  EXPECT_EQ(Read(), Solved(true, false, false));
}

}  // namespace
}  // namespace hexfit
