// While a piece is dragged the player sees where it will land: the piece turns see-through and
// the places it would fill are rimmed, drawn above it, and it casts a shadow beneath it; held
// where it would not land it dims further and the free places under it are rimmed in red; a
// wrong drop rings red in the slot it flies back to, and a tap turn in Brain Mode is drawn as
// a quick turn. Nothing of that outlasts its moment.
#include "layout/drag_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
  std::vector<GameObject*> Shown(const std::string& layerPath, const std::string& prefix) {
    std::vector<GameObject*> shown;
    GameObject& layer = Object(layerPath);
    for (size_t i = 0; i < layer.childCount(); ++i) {
      GameObject& o = layer.GetChild(i);
      if (o.name().rfind(prefix, 0) == 0 && o.activeInHierarchy() &&
          o.GetComponent<Image>()->color.a > 0) {
        shown.push_back(&o);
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

  EXPECT_EQ(Shown("UIGame/LiftShadows", "LiftShadow").size(), piece->uiBlocksList.size())
      << "a shadow under every cell of the lifted piece";

  ctx.input().FeedMouseUp(SolutionPoint(*piece));
  Frames(2);
  EXPECT_TRUE(Rims().empty());
  EXPECT_TRUE(Shown("UIGame/LiftShadows", "LiftShadow").empty());
}

TEST_F(DragLookTest, HeldWhereItWouldNotLandThePieceDimsAndTheFreePlacesUnderItAreRed) {
  // Half over the board's edge: some cells over free places, the rest off the board.
  const Vec2 place = SolutionPoint(*piece);
  Hold({place.x + 300, place.y});
  ASSERT_FALSE(piece->isMatch);
  size_t over = 0;
  for (const UIBlock* cell : piece->uiBlocksList) over += cell->matchBlock ? 1 : 0;
  ASSERT_GT(over, 0u) << "partly over free places";
  std::vector<GameObject*> rims = Rims();
  EXPECT_EQ(rims.size(), over);
  for (GameObject* rim : rims) {
    Color c = rim->GetComponent<Image>()->color;
    EXPECT_GT(c.r, c.g + 0.3f) << "red, not the white of a place it fits";
  }
  EXPECT_LT(PieceAlpha(), 0.7f) << "dimmer than a piece that fits";
}

TEST_F(DragLookTest, AwayFromAnyPlaceNothingIsRimmedAndTheFlyBackIsOpaque) {
  Hold(Screen({0, 560}));  // over the title, far from the board
  EXPECT_FALSE(piece->isMatch);
  EXPECT_TRUE(Rims().empty());
  EXPECT_LT(PieceAlpha(), 0.9f);
  ctx.input().FeedMouseUp(Screen({0, 560}));
  Frames(1);
  // Back in the tray at once, as solid as the others, ringed in red in its slot a moment.
  EXPECT_EQ(piece->gameObject().position(), piece->originalPosition);
  EXPECT_FLOAT_EQ(PieceAlpha(), 1.0f);
  std::vector<GameObject*> rings = Rims();
  ASSERT_EQ(rings.size(), piece->uiBlocksList.size());
  for (GameObject* ring : rings) {
    float nearest = 1e9f;
    for (const UIBlock* cell : piece->uiBlocksList) {
      nearest = std::min(nearest, (ring->position() - cell->gameObject().position()).Length());
    }
    EXPECT_LT(nearest, 0.1f) << "on the piece's own cells";
  }
  Seconds(DragLook::kFlashSeconds + 0.05);
  EXPECT_TRUE(Rims().empty());
}

class TurnLookTest : public DragLookTest {
 protected:
  void SetUp() override {
    testing::GameSetup setup;
    setup.loginToday = true;
    Start(setup);
    Settle();
    Play(Define::GameMode::rotate, 1, 1);
  }
};

TEST_F(TurnLookTest, ATapTurnIsDrawnAsAQuickTurnWhileTheLatticeTurnedAtOnce) {
  piece = game->blockContainerList.front();
  auto at = LevelSolver::PressPoint(ctx, *piece);
  ASSERT_TRUE(at);
  const float before = piece->gameObject().localRotation();
  Input& in = ctx.input();
  in.FeedMouseMove(*at);
  in.FeedMouseDown(*at);
  Frames(1);
  in.FeedMouseUp(*at);
  Frames(1);
  EXPECT_NE(piece->gameObject().localRotation(), before) << "the lattice turned at once";
  Frames(1);
  EXPECT_FLOAT_EQ(PieceAlpha(), 0.0f) << "the piece itself waits";
  EXPECT_EQ(Shown("UIGame/DropRims", "TurnCell").size(), piece->uiBlocksList.size());
  Seconds(0.2);
  EXPECT_FLOAT_EQ(PieceAlpha(), 1.0f);
  EXPECT_TRUE(Shown("UIGame/DropRims", "TurnCell").empty());
}

}  // namespace
}  // namespace hexfit
