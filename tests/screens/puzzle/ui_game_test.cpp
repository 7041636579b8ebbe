// The play screen: a level played to the win through input, hints, the idle nudge, the back
// key and damaged level data.
#include "screens/puzzle/ui_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/levels/data_level_csv.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "rules/exact_cover.h"
#include "rules/level_line.h"
#include "rules/tray_layout.h"
#include "screens/puzzle/ui_block_board_control.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_tip_score.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class UIGameTest : public testing::GameWorld {
 protected:
  // The play screen alone, as a level list leaves it.
  void SetUp() override { Start({.onHome = false}); }

  static bool Hinted(const std::vector<UIBlock*>& region) {
    for (UIBlock* c : region) {
      if (!c->mTip) return false;
    }
    return !region.empty();
  }
};

TEST_F(UIGameTest, SolvedThroughInputEachLevelIsWonAndTheScoreDialogFollows) {
  struct Case {
    Define::GameMode mode;
    int chapter, level;
  };
  // Rotate 25-7 has twelve pieces, one of which lies in the tray just below its place: a move
  // that short is a tap in the rotate mode, so the finger must first lift it clear.
  for (const Case& c : {Case{Define::GameMode::normal, 1, 1}, Case{Define::GameMode::rotate, 1, 2},
                        Case{Define::GameMode::normal, 25, 76},
                        Case{Define::GameMode::rotate, 25, 7}}) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
    Play(c.mode, c.chapter, c.level);
    ASSERT_FALSE(game->mFinish);
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
    Frames(1);  // the win is seen in the frame after the last piece went in
    EXPECT_TRUE(game->mWin);
    for (const auto& region : game->blockCombinationInBoardList) {
      for (UIBlock* cell : region) EXPECT_EQ(cell->mState, Define::BlockState::isFilled);
    }
    Frames(100);  // the fall-away and the 1.5 s before the result
    UIDialog* score = c.mode == Define::GameMode::rotate
                          ? static_cast<UIDialog*>(control->uiTipRotateScore)
                          : static_cast<UIDialog*>(control->uitipscore);
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->IsShow());
    for (UIBlockContainer* piece : game->blockContainerList) {
      EXPECT_FALSE(piece->gameObject().activeSelf());
    }
    score->Close(false, false, nullptr);
  }
}

// The level tools pass a level on the tray they lay out from its cells; the player gets the
// tray the play screen builds from its board. The two must be one and the same.
TEST_F(UIGameTest, PiecesLieInTheTrayWhereTheLevelToolsCheckedThem) {
  struct Case {
    Define::GameMode mode;
    int chapter, level;
  };
  // Two rows with unpaired pieces beside them, two rows only, and a rotate level.
  for (const Case& c : {Case{Define::GameMode::normal, 1, 1}, Case{Define::GameMode::normal, 25, 1},
                        Case{Define::GameMode::rotate, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
    Play(c.mode, c.chapter, c.level);
    const DataLevelCsv& levels = *DataLevelCsv::Instance();
    const auto& chapters =
        c.mode == Define::GameMode::rotate ? levels.allRotateLevelData : levels.allLevelData;
    const rules::ParsedLine line =
        rules::ParseLevelLine(chapters.at(c.chapter - 1).at(c.level - 1));
    rules::Cells cells{};
    std::string error;
    ASSERT_TRUE(rules::ColumnsToCells(line.columns, cells, error)) << error;
    const int pieces = *std::max_element(cells.begin(), cells.end());
    const rules::TrayLayout tray =
        rules::LayOutTray(rules::PieceSizes(rules::PieceSets(cells, pieces)));
    ASSERT_EQ(game->blockContainerList.size(), tray.rects.size());
    for (size_t k = 0; k < tray.rects.size(); ++k) {
      const rules::TrayRect& r = tray.rects[k];
      const UIBlockContainer& piece = *game->blockContainerList[k];
      EXPECT_EQ(piece.id, r.piece + 1) << "slot " << k;
      EXPECT_EQ(piece.containerWidth, r.width) << "piece " << piece.id;
      EXPECT_EQ(piece.containerHeight, r.height) << "piece " << piece.id;
      const Vec2 at = piece.gameObject().anchoredPosition();
      EXPECT_EQ(at.x, r.CentreX()) << "piece " << piece.id;
      EXPECT_EQ(at.y, r.CentreY()) << "piece " << piece.id;
    }
  }
}

TEST_F(UIGameTest, ATenthLevelWonForTheFirstTimeGivesAHintBeforeTheScore) {
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass ? "won before" : "first win");
    int hints = Hints();
    Play(Define::GameMode::normal, 1, 10);
    if (pass) game->ReStartGame();
    Frames(2);
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
    Frames(120);
    UITipGetGift& gift = *control->uiTipGetGift;
    if (pass) {
      // The level was already finished: straight to the score, no gift.
      EXPECT_FALSE(gift.IsShow());
      EXPECT_TRUE(control->uitipscore->IsShow());
      break;
    }
    ASSERT_TRUE(gift.IsShow());
    EXPECT_EQ(gift.tipsNum, 1);
    EXPECT_FALSE(control->uitipscore->IsShow());
    gift.OKBtn();
    Frames(90);
    EXPECT_FALSE(gift.IsShow());
    EXPECT_TRUE(control->uitipscore->IsShow());
    EXPECT_EQ(Hints(), hints + 1);
    EXPECT_EQ(game->uiLevelTipNum->text, std::to_string(hints + 1));
    control->uitipscore->Close(false, false, nullptr);
  }
}

