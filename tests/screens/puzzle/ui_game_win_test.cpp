// What follows a win on the play screen: the win is on record from the frame the board fills,
// whatever happens to the screen afterwards; the gifts are paid with their records; the result
// shows once, and never over a level started since.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/game_save_data.h"
#include "model/engagement/rate_controller.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using LS = Define::LevelState;
using Mode = Define::GameMode;

class UIGameWinTest : public testing::GameWorld {
 protected:
  void SetUp() override {
    device->params["app_opts"] = rateEvery;
    Start({.device = true, .onHome = false, .stars = stars});
  }

  // Plays the level through input until the frame that sees the win; a level won before opens
  // solved, so it is restarted first, as the player would.
  void WinLevel(Mode mode, int chapter, int level) {
    Play(mode, chapter, level);
    if (game->mFinish) {
      game->ReStartGame();
      Frames(2);
    }
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
    Frames(1);
    ASSERT_TRUE(game->mWin);
  }
  // The state of a level as the store holds it, not as the manager does.
  LS Stored(Mode mode, int chapter, int level) {
    const char* key = mode == Mode::rotate ? "DataRotateGameModeSave" : "DataGameModeSave";
    auto modes = GameSaveData::Instance()->Load<std::vector<DataGameModeSave>>(key);
    if (!modes.value) return LS::isLock;
    return (*modes.value)
        .at(static_cast<size_t>(chapter - 1))
        .levels.at(static_cast<size_t>(level - 1))
        .levelState;
  }
  bool ScoreShown() { return control->uitipscore->IsShow() || control->uiTipRotateScore->IsShow(); }
  int StarCount() { return Achievements().dataStar.front().currentAmount; }

  int stars = 0;
  std::string rateEvery = "rate_pop=0";
};

TEST_F(UIGameWinTest, HidingThePlayScreenDuringThePauseKeepsTheWin) {
  struct Case {
    const char* how;
    int level;
  };
  const Case cases[] = {{"back key", 1}, {"quit button", 2}, {"achievements", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    int wins = DataStatistics::Instance()->winTimes();
    WinLevel(Mode::normal, 1, c.level);
    Frames(30);
    std::string how = c.how;
    if (how == "back key") {
      BackKeyOneFrame();
    } else if (how == "quit button") {
      Click("UIGame/TipQuit");
    } else {
      control->ShowAchievement(true, nullptr, nullptr);
    }
    Seconds(3);
    EXPECT_FALSE(game->IsShow());
    EXPECT_FALSE(ScoreShown());
    EXPECT_EQ(Stored(Mode::normal, 1, c.level), LS::isFinish);
    EXPECT_EQ(Stored(Mode::normal, 1, c.level + 1), LS::unLock);
    EXPECT_EQ(control->GetPresentStar(), c.level);
    EXPECT_EQ(StarCount(), c.level);
    EXPECT_EQ(DataStatistics::Instance()->winTimes(), wins + 1);
    if (how == "achievements") {
      // Back on the board, the result it was waiting for follows.
      control->uiAchievement->CloseWindow();
      Seconds(3);
      EXPECT_TRUE(game->IsShow());
      EXPECT_TRUE(control->uitipscore->IsShow());
      EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "3/60");
      control->uitipscore->Close(false, false, nullptr);
    }
  }
  // What was recorded is on permanent storage: the next start finds it.
  Restart();
  StartManagers();
  EXPECT_EQ(Progress().GetGameLevelData(1, 3)->levelState, LS::isFinish);
  EXPECT_EQ(Progress().GetGameLevelData(1, 4)->levelState, LS::unLock);
}

TEST_F(UIGameWinTest, AWinIsOneCommitWritingEachRecordOnce) {
  struct Case {
    const char* name;
    Mode mode;
    int chapter, level;
  };
  // A first win, a tenth level with its gift, a rotate win and a replay.
  const Case cases[] = {{"first win", Mode::normal, 1, 1},
                        {"tenth level", Mode::normal, 2, 10},
                        {"rotate", Mode::rotate, 1, 1},
                        {"replay", Mode::normal, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.mode, c.chapter, c.level);
    if (game->mFinish) game->ReStartGame();
    Frames(2);
    store->writes.clear();
    store->commits = 0;
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
    Frames(1);
    ASSERT_TRUE(game->mWin);
    EXPECT_EQ(store->commits, 1);
    // ... and nothing more while its result is presented.
    Seconds(2);
    if (control->uiTipGetGift->IsShow()) Press("UITipGetGift/OKBtn");
    Seconds(2);
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(store->commits, 1);
    for (const auto& [key, n] : store->writes) EXPECT_EQ(n, 1) << key;
    EXPECT_TRUE(store->writes.contains("DataStatistics"));
    EXPECT_EQ(store->writes.contains("DataGameModeSave"), c.mode == Mode::normal);
    EXPECT_EQ(store->writes.contains("DataRotateGameModeSave"), c.mode == Mode::rotate);
    control->uitipscore->Close(false, false, nullptr);
    control->uiTipRotateScore->Close(false, false, nullptr);
  }
}

