/*
 * Builds the level editor's screen in code: one panel carries the UIBlockEditor, and each
 * section's Build function adds its widgets under that panel and stores pointers to the parts the
 * editor needs in its members. The constants below place the sections down the page, y upwards:
 * grid, readout, palette, text field. Later children are drawn over earlier ones, so the order of
 * creation also decides what covers what. BuildEditor does all of it between BeginBuild and
 * EndBuild, so the editor's hooks find its members bound.
 */
#include "layout/editor_layout.h"

#include <string>

#include "layout/art/palette.h"
#include "layout/game_layout.h"
#include "layout/widgets.h"
#include "model/levels/cell_name.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/tween.h"
#include "screens/editor/ui_block_editor.h"

namespace hexfit {
namespace {

const Color kBadRed = Color::FromHex(0xFF8A8A);

constexpr int kColumns = 9;
constexpr int kRows = 6;
// The grid is the play screen's board drawn smaller, so the readout and the palette fit below.
constexpr float kGridScale = 0.75f;
constexpr float kGridY = 300;
constexpr Vec2 kCellSize{104, 91};
constexpr float kReadoutTop = 40;
constexpr float kReadoutStep = 30;
constexpr float kPaletteY = -205;
constexpr float kPaletteRowStep = 75;
constexpr float kPaletteStep = 86;
constexpr Vec2 kPaletteCell{76, 66};
constexpr int kPalettePerRow = 7;
constexpr float kFieldY = -380;

// Where the editor paints a place, relative to the grid's centre: the board's lattice, scaled.
Vec2 PlacePosition(int column, int row) {
  // The board's steps are meant for cells drawn at kBoardCellScale, so dividing by it gives the
  // steps for cells at kGridScale.
  float s = kGridScale / kBoardCellScale;
  float x = (column - 5) * kBoardColumnStep * s;
  // Column 5 and row 3.5 are the middle of a 9 × 6 grid, so changing kColumns or kRows alone would
  // push it off centre. Row 1 is at the top. Odd columns stand higher by the rise, and taking half
  // of it off everywhere balances odd and even columns about the centre.
  float y = ((3.5f - row) * kBoardRowStep + (column % 2 == 1 ? kBoardOddColumnRise : 0) -
             kBoardOddColumnRise * 0.5f) *
            s;
  return {x, y};
}

// The palette's colours: nothing, a fixed cell, then the twelve pieces as the game shows them.
Color NumberColor(int number) {
  if (number < 0) return Color::Black();
  if (number == 0) return art::palette::kLockGrey;
  // Piece numbers start at 1 and the array at 0; the remainder wraps a number past the last colour
  // to the first instead of reading beyond the array.
  return Color::FromHex(art::kPieceColours[(number - 1) % art::kPieceColours.size()].rgb);
}

void BuildGrid(UIBlockEditor& editor, GameObject& panel) {
  // The board's plates first, so the places sit on the same navy field as in the game.
  GameObject& plates = ui::AddRect(panel, "GridPlates", {0, kGridY}, {560, 460});
  // The cell images need a parent of their own: each label below takes the same CellName as its
  // image, and only the different parents keep the two apart.
  GameObject& images = ui::AddRect(panel, "parentBlockImage", {0, kGridY}, {560, 460});
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      Vec2 p = PlacePosition(c, r);
      std::string plate = "Plate" + std::to_string(c) + "_" + std::to_string(r);
      Image& shadow = ui::AddImage(plates, plate + "Below", "g_board_bg_below", p, {128, 116});
      shadow.gameObject().SetLocalScale(kGridScale);
      shadow.raycastTarget = false;
      Image& centre = ui::AddImage(plates, plate, "g_board_bg_center", p, {108, 95});
      centre.gameObject().SetLocalScale(kGridScale);
      centre.raycastTarget = false;
      Image& cell = ui::AddImage(images, CellName(c, r), "g_block_white_medium", p, kCellSize,
                                 Color::Black());
      cell.gameObject().SetLocalScale(kGridScale);
      cell.gameObject().AddComponent<Button>().targetGraphic = &cell;
    }
  }
  editor.parentBlockImage = &images;
  // The labels are the editor's own children, drawn over the cells.
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      Vec2 p = PlacePosition(c, r);
      // The label hangs on the panel, so it adds kGridY itself; the images get that offset from
      // their layer.
      Text& label = ui::AddText(panel, CellName(c, r), "-1", {p.x, p.y + kGridY}, {70, 40}, 22,
                                Color::White(), TextAlign::MiddleCenter, true);
      label.shadow = true;
    }
  }
}