TEST_F(UIGameTest, ADailyPuzzleWonGivesItsHintsAndTheConfirmationLeavesTheScreen) {
  DataGameUser::Instance()->SetUserEasyDailyTask(DataGameLevelSave(3, Define::LevelState::unLock));
  Chosen().gameMode = Define::GameMode::daily;
  Chosen().mPresentMode = DataGameModeSave();
  Chosen().mPresentMode.id = 26;
  Chosen().mPresentMode.gameModeName = "DailyEasy";
  Chosen().mPresentLevelId = 3;
  Chosen().mDailyLevel = DataGameLevelSave(3, Define::LevelState::unLock);
  game->Show(false, nullptr, nullptr);
  Frames(2);
  EXPECT_EQ(game->uiLevelName->text, "DailyEasy");
  ASSERT_FALSE(game->blockContainerList.empty());
  std::string error;
  ASSERT_TRUE(Solve(error)) << error;
  Frames(120);
  UITipGetGift& gift = *control->uiTipGetGift;
  ASSERT_TRUE(gift.IsShow());
  EXPECT_EQ(gift.tipsNum, 3);
  EXPECT_EQ(DataGameUser::Instance()->GetDataGameUser().dailyEasyTask->levelState,
            Define::LevelState::isFinish);
  EXPECT_FALSE(control->uitipscore->IsShow());
  gift.OKBtn();
  Frames(90);
  EXPECT_FALSE(game->IsShow());
}

TEST_F(UIGameTest, AHintPulsesOneUnplacedPieceAndSpendsOneHint) {
  SetHints(2);
  Play(Define::GameMode::normal, 1, 3);
  ASSERT_GE(game->blockCombinationInBoardList.size(), 3u);
  // The first piece is placed: the hint goes to the next region still open.
  UIBlockContainer* first = nullptr;
  for (UIBlockContainer* p : game->blockContainerList) {
    if (p->id == 1) first = p;
  }
  ASSERT_NE(first, nullptr);
  DragPiece(*first, SolutionPoint(*first));
  ASSERT_FALSE(first->gameObject().activeSelf());

  game->HitTip();
  EXPECT_EQ(Hints(), 1);
  EXPECT_EQ(game->uiLevelTipNum->text, "1");
  EXPECT_FALSE(Hinted(game->blockCombinationInBoardList[0]));
  EXPECT_TRUE(Hinted(game->blockCombinationInBoardList[1]));
  EXPECT_FALSE(Hinted(game->blockCombinationInBoardList[2]));
  Frames(30);
  // The hinted cells pulse in their piece's colour at the shared alpha.
  UIBlock& cell = *game->blockCombinationInBoardList[1].front();
  EXPECT_EQ(cell.mImage->sprite, ctx.resources().FindSprite("UI", UIBlock::ColorImageName(2)));
  EXPECT_NEAR(cell.mImage->color.a, control->mAlpha, 0.02f);

  game->HitTip();
  EXPECT_TRUE(Hinted(game->blockCombinationInBoardList[2]));
  EXPECT_EQ(Hints(), 0);
  // Out of hints: nothing more is marked or spent.
  std::vector<bool> before;
  for (const auto& r : game->blockCombinationInBoardList) before.push_back(Hinted(r));
  game->HitTip();
  EXPECT_EQ(Hints(), 0);
  for (size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(Hinted(game->blockCombinationInBoardList[k]), before[k]);
  }
}

