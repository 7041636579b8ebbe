// Brain Mode's tray: however the player turns the pieces, each is drawn inside the tray and
// clear of every other piece, while the rules keep the piece where and as large as they put it,
// pressable where it was; lifted, it is drawn at its own size, and a tap still turns it quickly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/hit_area.h"
#include "platform/engine/render_geometry.h"
#include "screens/puzzle/level_solver.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

// A drawn rectangle in tray units: x to the right of the tray's left edge, y up from its top edge.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  Vec2 Middle() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// How deep two boxes reach into each other (0 when apart or touching).
float Overlap(const Box& a, const Box& b) {
  const float dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
  const float dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  return dx > 0 && dy > 0 ? std::min(dx, dy) : 0;
}

// How far a box runs past the tray's edges.
float Overrun(const Box& b) {
  return std::max({0.0f, -b.x0, b.x1 - kTrayWidth, -b.y0 - kTrayHeight, b.y1});
}

// A cell of a piece lying in the tray, as the layout draws it: 104 × 91 at scale 0.5.
constexpr float kCellHeight = 45.5f;
// Well under a pixel: the slots of two neighbours meet on one line.
constexpr float kTouching = 0.05f;

using Turns = std::vector<std::vector<std::vector<Box>>>;  // [piece][turn] = drawn cells

class TrayFitTest : public testing::GameWorld {
 protected:
  void SetUp() override {
    testing::GameSetup setup;
    setup.loginToday = true;
    setup.seed = 28;
    Start(setup);
    Settle();
  }

  // The drawn rectangle of an image, in tray units.
  Box Drawn(const Image& image) {
    const GameObject& tray = *game->uiBlockContainerBoard;
    const Affine m = tray.WorldMatrix().Inverse() * image.gameObject().WorldMatrix();
    auto [mn, mx] = GraphicLocalRect(image);
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 corner : {mn, mx, Vec2{mn.x, mx.y}, Vec2{mx.x, mn.y}}) {
      const Vec2 p = m.Apply(corner);
      b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    const auto [tmn, tmx] = tray.LocalRect();
    return {b.x0 - tmn.x, b.y0 - tmx.y, b.x1 - tmn.x, b.y1 - tmx.y};
  }

  // What the player sees of a piece: every picture on the play screen drawn in its colour,
  // whichever object draws it.
  std::vector<Box> Footprint(const UIBlockContainer& piece) {
    std::vector<Box> out;
    const Sprite* colour = piece.uiBlocksList.front()->mImage->sprite;
    for (Image* image : game->gameObject().GetComponentsInChildren<Image>()) {
      if (image->sprite != colour || !image->enabled()) continue;
      if (image->color.a * GroupAlpha(image->gameObject()) <= 0.001f) continue;
      out.push_back(Drawn(*image));
    }
    return out;
  }

  static int TurnOf(const UIBlockContainer& piece) {
    return static_cast<int>(std::lround(piece.gameObject().localRotation() / 60)) % 6;
  }
  // Turns the piece with the tap turn (piece and silhouette) until it lies `turn` sixths round.
  static void TurnTo(UIBlockContainer& piece, int turn) {
    for (int k = 0; k < 6 && TurnOf(piece) != turn; ++k) {
      piece.canRotate = true;
      piece.Rotate60();
    }
  }

  // Every turn of every piece of the level; a piece's drawing hangs on its own turn alone, so
  // any two turns of two pieces may be compared.
  Turns EveryTurn() {
    const size_t n = game->blockContainerList.size();
    Turns out(n, std::vector<std::vector<Box>>(6));
    for (int turn = 0; turn < 6; ++turn) {
      for (UIBlockContainer* piece : game->blockContainerList) TurnTo(*piece, turn);
      Seconds(0.2);  // past the quick turn
      for (size_t p = 0; p < n; ++p) out[p][turn] = Footprint(*game->blockContainerList[p]);
    }
    return out;
  }

  struct Worst {
    float amount = 0;
    std::string where;
    void Note(float a, const std::string& w) {
      if (a > amount) *this = {a, w};
    }
  };

