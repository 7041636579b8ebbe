// Building a piece from its region, and the tray layout of a level's pieces.
#include "screens/puzzle/ui_block_container.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layout/game_layout.h"
#include "layout/image_set.h"
#include "layout/widgets.h"
#include "screens/puzzle/ui_block.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class UIBlockContainerTest : public testing::World {
 protected:
  GameObject* canvas = nullptr;
  std::vector<UIBlock*> region;
  void SetUp() override {
    LoadUiImageSet(ctx.resources());
    RegisterPlayTemplates(ctx.resources());
    canvas = &ui::MakeCanvas(ctx.SceneRoot());
  }
  // Board cells (column, row) of piece `id`, in board order.
  void Region(int id, std::vector<std::pair<int, int>> cells) {
    region.clear();
    for (auto [c, r] : cells) {
      UIBlock* b = UIBlock::Create(*canvas, "B", kBoardCellScale);
      b->SetBlockState(Define::BlockType::board, id, c, r);
      region.push_back(b);
    }
  }
};

TEST_F(UIBlockContainerTest, APieceIsSizedByTheColumnsAndRowsItSpans) {
  struct Case {
    std::vector<std::pair<int, int>> cells;
    int width, height, columns, rows;
    bool beginWithZero;
  };
  for (const Case& c : {
           Case{{{3, 2}}, 50, 50, 1, 1, false},                   // one cell, odd column
           Case{{{2, 2}}, 50, 50, 1, 1, true},                    // one cell, even column
           Case{{{2, 1}, {3, 1}, {4, 1}}, 130, 80, 3, 1, true},   // odd top, even bottom: +30
           Case{{{2, 1}, {3, 2}}, 90, 70, 2, 2, true},            // even top, odd bottom: -30
           Case{{{1, 1}, {1, 2}, {1, 3}}, 50, 150, 1, 3, false},  // odd top and bottom
       }) {
    Region(4, c.cells);
    UIBlockContainer* piece = UIBlockContainer::Creat(*canvas, region);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->containerWidth, c.width);
    EXPECT_EQ(piece->containerHeight, c.height);
    EXPECT_EQ(piece->containerBlockColumnNum, c.columns);
    EXPECT_EQ(piece->containerBlockRowNum, c.rows);
    EXPECT_EQ(piece->colBeginWithZero, c.beginWithZero);
    EXPECT_EQ(piece->id, 4);
    ASSERT_EQ(piece->uiBlocksList.size(), c.cells.size());
    for (UIBlock* cell : piece->uiBlocksList) {
      EXPECT_EQ(cell->mType, Define::BlockType::container);
      EXPECT_EQ(cell->uiBlockContainer, piece);
      EXPECT_EQ(cell->mState, Define::BlockState::isFilled);
      EXPECT_TRUE(cell->gameObject().activeSelf());
    }
    // The rest of the bounding lattice exists, hidden.
    EXPECT_EQ(piece->uiBlocksBoardList.size() + c.cells.size(),
              static_cast<size_t>(c.columns * c.rows));
    for (UIBlock* cell : piece->uiBlocksBoardList) EXPECT_FALSE(cell->gameObject().activeSelf());
  }
  // A lone cell sits near the piece's middle.
  Region(1, {{3, 2}});
  UIBlockContainer* lone = UIBlockContainer::Creat(*canvas, region);
  Vec3 p = lone->uiBlocksList.front()->gameObject().localPosition();
  EXPECT_LT(std::fabs(p.x), 5);
  EXPECT_LT(std::fabs(p.y), 5);
}

TEST_F(UIBlockContainerTest, ThePieceLatticeSteps39Across45AndAHalfDownOddColumns23Higher) {
  Vec2 a = UIBlockContainer::CellPosition(1, 1, false, 0, 90, 100);
  Vec2 b = UIBlockContainer::CellPosition(2, 1, false, 0, 90, 100);
  Vec2 c = UIBlockContainer::CellPosition(1, 2, false, 0, 90, 100);
  EXPECT_FLOAT_EQ(b.x - a.x, 39);
  EXPECT_FLOAT_EQ(a.y - b.y, 23);
  EXPECT_FLOAT_EQ(a.y - c.y, 45.5f);
}

