// Pieces on the play screen, moved by real input: the lattice of a held piece against the
// board's, snapping, flying back, lifting a placed piece and the rotate mode's tap turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/graphic.h"
#include "platform/engine/hit_area.h"
#include "screens/puzzle/level_solver.h"
#include "screens/puzzle/ui_block_board_control.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

class DraggingTest : public testing::GameWorld {
 protected:
  // The play screen alone, as a level list leaves it.
  void SetUp() override { Start({.onHome = false}); }

  std::vector<std::string> SoundsSince(size_t start) {
    const auto& all = audio->oneShots;
    return {all.begin() + static_cast<long>(std::min(start, all.size())), all.end()};
  }
  static bool Has(const std::vector<std::string>& list, const std::string& what) {
    return std::find(list.begin(), list.end(), what) != list.end();
  }
  // Holds `piece` as a finger would at `screen` and answers the largest distance (UI units)
  // between one of its cells and the board cell of the same place in `region`.
  float HeldError(UIBlockContainer& piece, const std::vector<UIBlock*>& region, Vec2 screen) {
    piece.canMove = true;
    piece.ClickScaleAndMove({screen.x, screen.y, 0});
    float worst = 0;
    for (size_t k = 0; k < piece.uiBlocksList.size(); ++k) {
      Vec2 d = piece.uiBlocksList[k]->gameObject().position().xy() -
               region[k]->gameObject().position().xy();
      worst = std::max(worst, d.Length() * 100);
    }
    piece.canMove = false;
    piece.MatchOrGoback();
    return worst;
  }
};

// The board and a held piece share one lattice, so a piece held over its place covers exactly
// its own board cells; checked on the real level files.
TEST_F(DraggingTest, EveryCellOfAHeldPieceLiesOverItsOwnBoardCell) {
  struct Case {
    Define::GameMode mode;
    int chapter, level;
  };
  std::vector<Case> cases;
  for (int level = 1; level <= 60; ++level) cases.push_back({Define::GameMode::normal, 1, level});
  cases.push_back({Define::GameMode::normal, 25, 76});  // twelve pieces, two tray rows
  for (const Case& c : cases) {
    Play(c.mode, c.chapter, c.level);
    ASSERT_FALSE(game->blockContainerList.empty()) << c.chapter << "-" << c.level;
    for (UIBlockContainer* piece : game->blockContainerList) {
      const auto& region = Region(*piece);
      ASSERT_EQ(region.size(), piece->uiBlocksList.size());
      float error = HeldError(*piece, region, SolutionPoint(*piece));
      // Float rounding only: a lattice step is 70 units.
      EXPECT_LT(error, 0.5f) << "level " << c.chapter << "-" << c.level << " piece " << piece->id;
    }
  }
}

TEST_F(DraggingTest, APieceDroppedOnItsPlaceSnapsInAndCanBeLiftedAgain) {
  Play(Define::GameMode::normal, 1, 1);
  UIBlockContainer& piece = *game->blockContainerList.front();
  size_t sounds = audio->oneShots.size();
  DragPiece(piece, SolutionPoint(piece));
  EXPECT_FALSE(piece.gameObject().activeSelf());
  EXPECT_TRUE(Has(SoundsSince(sounds), "block_down"));
  for (UIBlock* b : Region(piece)) {
    EXPECT_EQ(b->mState, Define::BlockState::isFilled);
    EXPECT_EQ(b->uiBlockContainer, &piece);
    EXPECT_EQ(b->mImage->sprite, piece.uiBlocksList.front()->mSprit);
  }

  // Pressing one of its board cells picks the piece up again; dropped in the tray it returns.
  UIBlock& cell = *Region(piece).front();
  Vec2 at = ctx.mainCamera().WorldToScreenPoint(cell.gameObject().position()).xy();
  sounds = audio->oneShots.size();
  Drag(at, {360, 150});
  EXPECT_TRUE(piece.gameObject().activeSelf());
  EXPECT_TRUE(Has(SoundsSince(sounds), "block_up"));
  EXPECT_TRUE(Has(SoundsSince(sounds), "block_wrong"));
  EXPECT_EQ(piece.gameObject().localScale().x, 1.0f);
  Vec3 trayPlace = piece.originalPosition;
  EXPECT_NEAR(piece.gameObject().position().x, trayPlace.x, 1e-4);
  for (UIBlock* b : Region(piece)) {
    EXPECT_EQ(b->mState, Define::BlockState::unFilled);
    EXPECT_EQ(b->uiBlockContainer, nullptr);
  }
}