TEST_F(UIGameWinTest, ARotateWinPaysItsDiamondWithTheRecord) {
  int diamonds = Diamonds();
  WinLevel(Mode::rotate, 1, 1);
  EXPECT_EQ(Diamonds(), diamonds + 1);
  EXPECT_EQ(Stored(Mode::rotate, 1, 1), LS::isFinish);
  BackKeyOneFrame();
  Seconds(3);
  EXPECT_FALSE(ScoreShown());
  EXPECT_EQ(Diamonds(), diamonds + 1);
  // A replay pays nothing, on the score dialog or before it.
  WinLevel(Mode::rotate, 1, 1);
  Seconds(3);
  ASSERT_TRUE(control->uiTipRotateScore->IsShow());
  EXPECT_EQ(TextOf("UITipRotateScore/mPresentStarProgress"), "1/60");
  EXPECT_EQ(Diamonds(), diamonds + 1);
}

TEST_F(UIGameWinTest, StartingALevelCancelsThePendingResult) {
  // In the frame after the win (before the fall-away), half-way and just before the result.
  for (int after : {0, 30, 85}) {
    SCOPED_TRACE(after);
    WinLevel(Mode::normal, 1, 1);
    Frames(after);
    game->ReStartGame();
    ASSERT_FALSE(game->mWin);
    Seconds(3);
    EXPECT_FALSE(ScoreShown());
    EXPECT_FALSE(control->uiTipGetGift->IsShow());
    // The fresh board's pieces lie in the tray, whole and playable.
    ASSERT_FALSE(game->blockContainerList.empty());
    for (UIBlockContainer* piece : game->blockContainerList) {
      EXPECT_TRUE(piece->gameObject().activeSelf()) << "piece " << piece->id;
      for (UIBlock* cell : piece->uiBlocksList) EXPECT_FALSE(cell->canRotate);
    }
    EXPECT_EQ(Stored(Mode::normal, 1, 1), LS::isFinish);
    // And its own win is presented as usual.
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
    Seconds(3);
    EXPECT_TRUE(control->uitipscore->IsShow());
    control->uitipscore->Close(false, false, nullptr);
  }
}

TEST_F(UIGameWinTest, TheTenthLevelsHintIsPaidWithItsRecord) {
  int hints = Hints();
  WinLevel(Mode::normal, 1, 10);
  EXPECT_EQ(Hints(), hints + 1);
  EXPECT_EQ(Stored(Mode::normal, 1, 10), LS::isFinish);
  Seconds(2);
  ASSERT_TRUE(control->uiTipGetGift->IsShow());
  EXPECT_EQ(TextOf("UITipGetGift/mTipsNum"), "+1");
  // The game ends while the gift is up: nothing is lost, and nothing is left to pay again.
  Restart();
  StartManagers();
  EXPECT_EQ(Hints(), hints + 1);
  EXPECT_EQ(Progress().GetGameLevelData(1, 10)->levelState, LS::isFinish);
}

TEST_F(UIGameWinTest, ConfirmingTheTenthLevelsGiftPaysNothingMore) {
  int hints = Hints();
  WinLevel(Mode::normal, 1, 20);
  Seconds(2);
  Click("UITipGetGift/OKBtn");
  Frames(2);
  Click("UITipGetGift/OKBtn");  // still fading out
  Seconds(2);
  EXPECT_TRUE(control->uitipscore->IsShow());
  EXPECT_EQ(Hints(), hints + 1);
  EXPECT_EQ(game->uiLevelTipNum->text, std::to_string(hints + 1));
}

TEST_F(UIGameWinTest, ADailyPuzzlesHintsArePaidWithItsSolvedStateAndOnlyOnce) {
  ASSERT_TRUE(User().RollOverLoginDay());
  const DataGameLevelSave task = *User().GetDataGameUser().dailyEasyTask;
  Chosen().gameMode = Mode::daily;
  Chosen().mPresentMode = daily->DailyEasyMode;
  Chosen().mPresentLevelId = task.id;
  Chosen().mDailyLevel = task;
  int hints = Hints();
  game->Show(false, nullptr, nullptr);
  Frames(2);
  std::string error;
  ASSERT_TRUE(Solve(error)) << error;
  Frames(1);
  EXPECT_EQ(Hints(), hints + 3);
  EXPECT_EQ(User().GetDataGameUser().dailyEasyTask->levelState, LS::isFinish);

  // Played again at once, before its gift came up: the second win of the day pays nothing.
  Frames(30);
  game->ReStartGame();
  ASSERT_TRUE(Solve(error)) << error;
  Seconds(3);
  ASSERT_TRUE(control->uiTipGetGift->IsShow());
  EXPECT_FALSE(Shown("UITipGetGift/mGiftBulb"));
  EXPECT_EQ(Hints(), hints + 3);

  // The game ends while that gift is up: the first win's hints and state are kept.
  Restart();
  StartManagers();
  EXPECT_EQ(Hints(), hints + 3);
  EXPECT_EQ(User().GetDataGameUser().dailyEasyTask->levelState, LS::isFinish);
}

