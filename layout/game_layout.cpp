#include "layout/game_layout.h"

#include <string>

#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/tween.h"
#include "puzzle/cell_name.h"
#include "puzzle/ui_block.h"
#include "puzzle/ui_block_board_control.h"
#include "puzzle/ui_block_container.h"
#include "puzzle/ui_game.h"

namespace hexfit {
namespace {

using ui::AddBadge;
using ui::AddIconButton;

constexpr float kCellWidth = 104;
constexpr float kCellHeight = 91;
// Where the board's middle and the tray's middle sit on the 720 × 1280 page (y up).
constexpr float kBoardY = 150;
constexpr float kTrayY = -335;

// The middle of board place (column, row), relative to the board's centre.
Vec2 PlacePosition(int column, int row) {
  float x = (column - 5) * kBoardColumnStep;
  float y = (3.5f - row) * kBoardRowStep + (column % 2 == 1 ? kBoardOddColumnRise : 0) -
            kBoardOddColumnRise * 0.5f;
  return {x, y};
}

GameObject& BuildCell(GameObject& parent) {
  GameObject& o = ui::AddRect(parent, "UIBlock", {0, 0}, {kCellWidth, kCellHeight});
  Image& image = o.AddComponent<Image>(ui::UiSprite(parent, "g_block_border_medium"));
  // Presses go to the hit areas: a piece's cells must not shield the piece beneath them.
  image.raycastTarget = false;
  auto& hit = o.AddComponent<CircleHitArea>(UIBlock::kCreatedRadius);
  auto& fall = o.AddComponent<TweenPath>();
  fall.duration = 1.4f;
  fall.ease = Ease::Linear;
  auto& spin = o.AddComponent<TweenRotation>();
  spin.duration = 1.4f;
  spin.ease = Ease::Linear;
  auto& block = o.AddComponent<UIBlock>();
  block.mImage = &image;
  block.mCollider = &hit;
  block.mAniFall = &fall;
  block.mAniRotate = &spin;
  return o;
}

GameObject& BuildPiece(GameObject& parent) {
  GameObject& o = parent.AddChild("UIBlockContainer");
  RectData& r = o.rect();
  // Anchored at the tray's top-left corner: the tray layout counts x to the right and y
  // upwards from the tray's top edge.
  r.anchorMin = {0, 1};
  r.anchorMax = {0, 1};
  r.pivot = {0.5f, 0.5f};
  r.sizeDelta = {50, 50};
  auto& hit = o.AddComponent<RectHitArea>(Vec2{50, 50});
  auto& piece = o.AddComponent<UIBlockContainer>();
  piece.mHitArea = &hit;
  return o;
}

void BuildBoard(UIGame& game, GameObject& panel) {
  GameObject& board = ui::AddRect(panel, "BlockBoard", {0, kBoardY}, {660, 540});
  auto& control = board.AddComponent<UIBlockBoardControl>();
  GameObject& below = ui::AddRect(board, "BlockGroupBgBelow", {0, 0}, {660, 540});
  GameObject& centre = ui::AddRect(board, "BlockGroupBgCenter", {0, 0}, {660, 540});
  GameObject& cells = ui::AddRect(board, "BlockGroup", {0, 0}, {660, 540});
  for (int c = 1; c <= UIBlockBoardControl::kColumns; ++c) {
    for (int r = 1; r <= UIBlockBoardControl::kRows; ++r) {
      Vec2 p = PlacePosition(c, r);
      Image& shadow = ui::AddImage(below, CellName(c, r), "g_board_bg_below", p, {128, 116});
      shadow.gameObject().SetLocalScale(kBoardCellScale);
      shadow.raycastTarget = false;
      Image& plate = ui::AddImage(centre, CellName(c, r), "g_board_bg_center", p, {108, 95});
      plate.gameObject().SetLocalScale(kBoardCellScale);
      plate.raycastTarget = false;
      UIBlock* cell = UIBlock::Create(cells, CellName(c, r), kBoardCellScale);
      if (cell) cell->gameObject().SetLocalPosition({p.x, p.y, 0});
    }
  }
  control.blockGroup = &cells;
  control.blockGroupBgBelow = &below;
  control.blockGroupBgCenter = &centre;
  game.mBlockBoardControl = &control;
}

void BuildBars(UIGame& game, GameObject& panel) {
  Text& title = ui::AddText(panel, "uiLevelName", "", {0, ui::kTopBarY}, {460, 70}, 40,
                            Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  title.bestFit = true;
  game.uiLevelName = &title;
  AddIconButton(panel, "TipQuit", "button_blue", "back", {-ui::kBarButtonX, ui::kTopBarY},
                ui::kBarButtonSize)
      .onClick = [&game] { game.TipQuit(); };
  AddIconButton(panel, "Option", "button_blue", "gear", {ui::kBarButtonX, ui::kTopBarY},
                ui::kBarButtonSize)
      .onClick = [&game] { game.Option(); };
  ui::AddText(panel, "Hint", "Drag every piece onto the board", {0, ui::kTopBarY - 68}, {600, 40},
              24, ui::kMuted);

  Button& restart = ui::AddButton(panel, "ReStartGame", "button_orange", {-236, ui::kBottomBarY},
                                  {196, 96}, "Restart", 30);
  restart.onClick = [&game] { game.ReStartGame(); };

  Button& hint =
      ui::AddButton(panel, "HitTip", "button_green", {0, ui::kBottomBarY}, {196, 96}, "", 30);
  hint.onClick = [&game] { game.HitTip(); };
  Image& bulb = ui::AddImage(hint.gameObject(), "Icon", "hint", {-42, 5}, {58, 58});
  bulb.raycastTarget = false;
  Text& label = ui::AddText(hint.gameObject(), "Label", "Hint", {24, 5}, {100, 60}, 30,
                            Color::White(), TextAlign::MiddleCenter, true);
  label.shadow = true;
  Text& count = AddBadge(hint.gameObject(), "mTipNumber", "uiLevelTipNum", {84, 38}, "0");
  game.mTipNumber = count.gameObject().parent();
  game.uiLevelTipNum = &count;
  AddBadge(hint.gameObject(), "mTipAdd", "Plus", {84, 38}, "+");
  game.mTipAdd = hint.gameObject().Find("mTipAdd");
  // The nudge towards the hint button: a slow pulse while the player sits idle.
  auto& pulse = hint.gameObject().AddComponent<TweenScale>();
  pulse.from = {1, 1, 1};
  pulse.to = {1.14f, 1.14f, 1};
  pulse.duration = 0.4f;
  pulse.ease = Ease::InOutSine;
  game.mHitAnim = &pulse;

  Button& trophy = AddIconButton(panel, "ShowAchievement", "button_blue", "trophy",
                                 {236, ui::kBottomBarY}, {196, 96});
  trophy.onClick = [&game] { game.ShowAchievement(); };
  Text& achieved =
      AddBadge(trophy.gameObject(), "mAchievementNumObj", "mAchievementNumText", {84, 38}, "0");
  game.mAchievementNumObj = achieved.gameObject().parent();
  game.mAchievementNumText = &achieved;
  game.mAchievementNumObj->SetActive(false);
}

}  // namespace

void RegisterPlayTemplates(Resources& resources) {
  if (!resources.HasTemplate(UIBlock::kTemplate)) {
    resources.RegisterTemplate(UIBlock::kTemplate, BuildCell);
  }
  if (!resources.HasTemplate(UIBlockContainer::kTemplate)) {
    resources.RegisterTemplate(UIBlockContainer::kTemplate, BuildPiece);
  }
}

UIGame& BuildGame(GameObject& canvas) {
  Context& ctx = canvas.context();
  RegisterPlayTemplates(ctx.resources());
  // Hooks wait until the screen is wired, as they would for a template.
  ctx.BeginBuild();
  GameObject& panel = ui::AddStretched(canvas, "UIGame");
  auto& game = panel.AddComponent<UIGame>();
  // No backdrop of its own: the canvas's background already fills the screen, and a second
  // full-screen picture would double the cost of every software-rendered frame.
  BuildBoard(game, panel);

  Image& trayBg = ui::AddImage(panel, "TrayBackground", "panel_dark", {0, kTrayY},
                               {kTrayWidth + 16, kTrayHeight + 16});
  trayBg.raycastTarget = false;
  game.uiBlockContainerBoard =
      &ui::AddRect(panel, "uiBlockContainerBoard", {0, kTrayY}, {kTrayWidth, kTrayHeight});

  BuildBars(game, panel);

  auto& fade = panel.AddComponent<TweenAlpha>();
  panel.AddComponent<CanvasGroup>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  game.aniDialog = std::vector<Tween*>{&fade};
  ctx.EndBuild();
  return game;
}

}  // namespace hexfit
