// The moment a board fills: a light sweeps across the falling picture and sparks fly, all over
// before the result follows; the falling cells pass over the title, the buttons and the tray.
#include "layout/win_celebration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "screens/puzzle/ui_block_board_control.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class WinCelebrationTest : public testing::GameWorld {
 protected:
  void SetUp() override {
    testing::GameSetup setup;
    setup.loginToday = true;
    Start(setup);
    Settle();
    Play(Define::GameMode::normal, 1, 1);
    celebration = Object("UIGame/PlayEffects").GetComponent<WinCelebration>();
    ASSERT_NE(celebration, nullptr);
  }
  // The last piece dropped into its place: the board is full at the end of this call's frames.
  void FillTheBoard() {
    for (UIBlockContainer* piece : game->blockContainerList) {
      DragPiece(*piece, SolutionPoint(*piece));
    }
  }
  int ShownInLayer(const char* prefix) {
    int n = 0;
    GameObject& layer = Object("UIGame/Celebration");
    for (size_t i = 0; i < layer.childCount(); ++i) {
      const GameObject& o = layer.GetChild(i);
      n += o.activeSelf() && o.name().rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
  }
  WinCelebration* celebration = nullptr;
};

TEST_F(WinCelebrationTest, PlaysFromTheWinAndIsOverBeforeTheResult) {
  FillTheBoard();
  ASSERT_TRUE(game->mWin);
  EXPECT_TRUE(celebration->Playing());
  EXPECT_GT(ShownInLayer("Spark"), 10);
  // The light crosses the picture and the whole board: over the sweep, every cell of the
  // picture and every place of the board is lit at some moment.
  std::set<std::string> lit;
  for (int frame = 0; frame < 60 * WinCelebration::kShineSeconds; ++frame) {
    GameObject& layer = Object("UIGame/Celebration");
    for (size_t i = 0; i < layer.childCount(); ++i) {
      const GameObject& o = layer.GetChild(i);
      if (o.activeSelf() && o.name().rfind("Glint", 0) == 0) lit.insert(o.name());
    }
    Frames(1);
  }
  size_t cells = 0;
  for (UIBlockContainer* piece : game->blockContainerList) cells += piece->uiBlocksList.size();
  for (const auto& column : game->mBlockBoardControl->blockColumnList) {
    for (const UIBlock* place : column) cells += place->gameObject().activeInHierarchy() ? 1 : 0;
  }
  EXPECT_EQ(lit.size(), cells);
  Seconds(WinCelebration::kLongestSpark - WinCelebration::kShineSeconds + 0.05);
  EXPECT_FALSE(celebration->Playing());
  EXPECT_EQ(ShownInLayer("Spark") + ShownInLayer("Glint"), 0);
  EXPECT_FALSE(Shown("UITipScore")) << "the result comes after, at its own time";
  Seconds(0.5);
  EXPECT_TRUE(Shown("UITipScore"));
}

TEST_F(WinCelebrationTest, TheFallingPictureIsDrawnOverTheBarsAndTheTray) {
  FillTheBoard();
  Frames(2);
  for (const char* cover : {"UIGame/uiLevelName", "UIGame/Hint", "UIGame/TipQuit", "UIGame/Option",
                            "UIGame/ReStartGame", "UIGame/HitTip/Label", "UIGame/ShowAchievement",
                            "UIGame/TrayBackground"}) {
    GameObject& over = Object(cover);
    for (UIBlockContainer* piece : game->blockContainerList) {
      for (const UIBlock* cell : piece->uiBlocksList) {
        ASSERT_TRUE(cell->gameObject().activeInHierarchy());
        EXPECT_GT(ctx.DrawOrder(cell->gameObject()), ctx.DrawOrder(over)) << cover;
      }
    }
  }
  // And the climb stays on the screen: no cell rises past the top edge.
  float highest = -1e9f;
  for (int frame = 0; frame < 90; ++frame) {
    for (UIBlockContainer* piece : game->blockContainerList) {
      for (const UIBlock* cell : piece->uiBlocksList) {
        highest = std::max(highest, cell->gameObject().position().y * 100);
      }
    }
    Frames(1);
  }
  EXPECT_LT(highest + 41, 640) << "a cell's top edge past the top of the screen";
}

}  // namespace
}  // namespace hexfit