// `x` is the line's left edge, turned here into the centre the text is placed by. A value at -10
// with width 330 is centred on 155 and ends at 320, level with the full-width lines.
Text& ReadoutLine(GameObject& parent, const std::string& name, int line, float x = -320,
                  float width = 640) {
  Text& t = ui::AddText(parent, name, "", {x + width / 2, kReadoutTop - kReadoutStep * line},
                        {width, kReadoutStep}, 22, Color::White(), TextAlign::MiddleLeft);
  t.wrap = false;
  t.bestFit = true;
  return t;
}

void BuildReadout(UIBlockEditor& editor, GameObject& panel) {
  float top = kReadoutTop + kReadoutStep * 0.5f + 10;
  float bottom = kReadoutTop - kReadoutStep * 6.5f - 10;
  Image& bg = ui::AddImage(panel, "ReadoutBackground", "panel_dark", {0, (top + bottom) / 2},
                           {680, top - bottom});
  bg.raycastTarget = false;
  editor.uiReadoutSize = &ReadoutLine(panel, "uiReadoutSize", 0);
  editor.uiReadoutPieces = &ReadoutLine(panel, "uiReadoutPieces", 1);
  editor.uiReadoutLand = &ReadoutLine(panel, "uiReadoutLand", 2);
  editor.uiReadoutFixed = &ReadoutLine(panel, "uiReadoutFixed", 3);
  editor.uiReadoutTray = &ReadoutLine(panel, "uiReadoutTray", 4);
  Text& byTranslation = ReadoutLine(panel, "SolutionsTranslateLabel", 5, -320, 300);
  byTranslation.text = "Solutions by translation:";
  byTranslation.color = ui::kMuted;
  editor.uiSolutionsTranslate = &ReadoutLine(panel, "uiSolutionsTranslate", 5, -10, 330);
  Text& withTurns = ReadoutLine(panel, "SolutionsTurnLabel", 6, -320, 300);
  withTurns.text = "Solutions with 60° turns:";
  withTurns.color = ui::kMuted;
  editor.uiSolutionsTurn = &ReadoutLine(panel, "uiSolutionsTurn", 6, -10, 330);
  editor.plainColor = Color::White();
  editor.goodColor = art::palette::kGreen;
  // A light red: the verdict reads on the dark page as the white and green ones do.
  editor.badColor = kBadRed;
}

void BuildPalette(UIBlockEditor& editor, GameObject& panel) {
  GameObject& palette = ui::AddRect(panel, "Palette", {0, kPaletteY}, {640, 160});
  // Behind the chosen button, so it shows as a light rim around it.
  Image& mark = ui::AddImage(palette, "uiSelectedMark", "g_block_border_medium", {0, 0},
                             {kPaletteCell.x + 14, kPaletteCell.y + 12}, Color::White());
  mark.raycastTarget = false;
  mark.gameObject().SetActive(false);
  editor.uiSelectedMark = &mark.gameObject();
  const int count = 14;  // -1, 0 and the twelve pieces
  for (int k = 0; k < count; ++k) {
    int row = k / kPalettePerRow;
    int col = k % kPalettePerRow;
    // Columns are centred on the fourth: k = 0 lands at (-258, 0) and k = 13, in row 1, at (258,
    // -75).
    Vec2 p{(col - (kPalettePerRow - 1) * 0.5f) * kPaletteStep, -row * kPaletteRowStep};
    // Named by the editor itself on its first frame.
    Image& face = ui::AddImage(palette, "ColorButton", "g_block_white_medium", p, kPaletteCell,
                               NumberColor(k - 1));
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    // The number sits on a dark tag, so it reads on the light pieces as on the dark ones.
    Image& tag = ui::AddImage(face.gameObject(), "Tag", "panel_dark", {0, 0}, {46, 32});
    tag.raycastTarget = false;
    Text& label = ui::AddText(tag.gameObject(), "Text", std::to_string(k - 1), {0, 1}, {44, 30},
                              22, Color::White(), TextAlign::MiddleCenter, true);
    label.shadow = true;
    // Pushed in the order of the numbers, so index k is the button for number k - 1: index 0 is -1
    // and index 13 is 12.
    editor.uiColorBtn.push_back(&button);
  }
}

