// The board as the player sees it: whatever shape a level has, it sits in the middle of the room
// between the title and the tray; a hinted piece's places are ringed in that piece's colour.
#include "layout/board_look.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "layout/art/palette.h"
#include "screens/puzzle/ui_block_board_control.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class BoardLookTest : public testing::GameWorld {
 protected:
  void SetUp() override {
    testing::GameSetup setup;
    setup.loginToday = true;  // no login gift over the screen
    Start(setup);
    Settle();
  }
  // The screen-space box round the level's shown places, their whole cells included.
  struct Box {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  };
  Box Shape() {
    Box box;
    for (const auto& column : game->mBlockBoardControl->blockColumnList) {
      for (const UIBlock* cell : column) {
        const GameObject& o = cell->gameObject();
        if (!o.activeInHierarchy()) continue;
        Vec3 p = o.position();
        Vec2 s = o.lossyScale();
        // In layout units: a world unit is 100 of them.
        float x = p.x * 100, y = p.y * 100, hw = 52 * s.x * 100, hh = 45.5f * s.y * 100;
        box.left = std::min(box.left, x - hw);
        box.right = std::max(box.right, x + hw);
        box.bottom = std::min(box.bottom, y - hh);
        box.top = std::max(box.top, y + hh);
      }
    }
    return box;
  }
};

TEST_F(BoardLookTest, EveryShapeSitsCentredBetweenTheTitleAndTheTray) {
  GameObject& hint = Object("UIGame/Hint");
  GameObject& tray = Object("UIGame/TrayBackground");
  auto [hmn, hmx] = hint.LocalRect();
  auto [tmn, tmx] = tray.LocalRect();
  const float roomTop = hint.position().y * 100 + hmn.y;
  const float roomBottom = tray.position().y * 100 + tmx.y;
  struct Level {
    int chapter, level;
  };
  // A shape in the board's middle, one well off to the right of it, the tallest of all.
  for (Level l : {Level{1, 1}, Level{1, 34}, Level{5, 14}}) {
    SCOPED_TRACE(std::to_string(l.chapter) + " " + std::to_string(l.level));
    Play(Define::GameMode::normal, l.chapter, l.level);
    Box box = Shape();
    EXPECT_NEAR((box.left + box.right) / 2, 0, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, (roomTop + roomBottom) / 2, 1);
    EXPECT_LT(box.top, roomTop);
    EXPECT_GT(box.bottom, roomBottom);
  }
}

TEST_F(BoardLookTest, AHintedPieceIsRingedInItsColourUntilItIsPlaced) {
  SetHints(3);
  Play(Define::GameMode::normal, 1, 1);
  Press("UIGame/HitTip");
  Frames(2);
  const auto& region = game->blockCombinationInBoardList.at(0);
  ASSERT_FALSE(region.empty());
  const Color colour = art::PieceColourOf(region.front()->id);
  GameObject& rims = Object("UIGame/HintRims");
  GameObject& glows = Object("UIGame/HintGlows");
  auto shown = [](GameObject& layer) {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < layer.childCount(); ++i) {
      if (layer.GetChild(i).activeSelf()) out.push_back(&layer.GetChild(i));
    }
    return out;
  };
  ASSERT_EQ(shown(rims).size(), region.size());
  EXPECT_EQ(shown(glows).size(), region.size());
  for (size_t k = 0; k < region.size(); ++k) {
    GameObject& rim = *shown(rims)[k];
    const Image* image = rim.GetComponent<Image>();
    EXPECT_EQ(image->color.WithAlpha(1), colour.WithAlpha(1));
    EXPECT_GE(image->color.a, 0.6f) << "clearly there even at the pulse's faintest";
    bool onAPlace = false;
    for (const UIBlock* cell : region) {
      onAPlace = onAPlace || (cell->gameObject().position() - rim.position()).Length() < 1e-4f;
    }
    EXPECT_TRUE(onAPlace);
  }
  // Once the hinted piece lies in its place the rings go.
  UIBlockContainer* piece = nullptr;
  for (UIBlockContainer* p : game->blockContainerList) {
    if (p->id == region.front()->id) piece = p;
  }
  ASSERT_NE(piece, nullptr);
  DragPiece(*piece, SolutionPoint(*piece));
  Frames(2);
  EXPECT_TRUE(shown(rims).empty());
  EXPECT_TRUE(shown(glows).empty());
}

}  // namespace
}  // namespace hexfit
