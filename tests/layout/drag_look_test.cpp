// While a piece is dragged the player sees where it will land: the piece turns see-through and
// the places it would fill are rimmed, drawn above it; nothing of that outlasts the drag.
#include "layout/drag_look.h"

#include <gtest/gtest.h>

#include "screens/puzzle/level_solver.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class DragLookTest : public testing::GameWorld {
 protected:
  void SetUp() override {
    testing::GameSetup setup;
    setup.loginToday = true;
    Start(setup);
    Settle();
    Play(Define::GameMode::normal, 1, 1);
    piece = game->blockContainerList.front();
  }
  // Presses the piece and moves the finger to `to`, keeping it down.
  void Hold(Vec2 to) {
    auto from = LevelSolver::PressPoint(ctx, *piece);
    ASSERT_TRUE(from);
    Input& in = ctx.input();
    in.FeedMouseMove(*from);
    in.FeedMouseDown(*from);
    Frames(1);
    for (int k = 1; k <= 10; ++k) {
      in.FeedMouseMove(Lerp(*from, to, static_cast<float>(k) / 10));
      Frames(1);
    }
  }
  std::vector<GameObject*> Rims() {
    std::vector<GameObject*> shown;
    GameObject& layer = Object("UIGame/DropRims");
    for (size_t i = 0; i < layer.childCount(); ++i) {
      GameObject& rim = layer.GetChild(i);
      if (rim.activeInHierarchy() && rim.GetComponent<Image>()->color.a > 0) {
        shown.push_back(&rim);
      }
    }
    return shown;
  }
  float PieceAlpha() { return piece->gameObject().GetComponent<CanvasGroup>()->alpha; }
  UIBlockContainer* piece = nullptr;
};

TEST_F(DragLookTest, OverItsPlaceThePieceIsSeeThroughAndThePlacesAreRimmedAboveIt) {
  Hold(SolutionPoint(*piece));
  ASSERT_TRUE(piece->isMatch);
  EXPECT_LT(PieceAlpha(), 0.9f);
  EXPECT_GT(PieceAlpha(), 0.5f) << "still plainly the piece";
  std::vector<GameObject*> rims = Rims();
  ASSERT_EQ(rims.size(), piece->uiBlocksMatch.size());
  for (size_t k = 0; k < rims.size(); ++k) {
    const GameObject& place = piece->uiBlocksMatch[k]->gameObject();
    EXPECT_LT((rims[k]->position() - place.position()).Length(), 1e-4f);
    EXPECT_NEAR(rims[k]->lossyScale().x, place.lossyScale().x, 1e-6f);
    // Drawn after every cell of the piece in the finger, so over it.
    for (const UIBlock* cell : piece->uiBlocksList) {
      EXPECT_GT(ctx.DrawOrder(*rims[k]), ctx.DrawOrder(cell->gameObject()));
    }
  }
  // The rules' shadow is still there beneath, at its own alpha.
  EXPECT_NEAR(piece->uiBlocksMatch.front()->mImage->color.a, 0.65f, 1e-6f);

  ctx.input().FeedMouseUp(SolutionPoint(*piece));
  Frames(2);
  EXPECT_TRUE(Rims().empty());
}

TEST_F(DragLookTest, AwayFromAnyPlaceNothingIsRimmedAndTheFlyBackIsOpaque) {
  Hold(Screen({0, 560}));  // over the title, far from the board
  EXPECT_FALSE(piece->isMatch);
  EXPECT_TRUE(Rims().empty());
  EXPECT_LT(PieceAlpha(), 0.9f);
  ctx.input().FeedMouseUp(Screen({0, 560}));
  Frames(1);
  // Back in the tray at once, as solid as the others.
  EXPECT_EQ(piece->gameObject().position(), piece->originalPosition);
  EXPECT_FLOAT_EQ(PieceAlpha(), 1.0f);
  EXPECT_TRUE(Rims().empty());
}

}  // namespace
}  // namespace hexfit
