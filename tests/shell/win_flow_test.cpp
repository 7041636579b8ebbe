// Whole levels played to the win through real input, from the controller's start level to
// the result dialogs, the next level and what is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/game_save_data.h"
#include "layout/image_set.h"
#include "layout/main_scene.h"
#include "layout/sound_library.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/services/audio.h"
#include "progression/data_game_progress.h"
#include "progression/data_game_user.h"
#include "puzzle/data_level_csv.h"
#include "puzzle/level_solver.h"
#include "puzzle/ui_game.h"
#include "rewards/ui_tip_get_gift.h"
#include "shell/ui_control.h"
#include "shell/ui_tip_score.h"
#include "shell/ui_tip_top.h"
#include "tests/support/game_content.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class WinFlowTest : public testing::World {
 protected:
  UIControl* control = nullptr;

  // The start level has to be set before the scene runs its first frames, which is when the
  // controller reads it. The 30 frames, half a second, then let the play screen open.
  void Start(Define::GameMode mode, int chapter, int level) {
    ctx.SetAudio(std::make_unique<SilentAudio>());
    testing::LoadGameContent(ctx);
    UIControl::SetStartLevel(ctx, UIControl::StartLevel{mode, chapter, level});
    control = &BuildMainScene(ctx.SceneRoot());
    Frames(30);
    ASSERT_TRUE(control->uigame->IsShow());
  }

  void Solve() {
    std::string error;
    ASSERT_TRUE(testing::SolveCurrentLevel(ctx, error)) << error;
  }
  // Cuts down to whole frames at 60 a second, so 3 gives 180.
  void Seconds(double s) { Frames(static_cast<int>(s * 60)); }

  std::string TextOf(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    // Reports a failure and returns an empty string, so a wrong path fails the test instead of
    // crashing it. The object need not be visible to be read.
    if (!o || !o->GetComponent<Text>()) {
      ADD_FAILURE() << "no text " << path;
      return "";
    }
    return o->GetComponent<Text>()->text;
  }
  // Calls the click handler directly and steps no frames, so callers run some time afterwards to
  // see the effect. An inactive button fails the test, since a player could not tap it.
  void Press(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path;
    o->GetComponent<Button>()->onClick.Invoke();
  }
  void BackKey() {
    ctx.input().FeedKey(Key::Back);
    Frames(1);
  }
  // The level states as they are stored, not as the manager holds them.
  std::vector<Define::LevelState> Stored(const char* key, int mode) {
    auto modes = GameSaveData::Instance()->Load<std::vector<DataGameModeSave>>(key);
    std::vector<Define::LevelState> states;
    // Modes count from 1, so mode 1 reads element 0. A failed load or too few stored modes gives
    // an empty list, which is why tests check the size before the first indexing.
    if (!modes.value || static_cast<int>(modes.value->size()) < mode) return states;
    for (const auto& l : (*modes.value)[mode - 1].levels) states.push_back(l.levelState);
    return states;
  }
};

using LS = Define::LevelState;

TEST_F(WinFlowTest, NormalLevelToTheScoreDialogAndOnToTheNext) {
  Start(Define::GameMode::normal, 1, 1);
  EXPECT_EQ(TextOf("UIGame/uiLevelName"), "Simple Level 1");
  Solve();
  Seconds(3);
  ASSERT_TRUE(control->uitipscore->IsShow());
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "1/60");
  EXPECT_EQ(TextOf("UITipScore/mNextLevelBtn"), "Next");
  // Recorded once the dialog has appeared.
  std::vector<LS> levels = Stored("DataGameModeSave", 1);
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(levels[0], LS::isFinish);
  // Winning a level opens just the one after it: level 2 is now open while level 3 stays locked.
  EXPECT_EQ(levels[1], LS::unLock);
  EXPECT_EQ(levels[2], LS::isLock);

  // A dialog lies over the play screen: the back key changes nothing.
  BackKey();
  Seconds(1);
  EXPECT_TRUE(control->uitipscore->IsShow());
  EXPECT_TRUE(control->uigame->IsShow());

  Press("UITipScore/ClickToNextLevel");
  Seconds(1);
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(control->mPresentLevelId, 2);
  EXPECT_EQ(TextOf("UIGame/uiLevelName"), "Simple Level 2");
  Solve();
  Seconds(3);
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "2/60");
  // Index 2 is level 3, still locked after the first win and opened by the second.
  EXPECT_EQ(Stored("DataGameModeSave", 1)[2], LS::unLock);
}