// Dropped one cell off its place a piece lands partly off the board or on a filled cell:
// it flies back with the wrong sound and leaves the board as it was. Where its shape does fit
// over free cells, it snaps there, whoever's place that is.
TEST_F(DraggingTest, ADropOneCellOffFliesBackUnlessTheShapeFitsThere) {
  // One lattice step in each of the six directions, in screen units of a held piece.
  const Vec2 steps[] = {{0, 81.9f},       {0, -81.9f},      {70.2f, 40.95f},
                        {70.2f, -40.95f}, {-70.2f, 40.95f}, {-70.2f, -40.95f}};
  int flewBack = 0, snappedElsewhere = 0;
  for (int level : {1, 2, 3, 7, 12, 30}) {
    for (const Vec2& step : steps) {
      Play(Define::GameMode::normal, 1, level);
      // One piece in place first, so some shifted drops meet a filled cell.
      UIBlockContainer& first = *game->blockContainerList.front();
      DragPiece(first, SolutionPoint(first));
      ASSERT_FALSE(first.gameObject().activeSelf());
      UIBlockContainer& piece = *game->blockContainerList.back();
      // Which board places the shifted cells would cover, and whether all are free.
      bool fits = true;
      for (UIBlock* b : Region(piece)) {
        Vec2 target = b->gameObject().position().xy() + step / 100.0f;
        UIBlock* hit = nullptr;
        for (const auto& column : game->mBlockBoardControl->blockColumnList) {
          for (UIBlock* c : column) {
            if (c->gameObject().activeInHierarchy() && c->id > 0 &&
                (c->gameObject().position().xy() - target).Length() < 0.1f) {
              hit = c;
            }
          }
        }
        if (!hit || hit->mState == Define::BlockState::isFilled) fits = false;
      }
      size_t sounds = audio->oneShots.size();
      DragPiece(piece, SolutionPoint(piece) + step);
      auto heard = SoundsSince(sounds);
      if (fits) {
        ++snappedElsewhere;
        EXPECT_FALSE(piece.gameObject().activeSelf()) << "level " << level;
        EXPECT_TRUE(Has(heard, "block_down"));
      } else {
        ++flewBack;
        EXPECT_TRUE(piece.gameObject().activeSelf()) << "level " << level;
        EXPECT_TRUE(Has(heard, "block_wrong"));
        EXPECT_FALSE(Has(heard, "block_down"));
        EXPECT_EQ(piece.gameObject().localScale().x, 1.0f);
        for (UIBlock* b : Region(first)) EXPECT_EQ(b->uiBlockContainer, &first);
      }
    }
  }
  // Both outcomes were really exercised.
  EXPECT_GT(flewBack, 0);
  EXPECT_GT(snappedElsewhere, 0);
}

// Half a cell off the lattice, a piece cell lies between board cells and may overlap two of
// them, or two piece cells the same one. A drop is only good when every piece cell has a board
// cell of its own: the piece then fills exactly as many cells as it has, else it flies back and
// the board stays as it was.
TEST_F(DraggingTest, ADropHalfACellOffFillsOneBoardCellPerPieceCellOrFliesBack) {
  // Half a lattice step in each of the six directions, in screen units of a held piece.
  const Vec2 halfSteps[] = {{0, 40.95f},       {0, -40.95f},      {35.1f, 20.475f},
                            {35.1f, -20.475f}, {-35.1f, 20.475f}, {-35.1f, -20.475f}};
  struct Level {
    int chapter, level;
  };
  // Few big pieces in the first chapter, up to twelve smaller ones in the last.
  const Level levels[] = {{1, 1}, {1, 13}, {1, 28}, {1, 47}, {25, 76}};
  auto filledCells = [this] {
    int n = 0;
    for (const auto& column : game->mBlockBoardControl->blockColumnList) {
      for (UIBlock* c : column) {
        n += c->gameObject().activeInHierarchy() && c->id > 0 &&
             c->mState == Define::BlockState::isFilled;
      }
    }
    return n;
  };
  int flewBack = 0, placed = 0;
  for (const Level& l : levels) {
    Play(Define::GameMode::normal, l.chapter, l.level);
    const size_t pieces = game->blockContainerList.size();
    for (size_t k = 0; k < pieces; ++k) {
      for (const Vec2& half : halfSteps) {
        UIBlockContainer& piece = *game->blockContainerList[k];
        SCOPED_TRACE("level " + std::to_string(l.chapter) + "-" + std::to_string(l.level) +
                     " piece " + std::to_string(piece.id));
        const int before = filledCells();
        DragPiece(piece, SolutionPoint(piece) + half);
        if (piece.gameObject().activeSelf()) {
          ++flewBack;
          EXPECT_EQ(filledCells(), before);
          EXPECT_EQ(piece.gameObject().localScale().x, 1.0f);
          continue;
        }
        ++placed;
        const int cells = static_cast<int>(piece.uiBlocksList.size());
        EXPECT_EQ(filledCells() - before, cells);
        int carrying = 0;
        for (const auto& column : game->mBlockBoardControl->blockColumnList) {
          for (UIBlock* c : column) carrying += c->uiBlockContainer == &piece;
        }
        EXPECT_EQ(carrying, cells);
        // A fresh board for the next drop.
        Play(Define::GameMode::normal, l.chapter, l.level);
      }
    }
  }
  // Both outcomes were really exercised.
  EXPECT_GT(flewBack, 0);
  EXPECT_GT(placed, 0);
}