TEST_F(UIGameTest, WithEveryRegionHintedOrFilledAHintSpendsNothing) {
  SetHints(10);
  Play(Define::GameMode::normal, 1, 1);
  size_t regions = game->blockCombinationInBoardList.size();
  for (size_t k = 0; k < regions; ++k) game->HitTip();
  EXPECT_EQ(Hints(), 10 - static_cast<int>(regions));
  game->HitTip();
  EXPECT_EQ(Hints(), 10 - static_cast<int>(regions));
}

TEST_F(UIGameTest, AnIdlePlayerIsNudgedAndAPlacementStopsTheNudge) {
  SetHints(3);
  Play(Define::GameMode::normal, 1, 1);
  ASSERT_NE(game->mHitAnim, nullptr);
  Frames(60 * 19);
  EXPECT_FALSE(game->isShaking);
  Frames(70);
  EXPECT_TRUE(game->isShaking);
  EXPECT_TRUE(game->mHitAnim->enabled());
  UIBlockContainer& piece = *game->blockContainerList.front();
  DragPiece(piece, SolutionPoint(piece));
  Frames(40);
  EXPECT_FALSE(game->isShaking);
  EXPECT_FALSE(game->mHitAnim->enabled());
  EXPECT_NEAR(game->tipCountDownTime, UIGame::kIdleSecondsBeforeShake, 1.0f);
}

// The nudge points at the hint button; with nothing to spend there it would only tease.
TEST_F(UIGameTest, WithNoHintsLeftTheIdleNudgeNeverStarts) {
  struct Case {
    const char* how;
    int hints;      // in the wallet when the level starts
    int spentHere;  // hints used on this level before the wait
  };
  for (const Case& c : {Case{"none at the start", 0, 0}, Case{"the last one used", 1, 1}}) {
    SCOPED_TRACE(c.how);
    SetHints(c.hints);
    Play(Define::GameMode::normal, 1, 1);
    for (int k = 0; k < c.spentHere; ++k) game->HitTip();
    ASSERT_EQ(Hints(), 0);
    Frames(60 * 25);  // longer than the idle time that starts a nudge
    EXPECT_FALSE(game->isShaking);
    EXPECT_FALSE(game->mHitAnim->enabled());
    // The button offers hints for a video instead.
    EXPECT_TRUE(game->mTipAdd->activeSelf());
    EXPECT_FALSE(game->mTipNumber->activeSelf());
  }
}

TEST_F(UIGameTest, EveryLevelStartNudgesAfresh) {
  struct Case {
    const char* name;
    bool placeFirst;  // leave within the nudge's stop after a placement, else while it shakes
  };
  for (const Case& c :
       {Case{"left while shaking", false}, Case{"left just after a placement", true}}) {
    SCOPED_TRACE(c.name);
    SetHints(3);
    Play(Define::GameMode::normal, 1, 1);
    Frames(60 * 21);
    ASSERT_TRUE(game->isShaking);
    if (c.placeFirst) {
      UIBlockContainer& piece = *game->blockContainerList.front();
      DragPiece(piece, SolutionPoint(piece));
    }
    game->TipQuit();
    Settle();
    ASSERT_FALSE(game->IsShow());

    Play(Define::GameMode::normal, 1, 2);
    EXPECT_FALSE(game->isShaking);
    EXPECT_FALSE(game->mHitAnim->enabled());
    Frames(60 * 19);
    EXPECT_FALSE(game->isShaking);
    Frames(70);
    EXPECT_TRUE(game->isShaking);
    EXPECT_TRUE(game->mHitAnim->enabled());
    game->TipQuit();
    Settle();
  }
}

TEST_F(UIGameTest, TheBackKeyDoesNothingUnderADialogAndLeavesTheBarePlayScreen) {
  Play(Define::GameMode::normal, 1, 1);
  ASSERT_TRUE(game->IsShow());
  ASSERT_NE(control->uiTipGetGift, nullptr);
  control->uiTipGetGift->Show(false, nullptr, nullptr);
  ctx.input().FeedKey(Key::Back);
  Frames(30);
  EXPECT_TRUE(game->IsShow());
  control->uiTipGetGift->Close(false, false, nullptr);
  ctx.input().FeedKey(Key::Back);
  Frames(30);
  EXPECT_FALSE(game->IsShow());
}

