// Cells: how a board place and a piece cell are drawn and counted, which free board cell a
// piece cell takes as its match, and what a press on the board does.
#include "screens/puzzle/ui_block.h"

#include <gtest/gtest.h>

#include "layout/game_layout.h"
#include "layout/image_set.h"
#include "layout/widgets.h"
#include "platform/engine/graphic.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/tween.h"
#include "platform/services/log.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class UIBlockTest : public testing::World {
 protected:
  GameObject* canvas = nullptr;
  void SetUp() override {
    LoadUiImageSet(ctx.resources());
    RegisterPlayTemplates(ctx.resources());
    canvas = &ui::MakeCanvas(ctx.SceneRoot());
  }
  UIBlock& Cell(const std::string& name, Vec2 at, float scale = kBoardCellScale) {
    UIBlock* cell = UIBlock::Create(*canvas, name, scale);
    EXPECT_NE(cell, nullptr);
    cell->gameObject().SetLocalPosition({at.x, at.y, 0});
    return *cell;
  }
  const Sprite* SpriteNamed(const char* name) { return ctx.resources().FindSprite("UI", name); }
};

TEST_F(UIBlockTest, ABoardPlaceIsDrawnAndCountedByItsNumber) {
  struct Case {
    int id;
    const char* image;  // nullptr: hidden
    Color color;
    Define::BlockState state;
  };
  const Color dark{0.024f, 0.046f, 0.11f, 1};
  for (const Case& c :
       {Case{5, "g_block_border_medium", dark, Define::BlockState::unFilled},
        Case{0, "g_block_lock_medium", Color::White(), Define::BlockState::isFilled},
        Case{-1, nullptr, Color::White(), Define::BlockState::unFilled}}) {
    SCOPED_TRACE(c.id);
    UIBlock& cell = Cell("Block1_1", {0, 0});
    GameObject& below = canvas->AddChild("Below");
    GameObject& centre = canvas->AddChild("Centre");
    cell.uiBlockBgBelow = &below;
    cell.uiBlockBgCenter = &centre;
    cell.mTip = true;
    cell.SetBlockState(Define::BlockType::board, c.id, 1, 1);
    EXPECT_FALSE(cell.mTip);
    cell.ShowBlackImg();
    if (!c.image) {
      EXPECT_FALSE(cell.gameObject().activeSelf());
      EXPECT_FALSE(below.activeSelf());
      EXPECT_FALSE(centre.activeSelf());
      continue;
    }
    EXPECT_TRUE(cell.gameObject().activeSelf());
    EXPECT_EQ(cell.mImage->sprite, SpriteNamed(c.image));
    EXPECT_EQ(cell.mSprit, SpriteNamed(c.image));
    EXPECT_EQ(cell.mImage->color, c.color);
    EXPECT_EQ(cell.mState, c.state);
  }
}

TEST_F(UIBlockTest, ColoursFollowThePieceNumberAndAnUnknownNumberKeepsTheImage) {
  UIBlock& cell = Cell("Block1_1", {0, 0});
  cell.SetBlockState(Define::BlockType::board, 7, 1, 1);
  cell.ShowColorImg(false, 0.4f);
  EXPECT_EQ(cell.mImage->sprite, SpriteNamed("g_block_purple_medium"));
  EXPECT_FLOAT_EQ(cell.mImage->color.a, 0.4f);
  EXPECT_EQ(cell.mState, Define::BlockState::unFilled);
  cell.id = 13;
  cell.ShowColorImg(true, 0.8f);
  EXPECT_EQ(cell.mImage->sprite, SpriteNamed("g_block_purple_medium"));
  EXPECT_FLOAT_EQ(cell.mImage->color.a, 0.8f);
  EXPECT_EQ(cell.mState, Define::BlockState::isFilled);
  // A hinted place keeps its hint look when a lifted piece asks for the outline.
  cell.id = 7;
  cell.mTip = true;
  cell.ShowBlackImg();
  EXPECT_EQ(cell.mImage->sprite, SpriteNamed("g_block_purple_medium"));
  EXPECT_EQ(cell.mState, Define::BlockState::isFilled);
}