TEST_F(DraggingTest, WhileHeldOverAFreePlaceThePieceShowsItsShadowThere) {
  Play(Define::GameMode::normal, 1, 1);
  UIBlockContainer& piece = *game->blockContainerList.front();
  auto at = LevelSolver::PressPoint(ctx, piece);
  ASSERT_TRUE(at);
  Vec2 to = SolutionPoint(piece);
  Input& in = ctx.input();
  in.FeedMouseDown(*at);
  Frames(1);
  in.FeedMouseMove(to);
  Frames(3);
  EXPECT_TRUE(piece.isMatch);
  EXPECT_EQ(piece.gameObject().localScale().x, UIBlockContainer::kDragScale);
  for (UIBlock* b : Region(piece)) {
    EXPECT_FLOAT_EQ(b->mImage->color.a, 0.65f);
    EXPECT_EQ(b->mState, Define::BlockState::unFilled);  // a shadow does not fill
  }
  EXPECT_FALSE(game->CheckWin());
  // Moved away, the shadow goes and the dark outlines return.
  in.FeedMouseMove({360, 100});
  Frames(3);
  EXPECT_FALSE(piece.isMatch);
  for (UIBlock* b : Region(piece)) EXPECT_FLOAT_EQ(b->mImage->color.r, 0.024f);
  in.FeedMouseUp({360, 100});
  Frames(2);
}

TEST_F(DraggingTest, InTheRotateModeATapTurnsAPieceAndALongMoveDragsIt) {
  Play(Define::GameMode::rotate, 1, 1);
  UIBlockContainer& piece = *game->blockContainerList.front();
  float before = piece.gameObject().localRotation();
  float silhouette = piece.mCloneBg->localRotation();
  auto at = LevelSolver::PressPoint(ctx, piece);
  ASSERT_TRUE(at);
  Tap(*at);
  EXPECT_NEAR(std::fmod(piece.gameObject().localRotation() - before + 360, 360), 60, 1e-3);
  EXPECT_NEAR(std::fmod(piece.mCloneBg->localRotation() - silhouette + 360, 360), 60, 1e-3);
  EXPECT_EQ(piece.gameObject().localScale().x, 1.0f);  // a tap does not pick it up

  // A move shorter than 85 units is still a tap; a longer one starts a drag.
  at = LevelSolver::PressPoint(ctx, piece);  // the turn moved its cells
  ASSERT_TRUE(at);
  Input& in = ctx.input();
  in.FeedMouseDown(*at);
  Frames(1);
  EXPECT_TRUE(piece.canRotate);
  in.FeedMouseMove(*at + Vec2{0, 84});
  Frames(1);
  EXPECT_FALSE(piece.canMove);
  in.FeedMouseMove(*at + Vec2{0, 86});
  Frames(1);
  EXPECT_TRUE(piece.canMove);
  EXPECT_EQ(piece.gameObject().localScale().x, UIBlockContainer::kDragScale);
  in.FeedMouseUp(*at + Vec2{0, 86});
  Frames(2);
  EXPECT_EQ(piece.gameObject().localScale().x, 1.0f);
}

// The lattice turns, the hexagons do not: after a tap every cell stands on screen as it stood
// before, so its edges still line up with the board's.
TEST_F(DraggingTest, ATapTurnsThePieceButNotItsCellsOnScreen) {
  // Degrees between two turns, folded into (-180, 180].
  auto apart = [](float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
  };
  int tapped = 0;
  for (int level : {1, 2, 17, 44}) {
    Play(Define::GameMode::rotate, 1, level);
    for (UIBlockContainer* piece : game->blockContainerList) {
      SCOPED_TRACE("level " + std::to_string(level) + " piece " + std::to_string(piece->id));
      std::vector<float> before;
      for (UIBlock* cell : piece->uiBlocksList) before.push_back(cell->gameObject().rotation());
      const float turn = piece->gameObject().localRotation();
      auto at = LevelSolver::PressPoint(ctx, *piece);
      ASSERT_TRUE(at);
      Tap(*at);
      ++tapped;
      EXPECT_NEAR(apart(piece->gameObject().localRotation(), turn), 60, 1e-3);
      for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_NEAR(apart(piece->uiBlocksList[k]->gameObject().rotation(), before[k]), 0, 1e-3)
            << "cell " << k;
      }
    }
  }
  EXPECT_GT(tapped, 10);
}

}  // namespace
}  // namespace hexfit