// A line that does not parse, and a grid wider than the board: the level start ends with an
// error line, nothing can be played or won, and the screen still leads out.
TEST_F(UIGameTest, DamagedLevelDataEndsTheLevelStartWithAnErrorAndTheGameRunsOn) {
  std::string wide;
  for (int c = 0; c < 10; ++c) wide += std::string(c ? "," : "") + "1;1";
  for (const std::string& line : {std::string("1;1,x;2"), wide, std::string("1;1;1;1;1;1;1,2")}) {
    SCOPED_TRACE(line);
    DataLevelCsv::Instance()->allLevelData[0][4] = line;
    LogCapture log;
    Play(Define::GameMode::normal, 1, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UIGame StartNewGame"));
    EXPECT_TRUE(game->blockContainerList.empty());
    EXPECT_EQ(game->uiBlockContainerBoard->childCount(), 0u);
    Frames(120);
    EXPECT_FALSE(game->mWin);
    for (const auto& column : game->mBlockBoardControl->blockColumnList) {
      for (UIBlock* cell : column) EXPECT_FALSE(cell->gameObject().activeSelf());
    }
  }
  // A good level afterwards plays as usual.
  Play(Define::GameMode::normal, 1, 6);
  EXPECT_FALSE(game->blockContainerList.empty());
  ctx.input().FeedKey(Key::Back);
  Frames(30);
  EXPECT_FALSE(game->IsShow());
}

TEST_F(UIGameTest, AFinishedLevelOpensSolvedAndARestartMakesItPlayableAgain) {
  DataGameProgress::Instance()->SetGameModeLevelFinish(1, 4);
  Play(Define::GameMode::normal, 1, 4);
  EXPECT_TRUE(game->mFinish);
  for (UIBlockContainer* p : game->blockContainerList) EXPECT_FALSE(p->gameObject().activeSelf());
  for (const auto& region : game->blockCombinationInBoardList) {
    for (UIBlock* cell : region) EXPECT_EQ(cell->mState, Define::BlockState::isFilled);
  }
  Frames(120);
  EXPECT_FALSE(game->mWin);  // shown solved, not won again

  game->ReStartGame();
  Frames(2);
  EXPECT_FALSE(game->mFinish);
  std::string error;
  ASSERT_TRUE(Solve(error)) << error;
  Frames(1);
  EXPECT_TRUE(game->mWin);
}

TEST_F(UIGameTest, TheHintCountFollowsTheWalletWhileTheScreenLives) {
  SetHints(3);
  Play(Define::GameMode::normal, 1, 1);
  DataGameUser& wallet = *DataGameUser::Instance();
  // Credited while shown: on the button at once.
  wallet.AddUserTipGifts(2);
  EXPECT_EQ(game->uiLevelTipNum->text, "5");
  // Spent while hidden under another screen: the button is right when the screen comes back.
  game->gameObject().SetActive(false);
  wallet.AddUserTipGifts(-5);
  game->gameObject().SetActive(true);
  EXPECT_EQ(game->uiLevelTipNum->text, "0");
  EXPECT_FALSE(game->mTipNumber->activeSelf());
  EXPECT_TRUE(game->mTipAdd->activeSelf());
  // The frames that follow draw what the wallet holds; the screen keeps no count of its own.
  Frames(2);
  EXPECT_EQ(game->uiLevelTipNum->text, "0");
  wallet.AddUserTipGifts(1);
  EXPECT_EQ(game->uiLevelTipNum->text, "1");
  EXPECT_TRUE(game->mTipNumber->activeSelf());
  EXPECT_FALSE(game->mTipAdd->activeSelf());
  // A copy of the screen does not take the original's place as the listener.
  const size_t listeners = wallet.tipGiftsChanged.listenerCount();
  GameObject& copy = ctx.Instantiate(game->gameObject(), game->gameObject().parent());
  ctx.Destroy(copy);
  Frames(1);
  EXPECT_EQ(wallet.tipGiftsChanged.listenerCount(), listeners);
  wallet.AddUserTipGifts(1);
  EXPECT_EQ(game->uiLevelTipNum->text, "2");
  // Gone, it listens no more.
  ctx.Destroy(game->gameObject());
  Frames(1);
  EXPECT_EQ(wallet.tipGiftsChanged.listenerCount(), listeners - 1);
  wallet.AddUserTipGifts(1);
  EXPECT_EQ(Hints(), 3);
}

TEST_F(UIGameTest, TheTitleNamesTheModeAndLevel) {
  Play(Define::GameMode::normal, 1, 7);
  EXPECT_EQ(game->uiLevelName->text, DataGameProgress::Instance()->GetGameModeName(1) + " Level 7");
}

}  // namespace
}  // namespace hexfit