// Every number a level can give a piece has its own colour, up to 12 (levels of twelve pieces
// exist); past that there is none and the cell keeps the image it had.
TEST_F(UIBlockTest, EachPieceNumberUpToTwelveHasItsColourAndThirteenHasNone) {
  const char* const colours[] = {
      "g_block_lock_medium",     "g_block_pink_medium",       "g_block_yellow_medium",
      "g_block_darkblue_medium", "g_block_green_medium",      "g_block_brown_medium",
      "g_block_blue_medium",     "g_block_purple_medium",     "g_block_lightgreen_medium",
      "g_block_orange_medium",   "g_block_purpleblue_medium", "g_block_red_medium",
      "g_block_cyan_medium",
  };
  const Sprite* outline = SpriteNamed("g_block_border_medium");
  for (int id = 0; id <= 13; ++id) {
    SCOPED_TRACE(id);
    UIBlock& cell = Cell("Block1_1", {0, 0});
    cell.SetBlockState(Define::BlockType::board, id, 1, 1);
    // Starts from another image, so keeping it cannot pass for a colour.
    cell.mSprit = outline;
    cell.ShowColorImg(true, 1);
    const Sprite* want = id <= 12 ? SpriteNamed(colours[id]) : outline;
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(cell.mImage->sprite, want);
    EXPECT_EQ(cell.mSprit, want);
  }
}

TEST_F(UIBlockTest, APieceCellMatchesTheLastFreeBoardCellItOverlaps) {
  UIBlock& left = Cell("Block1_1", {0, 0});
  UIBlock& right = Cell("Block2_1", {60, 0});
  UIBlock& locked = Cell("Block3_1", {-60, 0});
  for (UIBlock* b : {&left, &right, &locked}) b->SetColliderRadius(UIBlock::kBoardRestRadius);
  left.SetBlockState(Define::BlockType::board, 1, 1, 1);
  right.SetBlockState(Define::BlockType::board, 1, 2, 1);
  locked.SetBlockState(Define::BlockType::board, 0, 3, 1);
  locked.ShowBlackImg();  // fixed: filled, never a match
  UIBlock& piece = Cell("Block1_1", {30, 0}, 0.9f);
  piece.SetBlockState(Define::BlockType::container, 1, 1, 1);
  piece.EnlargeCollider();  // 45 × 0.9 reaches both free cells, 30 units away
  Frames(1);
  EXPECT_EQ(piece.matchBlock, &right);               // reported last
  piece.gameObject().SetLocalPosition({-30, 0, 0});  // now over the left one and the lock
  Frames(1);
  EXPECT_EQ(piece.matchBlock, &left);
  piece.gameObject().SetLocalPosition({-60, 0, 0});  // only over the lock
  Frames(1);
  EXPECT_EQ(piece.matchBlock, nullptr);
  // A board cell never takes a match of its own.
  EXPECT_EQ(left.matchBlock, nullptr);
}

TEST_F(UIBlockTest, PressingAnEmptyBoardPlaceOnlyLogs) {
  UIBlock& cell = Cell("Block1_1", {0, 0});
  cell.SetBlockState(Define::BlockType::board, 3, 1, 1);
  cell.EnlargeCollider();
  cell.ShowBlackImg();
  LogCapture log;
  Tap({360, 640});
  EXPECT_TRUE(log.Contains("UIBlock OnPress"));
  EXPECT_EQ(cell.mState, Define::BlockState::unFilled);
  EXPECT_EQ(cell.mImage->color, (Color{0.024f, 0.046f, 0.11f, 1}));
}

TEST_F(UIBlockTest, TheFallAwayThrowsTheCellSidewaysAndBelowTheScreen) {
  UIBlock& cell = Cell("Block1_1", {10, 20});
  EXPECT_GE(cell.horizontalPresent, 0.1f);
  EXPECT_LE(cell.horizontalPresent, 0.9f);
  EXPECT_GE(cell.verticalPresent, 0.5f);
  EXPECT_LE(cell.verticalPresent, 1.0f);
  cell.leftOrRight = -1;
  cell.canRotate = true;
  Frames(1);
  EXPECT_FALSE(cell.canRotate);
  ASSERT_NE(cell.mAniFall, nullptr);
  EXPECT_TRUE(cell.mAniFall->enabled());
  EXPECT_TRUE(cell.mAniRotate->enabled());
  EXPECT_FLOAT_EQ(cell.mAniFall->points[2].x, 10 - cell.horizontalPresent * 450 * 1.1f);
  EXPECT_FLOAT_EQ(cell.mAniFall->points[2].y, -900);
  Frames(120);
  EXPECT_LT(cell.gameObject().localPosition().y, -800);
}

}  // namespace
}  // namespace hexfit