void BuildField(UIBlockEditor& editor, GameObject& panel) {
  Image& bg = ui::AddImage(panel, "uiTextInput", "panel_dark", {-30, kFieldY}, {620, 104});
  InputField& field = bg.gameObject().AddComponent<InputField>();
  Text& text = ui::AddText(bg.gameObject(), "Text", "", {0, 0}, {588, 88}, 20, ui::kLine,
                           TextAlign::MiddleLeft);
  field.textComponent = &text;
  editor.uiTextInput = &field;
  Button& empty =
      ui::AddIconButton(panel, "EmptyTextField", "button_grey", "cross", {318, kFieldY}, {64, 64});
  // The handler keeps a reference to the editor, a component of the panel that holds this button,
  // so the editor must live as long as the button does.
  empty.onClick = [&editor] { editor.EmptyTextField(); };
  Text& message = ui::AddText(panel, "uiDrawMessage", "", {0, kFieldY - 76}, {680, 40},
                              ui::kTypeSmall, kBadRed, TextAlign::MiddleCenter, true);
  message.shadow = true;
  message.gameObject().SetActive(false);
  editor.uiDrawMessage = &message;
}

// The centres are 180 apart and the buttons 172 wide, which leaves 8 between neighbours; a wider
// button needs wider steps too.
void BuildButtons(UIBlockEditor& editor, GameObject& panel) {
  // One size for the four labels; the buttons are wide enough for the longest.
  const Vec2 size{172, 96};
  const int type = ui::kTypeBody;
  // This button and `drawboard` go to the editor as pointers, with no handler set here; the two
  // play buttons call the editor's methods directly and are not stored in it.
  editor.restart = &ui::AddButton(panel, "restart", "button_orange", {-270, ui::kBottomBarY}, size,
                                  "Clear", type);
  editor.drawboard =
      &ui::AddButton(panel, "drawboard", "button_blue", {-90, ui::kBottomBarY}, size, "Draw", type);
  ui::AddButton(panel, "PlayLevel", "button_green", {90, ui::kBottomBarY}, size, "Play", type)
      .onClick = [&editor] { editor.PlayLevel(); };
  Button& turned = ui::AddButton(panel, "PlayRotateLevel", "button_green", {270, ui::kBottomBarY},
                                 size, "Play turned", type);
  turned.onClick = [&editor] { editor.PlayRotateLevel(); };
}

}  // namespace

UIBlockEditor& BuildEditor(GameObject& canvas) {
  Context& ctx = canvas.context();
  // Must be paired with EndBuild below: hooks wait until then, so a return in between would leave
  // the build open.
  ctx.BeginBuild();
  GameObject& panel = ui::AddStretched(canvas, "UIBlockEditor");
  auto& editor = panel.AddComponent<UIBlockEditor>();
  editor.x = kColumns;
  editor.y = kRows;
  Text& title = ui::AddText(panel, "Title", "Level Editor", {0, ui::kTopBarY}, {460, 70},
                            ui::kTypeTitle, Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  BuildGrid(editor, panel);
  BuildReadout(editor, panel);
  BuildPalette(editor, panel);
  BuildField(editor, panel);
  BuildButtons(editor, panel);

  auto& fade = panel.AddComponent<TweenAlpha>();
  panel.AddComponent<CanvasGroup>();
  fade.from = 0;
  fade.to = 1;
  fade.duration = 0.2f;
  // The panel's fade-in, handed to the editor before EndBuild so that it is in place when the
  // hooks run.
  editor.aniDialog = std::vector<Tween*>{&fade};
  ctx.EndBuild();
  return editor;
}

}  // namespace hexfit