TEST_F(WinFlowTest, RotateLevelPaysADiamondAndGoesOn) {
  Start(Define::GameMode::rotate, 1, 1);
  // Taken before the win, so the check below measures the payment and does not depend on what a
  // new player starts with.
  int diamonds = DataGameUser::Instance()->GetDataGameUser().coins;
  Solve();
  Seconds(3);
  ASSERT_TRUE(control->uiTipRotateScore->IsShow());
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(TextOf("UITipRotateScore/mPresentStarProgress"), "1/60");
  EXPECT_EQ(DataGameUser::Instance()->GetDataGameUser().coins, diamonds + 1);
  // Rotate progress is stored under its own key, apart from the normal levels.
  std::vector<LS> levels = Stored("DataRotateGameModeSave", 1);
  ASSERT_GE(levels.size(), 2u);
  EXPECT_EQ(levels[0], LS::isFinish);
  EXPECT_EQ(levels[1], LS::unLock);
  EXPECT_EQ(Stored("DataGameModeSave", 1)[0], LS::unLock);  // the normal mode is untouched
  Press("UITipRotateScore/ClickToNextLevel");
  Seconds(1);
  EXPECT_EQ(TextOf("UIGame/uiLevelName"), "Simple Level 2");
}

TEST_F(WinFlowTest, TenthLevelGivesAHintBeforeTheScore) {
  Start(Define::GameMode::normal, 1, 10);
  // Read before solving, so that the one hint gained can be told from those already held.
  int hints = DataGameUser::Instance()->GetDataGameUser().tipGifts;
  Solve();
  Seconds(3);
  ASSERT_TRUE(control->uiTipGetGift->IsShow());
  // The gift holds the score dialog back until its OK button is pressed.
  EXPECT_FALSE(control->uitipscore->IsShow());
  EXPECT_EQ(TextOf("UITipGetGift/mTipsNum"), "+1");
  // The back key must not dismiss the gift; only the button moves the flow on.
  BackKey();
  Seconds(1);
  EXPECT_TRUE(control->uiTipGetGift->IsShow());
  Press("UITipGetGift/OKBtn");
  // Covers both the gift closing and the score dialog appearing after it.
  Seconds(2);
  EXPECT_FALSE(control->uiTipGetGift->IsShow());
  ASSERT_TRUE(control->uitipscore->IsShow());
  EXPECT_EQ(DataGameUser::Instance()->GetDataGameUser().tipGifts, hints + 1);
  // Levels 1 to 9 were skipped by starting at level 10, so this win is the only star in the
  // chapter.
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "1/60");
  // Indexes run one behind level numbers: 9 is the level just won, 10 is level 11, which it opens.
  EXPECT_EQ(Stored("DataGameModeSave", 1)[9], LS::isFinish);
  EXPECT_EQ(Stored("DataGameModeSave", 1)[10], LS::unLock);
}

TEST_F(WinFlowTest, RetryPlaysTheSameLevelAgain) {
  Start(Define::GameMode::normal, 1, 3);
  Solve();
  Seconds(3);
  Press("UITipScore/ClickToRetry");
  Seconds(1);
  EXPECT_FALSE(control->uitipscore->IsShow());
  // Retry keeps the level number, where the next button would have moved it to 4.
  EXPECT_EQ(control->mPresentLevelId, 3);
  Solve();
  Seconds(3);
  // A replay counts nothing twice.
  EXPECT_EQ(TextOf("UITipScore/mPresentStarProgress"), "1/60");
}

TEST_F(WinFlowTest, TheThirtiethStarAnnouncesBrainModeAboveTheScore) {
  // Level 29 (not a tenth level, so no gift first) brings the total from 29 to 30.
  Start(Define::GameMode::normal, 1, 29);
  DataGameProgress* progress = DataGameProgress::Instance();
  // Finishes levels 1 to 28 and level 30, which makes 29 stars. Level 30 is needed for the count:
  // without it the win would only reach 29 and no announcement would be due. Level 29 is left out
  // so that solving it adds the thirtieth star.
  for (int id = 1; id <= 30; ++id) {
    if (id != 29) progress->SetGameModeLevelFinish(1, id);
  }
  Solve();
  Seconds(3);
  // Both must be up at the same moment: the banner lies over the result and does not replace or
  // delay it, unlike the gift of a tenth level.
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