TEST(TrayLayout, TotalWidthUpTo700LiesInOneRowAndMoreInTwo) {
  auto none = [](int, int) { return 0; };
  TrayLayout one = LayOutTray({{200, 100}, {300, 100}, {200, 100}}, false, none);
  EXPECT_FALSE(one.twoRows);
  EXPECT_EQ(one.order, (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(one.slots[0].position.x, 110);
  EXPECT_FLOAT_EQ(one.slots[1].position.x, 200 + 165);
  EXPECT_FLOAT_EQ(one.slots[2].position.x, 500 + 110);
  EXPECT_FLOAT_EQ(one.slots[0].position.y, -100 - 55);

  TrayLayout gapped = LayOutTray({{100, 50}, {100, 50}, {100, 50}}, false, none);
  EXPECT_FLOAT_EQ(gapped.slots[1].position.x, 100 + 200 + 55);  // gap (700 - 300) / 2

  TrayLayout two = LayOutTray({{201, 100}, {300, 100}, {200, 100}}, false, none);
  EXPECT_TRUE(two.twoRows);
}

TEST(TrayLayout, TwoRowsPairTallPiecesWithTheClosestNarrowerOne) {
  auto none = [](int, int) { return 0; };
  // 0 pairs with 2 (the narrower one closest in width), 1 with 3; 4 is too tall for anyone.
  std::vector<TrayPieceSize> p{{200, 120}, {180, 100}, {190, 100}, {90, 150}, {130, 290}};
  TrayLayout t = LayOutTray(p, false, none);
  ASSERT_TRUE(t.twoRows);
  EXPECT_EQ(t.order, (std::vector<int>{0, 1, 2, 3, 4}));
  // T = 200 + 180 + 130 = 510, gap (700 - 510) / 4 = 47.
  EXPECT_FLOAT_EQ(t.slots[0].position.x, 47 + 110);
  EXPECT_FLOAT_EQ(t.slots[0].position.y, -66);
  EXPECT_FLOAT_EQ(t.slots[2].position.x, 47 + 104.5f);
  EXPECT_FLOAT_EQ(t.slots[2].position.y, -(60 + 120) - 55);  // d = 280 - 220
  EXPECT_FLOAT_EQ(t.slots[1].position.x, 94 + 200 + 99);
  EXPECT_FLOAT_EQ(t.slots[3].position.x, 94 + 200 + 49.5f);
  EXPECT_FLOAT_EQ(t.slots[4].position.x, 141 + 380 + 71.5f);
  EXPECT_FLOAT_EQ(t.slots[4].position.y, -5 - 159.5f);
}

TEST(TrayLayout, TheRotateModeTurnsHalfThePieces) {
  int draws = 0;
  auto cycle = [&draws](int min, int max) { return min + (draws++ % (max - min + 1)); };
  // One row of five: pieces 1 to 3 have room to turn; n = 2 of them turn by 60 k.
  std::vector<TrayPieceSize> row(5, {100, 90});
  TrayLayout t = LayOutTray(row, true, cycle);
  int turned = 0;
  for (const TraySlot& s : t.slots) {
    if (s.rotation != 0) {
      ++turned;
      EXPECT_EQ(std::fmod(s.rotation, 60.0f), 0);
    }
  }
  EXPECT_EQ(turned, 2);
  EXPECT_EQ(t.slots[0].rotation, 0);
  EXPECT_EQ(t.slots[4].rotation, 0);
  // No piece has room (too wide): n random pieces turn upside down instead.
  TrayLayout wide = LayOutTray({{320, 50}, {320, 50}}, true, cycle);
  int flipped = 0;
  for (const TraySlot& s : wide.slots) flipped += s.rotation == 180;
  EXPECT_EQ(flipped, 1);
  // Outside the rotate mode nothing turns.
  for (const TraySlot& s : LayOutTray(row, false, cycle).slots) EXPECT_EQ(s.rotation, 0);
}

}  // namespace
}  // namespace hexfit