  void Measure(const Turns& drawn, const std::string& level, Worst& overrun, Worst& overlap) {
    for (size_t a = 0; a < drawn.size(); ++a) {
      for (int ta = 0; ta < 6; ++ta) {
        const std::string at =
            level + " piece " + std::to_string(a) + " turn " + std::to_string(ta);
        ASSERT_EQ(drawn[a][ta].size(), game->blockContainerList[a]->uiBlocksList.size())
            << at << ": every cell drawn once";
        for (const Box& box : drawn[a][ta]) overrun.Note(Overrun(box), at);
        for (size_t b = a + 1; b < drawn.size(); ++b) {
          for (int tb = 0; tb < 6; ++tb) {
            for (const Box& x : drawn[a][ta]) {
              for (const Box& y : drawn[b][tb]) {
                overlap.Note(Overlap(x, y), at + " against piece " + std::to_string(b) + " turn " +
                                                std::to_string(tb));
              }
            }
          }
        }
      }
    }
  }

  // Level 9 of the first chapter: its widest piece, turned once, would reach 110 units past
  // the tray's edge.
  UIBlockContainer& TightPiece() {
    Play(Define::GameMode::rotate, 1, 9);
    UIBlockContainer* wide = nullptr;
    for (UIBlockContainer* p : game->blockContainerList) {
      if (!wide || p->containerWidth > wide->containerWidth) wide = p;
    }
    TurnTo(*wide, 1);
    Seconds(0.2);
    return *wide;
  }

  std::vector<GameObject*> ShownIn(const std::string& layer, const std::string& prefix) {
    std::vector<GameObject*> shown;
    GameObject& o = Object(layer);
    for (size_t i = 0; i < o.childCount(); ++i) {
      GameObject& c = o.GetChild(i);
      if (c.name().rfind(prefix, 0) == 0 && c.GetComponent<Image>()->color.a > 0) {
        shown.push_back(&c);
      }
    }
    return shown;
  }
};

TEST_F(TrayFitTest, EveryTurnOfEveryPieceIsDrawnInsideTheTrayAndClearOfTheOthers) {
  Worst overrun, overlap;
  // 6 and 9 hold levels whose pieces reach past the tray's edge or over a neighbour by a few
  // units even unturned.
  for (int chapter : {1, 6, 9, 13, 19, 25}) {
    const DataGameModeSave* mode = Progress().GetRotateGameModeData(chapter);
    ASSERT_NE(mode, nullptr);
    for (int level = 1; level <= static_cast<int>(mode->levels.size()); ++level) {
      Play(Define::GameMode::rotate, chapter, level);
      Measure(EveryTurn(), "chapter " + std::to_string(chapter) + " level " + std::to_string(level),
              overrun, overlap);
    }
  }
  EXPECT_LE(overrun.amount, kTouching) << "past the tray's edge at " << overrun.where;
  EXPECT_LE(overlap.amount, kTouching) << "over another piece at " << overlap.where;
}

// The rules see the piece as they put it; only its drawing is smaller.
TEST_F(TrayFitTest, AFittedPieceKeepsItsPlaceSizeAndHitAreaAndIsPressedWhereItIsDrawn) {
  UIBlockContainer& piece = TightPiece();
  const GameObject& o = piece.gameObject();
  EXPECT_EQ(o.localScale().x, 1.0f);
  EXPECT_LT((o.position() - piece.originalPosition).Length(), 1e-5f);
  EXPECT_EQ(piece.mHitArea->size, Vec2(static_cast<float>(piece.containerWidth),
                                       static_cast<float>(piece.containerHeight)));
  for (const UIBlock* cell : piece.uiBlocksList) {
    EXPECT_EQ(cell->gameObject().localScale().x, UIBlockContainer::kCellScale);
  }
  const std::vector<Box> drawn = Footprint(piece);
  ASSERT_EQ(drawn.size(), piece.uiBlocksList.size());
  for (const Box& b : drawn) EXPECT_LT(b.Height(), kCellHeight * 0.9f) << "drawn smaller";
  EXPECT_FALSE(ShownIn("UIGame/TrayFitted", "FitCell").empty());

  // A press on the middle of a drawn cell takes the piece, and a tap turns it.
  const Box& first = drawn.front();
  const GameObject& tray = *game->uiBlockContainerBoard;
  const auto [tmn, tmx] = tray.LocalRect();
  const Vec2 world = tray.WorldMatrix().Apply({first.Middle().x + tmn.x, first.Middle().y + tmx.y});
  const Vec3 screen = ctx.mainCamera().WorldToScreenPoint({world.x, world.y, 0});
  EXPECT_EQ(ctx.eventSystem().Raycast(screen.xy()), &o);
  const int before = TurnOf(piece);
  Tap(screen.xy());
  EXPECT_EQ(TurnOf(piece), (before + 1) % 6);
}