TEST_F(UIGameWinTest, TheUnlockBannerShowsOnlyOnTheWinThatReachesTheThreshold) {
  struct Case {
    const char* name;
    int chapter, level;  // the level won: first time when it reaches the total, else again
    int starsBefore;
    const char* banner;  // nullptr: none
  };
  const Case cases[] = {
      {"reaching 30", 3, 1, 29, "Brain Mode! Open Up!"},
      {"replay at 30", 3, 1, 30, nullptr},
      {"reaching 300", 6, 1, 299, "Magic! Open Up!"},
      {"replay at 300", 6, 1, 300, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Other levels won, chapter after chapter, up to the star total asked for.
    for (int mode = 1; control->GetPresentStar() < c.starsBefore; ++mode) {
      for (int id = 1; id <= 60 && control->GetPresentStar() < c.starsBefore; ++id) {
        if (mode == c.chapter && id == c.level) continue;
        GameScene::Win(Mode::normal, mode, id, id);
      }
    }
    ASSERT_EQ(control->GetPresentStar(), c.starsBefore);
    bool magicOpen = !Progress().GetGameModeData(13)->isLock;
    WinLevel(Mode::normal, c.chapter, c.level);
    Seconds(3);
    ASSERT_TRUE(control->uitipscore->IsShow());
    EXPECT_EQ(control->uiTipTop->IsShow(), c.banner != nullptr);
    if (c.banner) {
      EXPECT_EQ(TextOf("UITipTop/mDesc"), c.banner);
    }
    EXPECT_EQ(!Progress().GetGameModeData(13)->isLock,
              magicOpen || std::string(c.name) == "reaching 300");
    control->uitipscore->Close(false, false, nullptr);
    if (control->uiTipTop->IsShow()) control->uiTipTop->Close(false, false, nullptr);
  }
}

// The rate prompt after every win.
class UIGameWinRateTest : public UIGameWinTest {
 protected:
  void SetUp() override {
    rateEvery = "rate_pop=1";
    UIGameWinTest::SetUp();
  }
};

TEST_F(UIGameWinRateTest, TheRestOfTheWinRunsOnceHoweverThePromptIsTapped) {
  struct Case {
    const char* name;
    Mode mode;
    int level;
    bool thenStar;  // close, then a star while it fades; else close twice
  };
  const Case cases[] = {{"close twice", Mode::normal, 1, false},
                        {"close then a star", Mode::normal, 2, true},
                        {"rotate, close twice", Mode::rotate, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RateController::Instance()->saveData.isRated = false;
    int diamonds = Diamonds();
    int starCount = StarCount();
    int quick = Achievements().dataFinishLevelIn10s.currentAmount;
    int dialogs = audio->Count("effect dialog");
    WinLevel(c.mode, 1, c.level);
    Seconds(2);
    ASSERT_TRUE(control->uiTipRate->IsShow());
    Click("UITipRate/CloseDialog");
    Frames(2);
    if (c.thenStar) {
      Object("UITipRate/Star3").GetComponent<Toggle>()->SetIsOn(true);
    } else {
      Click("UITipRate/CloseDialog");
    }
    Seconds(3);
    EXPECT_FALSE(control->uiTipGetGift->IsShow());
    EXPECT_TRUE(ScoreShown());
    // The rate prompt and one score dialog played their sound; nothing else opened.
    EXPECT_EQ(audio->Count("effect dialog"), dialogs + 2);
    EXPECT_LE(Achievements().dataFinishLevelIn10s.currentAmount - quick, 1);
    if (c.mode == Mode::rotate) {
      EXPECT_EQ(Diamonds(), diamonds + 1);
    } else {
      EXPECT_EQ(StarCount(), starCount + 1);
    }
    EXPECT_FALSE(RateController::Instance()->saveData.isRated);
    control->uitipscore->Close(false, false, nullptr);
    control->uiTipRotateScore->Close(false, false, nullptr);
  }
}

}  // namespace
}  // namespace hexfit
