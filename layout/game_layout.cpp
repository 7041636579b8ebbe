#include "layout/game_layout.h"

#include <string>

#include "layout/art/ui_image_set.h"
#include "layout/board_look.h"
#include "layout/drag_look.h"
#include "layout/play_mode_look.h"
#include "layout/wallet_look.h"
#include "layout/widgets.h"
#include "layout/win_celebration.h"
#include "model/levels/cell_name.h"
#include "platform/engine/context.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/tween.h"
#include "screens/puzzle/ui_block.h"
#include "screens/puzzle/ui_block_board_control.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"
#include "uikit/banner_clearance.h"

namespace hexfit {
namespace {

using ui::AddBadge;
using ui::AddIconButton;

constexpr float kCellWidth = 104;
constexpr float kCellHeight = 91;
// Where the board's middle and the tray's middle sit on the 720 × 1280 page (y up). The board
// is moved for each level so the level's own shape sits in the middle of the room between the
// title's hint line and the tray; a full board fills it.
constexpr float kBoardY = 150;
constexpr float kTrayY = -335;
constexpr float kHintLineY = ui::kTopBarY - 68;
constexpr float kBoardRoomTop = kHintLineY - 20;
constexpr float kBoardRoomBottom = kTrayY + kTrayHeight * 0.5f + 8;
// The fall-away: a short rise, then a drop that gathers speed, below the screen before the result
// shows at 1.5 seconds.
constexpr float kFallSeconds = 1.4f;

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
  fall.duration = kFallSeconds;
  fall.ease = Ease::Linear;
  // A throw: up to the path's middle point and no higher, so the top row stays on the screen.
  fall.shape = PathShape::Throw;
  fall.apex = 0.28f;
  auto& spin = o.AddComponent<TweenRotation>();
  spin.duration = kFallSeconds;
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
  // Lets the piece be drawn see-through while it is dragged.
  o.AddComponent<CanvasGroup>();
  auto& piece = o.AddComponent<UIBlockContainer>();
  piece.mHitArea = &hit;
  return o;
}

BoardLook& BuildBoard(UIGame& game, GameObject& panel) {
  GameObject& board = ui::AddRect(panel, "BlockBoard", {0, kBoardY}, {660, 540});
  auto& control = board.AddComponent<UIBlockBoardControl>();
  GameObject& below = ui::AddRect(board, "BlockGroupBgBelow", {0, 0}, {660, 540});
  GameObject& centre = ui::AddRect(board, "BlockGroupBgCenter", {0, 0}, {660, 540});
  GameObject& glows = ui::AddRect(board, "HintGlows", {0, 0}, {660, 540});
  GameObject& cells = ui::AddRect(board, "BlockGroup", {0, 0}, {660, 540});
  GameObject& hints = ui::AddRect(board, "HintRims", {0, 0}, {660, 540});
  const Vec2 belowSize{static_cast<float>(kBoardBelowWidth), static_cast<float>(kBoardBelowHeight)};
  for (int c = 1; c <= UIBlockBoardControl::kColumns; ++c) {
    for (int r = 1; r <= UIBlockBoardControl::kRows; ++r) {
      Vec2 p = PlacePosition(c, r);
      Image& frame = ui::AddImage(below, CellName(c, r), "g_board_bg_below", p, belowSize);
      frame.gameObject().SetLocalScale(kBoardCellScale);
      frame.raycastTarget = false;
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

  auto& look = board.AddComponent<BoardLook>();
  look.game = &game;
  look.board = &board;
  look.hintGlows = &glows;
  look.hintRims = &hints;
  look.centre = {0, (kBoardRoomTop + kBoardRoomBottom) * 0.5f};
  look.placeSize = {kCellWidth, kCellHeight};
  control.onBoardShown = [&look] { look.CentreBoard(); };
  return look;
}

// A small pill in the header with one count of the player's wallet.
void AddWalletPill(GameObject& panel, const char* name, const char* icon, WalletLook::Counts counts,
                   Vec2 pos) {
  Image& pill = ui::AddImage(panel, name, "panel_dark", pos, {124, 52});
  pill.raycastTarget = false;
  ui::AddImage(pill.gameObject(), "Icon", icon, {-36, 0}, {38, 38}).raycastTarget = false;
  Text& count = ui::AddText(pill.gameObject(), "Count", "", {18, 0}, {70, 40}, ui::kTypeBody,
                            ui::kGold, TextAlign::MiddleCenter, true);
  count.shadow = true;
  auto& wallet = pill.gameObject().AddComponent<WalletLook>();
  wallet.text = &count;
  wallet.counts = counts;
}

void BuildBars(UIGame& game, GameObject& panel) {
  // Wide enough for the longest chapter's name with a level number, between the corner buttons.
  Text& title = ui::AddText(panel, "uiLevelName", "", {0, ui::kTopBarY}, {472, 70}, ui::kTypeTitle,
                            Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  game.uiLevelName = &title;
  AddIconButton(panel, "TipQuit", "button_blue", "back", {-ui::kBarButtonX, ui::kTopBarY},
                ui::kBarButtonSize)
      .onClick = [&game] { game.TipQuit(); };
  AddIconButton(panel, "Option", "button_blue", "gear", {ui::kBarButtonX, ui::kTopBarY},
                ui::kBarButtonSize)
      .onClick = [&game] { game.Option(); };
  // The wallet either side of the line that says what to do.
  AddWalletPill(panel, "WalletHints", "hint", WalletLook::Counts::Hints, {-280, kHintLineY});
  AddWalletPill(panel, "WalletDiamonds", "diamond", WalletLook::Counts::Diamonds,
                {280, kHintLineY});
  Text& line = ui::AddText(panel, "Hint", PlayModeLook::kDragLine, {0, kHintLineY}, {400, 40},
                           ui::kTypeSmall, ui::kLine);
  auto& look = panel.AddComponent<PlayModeLook>();
  look.game = &game;
  look.line = &line;
}

// The bar buttons and wallet plates the variant's colours go on, once they are all built.
void DressForVariants(GameObject& panel) {
  auto* look = panel.GetComponent<PlayModeLook>();
  if (!look) return;
  for (const char* name : {"TipQuit", "Option", "ShowAchievement"}) {
    if (GameObject* o = panel.Find(name)) look->buttons.push_back(o->GetComponent<Image>());
  }
  for (const char* name : {"WalletHints", "WalletDiamonds"}) {
    if (GameObject* o = panel.Find(name)) look->plates.push_back(o->GetComponent<Image>());
  }
}

// Lifted with the bottom row, which must clear a banner: the row's lowest edge.
constexpr float kFooterBottom = ui::kBottomBarY - 48;

BannerClearance& ClearOfBanner(GameObject& o) {
  auto& clear = o.AddComponent<BannerClearance>();
  clear.restBottom = kFooterBottom;
  return clear;
}

// The three buttons under the tray, one family: an icon and a label each.
void BuildFooter(UIGame& game, GameObject& panel) {
  const Vec2 size{204, 96};
  Button& restart = ui::AddFooterButton(panel, "ReStartGame", "button_orange", "restart", "Restart",
                                        {-238, ui::kBottomBarY}, size);
  restart.onClick = [&game] { game.ReStartGame(); };
  ClearOfBanner(restart.gameObject());

  Button& hint = ui::AddFooterButton(panel, "HitTip", "button_green", "hint", "Hint",
                                     {0, ui::kBottomBarY}, size);
  ClearOfBanner(hint.gameObject());
  hint.onClick = [&game] { game.HitTip(); };
  const Vec2 corner{size.x * 0.5f - 16, size.y * 0.5f - 10};
  Text& count = AddBadge(hint.gameObject(), "mTipNumber", "uiLevelTipNum", corner, "0");
  game.mTipNumber = count.gameObject().parent();
  game.uiLevelTipNum = &count;
  AddBadge(hint.gameObject(), "mTipAdd", "Plus", corner, "+");
  game.mTipAdd = hint.gameObject().Find("mTipAdd");
  // The nudge towards the hint button: a slow pulse while the player sits idle.
  auto& pulse = hint.gameObject().AddComponent<TweenScale>();
  pulse.from = {1, 1, 1};
  pulse.to = {1.14f, 1.14f, 1};
  pulse.duration = 0.4f;
  pulse.ease = Ease::InOutSine;
  game.mHitAnim = &pulse;

  Button& trophy = ui::AddFooterButton(panel, "ShowAchievement", "button_blue", "trophy", "Awards",
                                       {238, ui::kBottomBarY}, size);
  trophy.onClick = [&game] { game.ShowAchievement(); };
  ClearOfBanner(trophy.gameObject());
  Text& achieved =
      AddBadge(trophy.gameObject(), "mAchievementNumObj", "mAchievementNumText", corner, "0");
  game.mAchievementNumObj = achieved.gameObject().parent();
  game.mAchievementNumText = &achieved;
  game.mAchievementNumObj->SetActive(false);
}

// Drawn over the whole screen: the rims where a dragged piece will land and the celebration of
// a solved board.
void BuildEffects(UIGame& game, GameObject& panel) {
  GameObject& effects = ui::AddStretched(panel, "PlayEffects");
  GameObject& rims = ui::AddStretched(effects, "DropRims");
  GameObject& celebration = ui::AddStretched(effects, "Celebration");
  auto& drag = effects.AddComponent<DragLook>();
  drag.game = &game;
  drag.rims = &rims;
  drag.shadows = panel.Find("LiftShadows");
  drag.fitted = panel.Find("TrayFitted");
  drag.placeSize = {kCellWidth, kCellHeight};
  auto& win = effects.AddComponent<WinCelebration>();
  win.game = &game;
  win.layer = &celebration;
  win.cellSize = {kCellWidth, kCellHeight};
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
  BoardLook& look = BuildBoard(game, panel);

  Image& trayBg = ui::AddImage(panel, "TrayBackground", "tray", {0, kTrayY},
                               {kTrayWidth + 16, kTrayHeight + 16});
  trayBg.raycastTarget = false;
  // Over a banner the tray and the row under it go up together into the room between board
  // and tray, and the board is centred again in what room is left.
  ClearOfBanner(trayBg.gameObject());
  BuildBars(game, panel);
  BuildFooter(game, panel);
  // The pieces come after the bars, so a piece in the finger and the cells of a solved
  // picture falling away pass over the title and the buttons, never under them.
  // The shadows a lifted piece casts lie under the pieces and over the board and the bars.
  ui::AddStretched(panel, "LiftShadows");
  // Pieces lying turned in a slot too tight for them are drawn here, under the piece in the
  // finger, which the tray draws last.
  ui::AddStretched(panel, "TrayFitted");
  game.uiBlockContainerBoard =
      &ui::AddRect(panel, "uiBlockContainerBoard", {0, kTrayY}, {kTrayWidth, kTrayHeight});
  // The pieces go with their tray; one sent back goes to its slot where the tray is now.
  ClearOfBanner(*game.uiBlockContainerBoard)
      .moved.AddListener([&game, &look](float dy, Vec3 world) {
        for (UIBlockContainer* piece : game.blockContainerList) {
          if (piece) piece->originalPosition = piece->originalPosition + world;
        }
        look.centre.y += dy / 2;
        look.CentreBoard();
      });
  BuildEffects(game, panel);
  DressForVariants(panel);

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