TEST_F(TrayFitTest, LiftedItIsDrawnAtItsOwnSizeAndItsSilhouetteStaysFittedInTheSlot) {
  UIBlockContainer& piece = TightPiece();
  const size_t fittedPictures = ShownIn("UIGame/TrayFitted", "FitCell").size();
  auto at = LevelSolver::PressPoint(ctx, piece);
  ASSERT_TRUE(at);
  Input& in = ctx.input();
  in.FeedMouseMove(*at);
  in.FeedMouseDown(*at);
  Frames(1);
  const Vec2 away = Screen({0, 560});  // over the title, where nothing fits
  for (int k = 1; k <= 10; ++k) {
    in.FeedMouseMove(Lerp(*at, away, k / 10.0f));
    Frames(1);
  }
  ASSERT_TRUE(piece.canMove);
  for (const Box& b : Footprint(piece)) {
    EXPECT_NEAR(b.Height(), kCellHeight * UIBlockContainer::kDragScale, 0.01f);
  }
  // Only the silhouette is left in the slot, drawn as small as the piece was.
  const size_t silhouette = ShownIn("UIGame/TrayFitted", "FitCell").size();
  EXPECT_EQ(silhouette, piece.uiBlocksList.size());
  EXPECT_EQ(fittedPictures, 2 * silhouette) << "piece and silhouette while it lay there";

  // Flown back, it is fitted again and the wrong drop rings the cells where they are drawn.
  in.FeedMouseUp(away);
  Frames(1);
  const std::vector<Box> drawn = Footprint(piece);
  std::vector<GameObject*> rings = ShownIn("UIGame/DropRims", "DropRim");
  ASSERT_EQ(rings.size(), drawn.size());
  for (GameObject* ring : rings) {
    const Box r = Drawn(*ring->GetComponent<Image>());
    // The ring shudders sideways as it fades, by up to 8 units.
    const bool onACell = std::any_of(drawn.begin(), drawn.end(), [&r](const Box& b) {
      return std::fabs(r.Middle().y - b.Middle().y) < 0.01f &&
             std::fabs(r.Middle().x - b.Middle().x) < 8.5f;
    });
    EXPECT_TRUE(onACell) << "on a cell as drawn";
    EXPECT_LT(r.Height(), kCellHeight) << "as small as the cells";
  }
}

TEST_F(TrayFitTest, ATapOnAFittedPieceStillTurnsQuicklyFromOneFitToTheNext) {
  UIBlockContainer& piece = TightPiece();
  auto at = LevelSolver::PressPoint(ctx, piece);
  ASSERT_TRUE(at);
  Input& in = ctx.input();
  in.FeedMouseMove(*at);
  in.FeedMouseDown(*at);
  Frames(1);
  in.FeedMouseUp(*at);
  Frames(2);
  std::vector<GameObject*> swinging = ShownIn("UIGame/DropRims", "TurnCell");
  ASSERT_EQ(swinging.size(), piece.uiBlocksList.size()) << "the quick turn is drawn";
  for (GameObject* cell : swinging) {
    EXPECT_LT(Drawn(*cell->GetComponent<Image>()).Height(), kCellHeight) << "at the fitted size";
  }
  EXPECT_TRUE(Footprint(piece).size() == swinging.size()) << "and nothing else of the piece";
  Seconds(0.2);
  EXPECT_TRUE(ShownIn("UIGame/DropRims", "TurnCell").empty());
  EXPECT_EQ(Footprint(piece).size(), piece.uiBlocksList.size());
}

// Outside Brain Mode no piece turns and the tray is drawn as the pieces lie, even where a
// one-column piece at the end reaches a unit or two past the tray's edge.
TEST_F(TrayFitTest, OutsideBrainModeTheTrayIsDrawnByThePiecesThemselves) {
  struct Level {
    int chapter, level;
  };
  for (Level l : {Level{1, 1}, Level{1, 60}, Level{25, 76}, Level{23, 89}}) {
    Play(Define::GameMode::normal, l.chapter, l.level);
    Frames(1);
    EXPECT_TRUE(ShownIn("UIGame/TrayFitted", "FitCell").empty())
        << "chapter " << l.chapter << " level " << l.level;
    for (UIBlockContainer* piece : game->blockContainerList) {
      for (const UIBlock* cell : piece->uiBlocksList) EXPECT_TRUE(cell->mImage->enabled());
    }
  }
}

}  // namespace
}  // namespace hexfit
