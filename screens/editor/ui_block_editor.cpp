/*
 * Turns clicks on a grid and a palette into a line of numbers and back, with the label texts as
 * the record of what is painted. Choosing a button stores its number and colour, painting writes
 * both into a place, and UpdateText then rebuilds the text line and the readout from the labels.
 * Draw goes the other way, through ReadGrid, which checks the text before any label changes. A
 * test play passes the same checked grid on and closes the editor for the play screen. Start must
 * run first, since it fills the lookup tables and wires the clicks; solution counts arrive later,
 * polled in Update.
 */
#include "screens/editor/ui_block_editor.h"

#include <cstdio>

#include "foundation/speaker.h"
#include "model/levels/cell_name.h"
#include "model/levels/data_level_csv.h"
#include "model/levels/level_readout.h"
#include "model/levels/solution_counter.h"
#include "model/progression/data_game_mode_save.h"
#include "model/progression/play_state.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "rules/level_line.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

constexpr const char* kEmptyLabel = "-1";
// Clear paints this colour without asking the palette, so a cleared place matches one painted with
// -1 only if the scene gives that button the same colour.
constexpr Color kClearColor{0, 0, 0, 1};

std::string ColorText(Color c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return buf;
}

// Passes a null object through as a null component, so callers need a single check for a missing
// object and a missing component alike.
template <class T>
T* ComponentOf(GameObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// --- set-up

void UIBlockEditor::Start() {
  // A second run would add every click listener again, and one click would then paint or choose
  // twice.
  if (setUp_) return;
  setUp_ = true;
  if (x < 1 || y < 1) {
    LogError("UIBlockEditor: a grid of " + std::to_string(x) + " x " + std::to_string(y) +
             " places has nothing to paint");
    // A negative size would turn into a huge unsigned count in the assign calls below; at 0 the
    // tables are empty and the loops do nothing.
    x = std::max(x, 0);
    y = std::max(y, 0);
  }
  blocks.assign(x, std::vector<GameObject*>(y, nullptr));
  boardblocks.assign(x, std::vector<GameObject*>(y, nullptr));
  btnObj.clear();
  for (int c = 1; c <= x; ++c) {
    for (int r = 1; r <= y; ++r) {
      const std::string name = CellName(c, r);
      LogInfo("Block Name = " + name);
      GameObject* label = gameObject().Find(name);
      GameObject* image = parentBlockImage ? parentBlockImage->Find(name) : nullptr;
      if (!label || !image) {
        // A place the layout left out stays unpainted; the others still work.
        LogError("UIBlockEditor: no label or cell image named " + name);
      }
      // With -1 in the labels from the start, the first UpdateText already finds a number in each
      // place that has a label.
      if (Text* t = ComponentOf<Text>(label)) {
        t->color = Color::White();
        t->text = kEmptyLabel;
      }
      if (image) {
        Button* click = image->GetComponent<Button>();
        if (!click) click = &image->AddComponent<Button>();
        // Column and row are captured by value and count from 1, as in the cell names; only the
        // tables are indexed from 0.
        click->onClick.AddListener([this, c, r] { PaintPlace(c, r); });
      }
      blocks[c - 1][r - 1] = label;
      boardblocks[c - 1][r - 1] = image;
    }
  }
  for (size_t k = 0; k < uiColorBtn.size(); ++k) {
    Button* button = uiColorBtn[k];
    if (!button) continue;
    // The name is data: ChooseColor reads it back as the number to paint. Button 0 becomes "-1",
    // button 1 "0" and button 2 "1".
    button->gameObject().SetName(std::to_string(static_cast<int>(k) - 1));
    button->onClick.AddListener([this, k] { ChooseColor(static_cast<int>(k)); });
  }
  if (restart) restart->onClick.AddListener([this] { Clear(); });
  if (drawboard) drawboard->onClick.AddListener([this] { Draw(); });
  RefreshSelectedMark();
  UpdateText();
}

// --- the controls

void UIBlockEditor::ChooseColor(int k) {
  if (k < 0 || k >= static_cast<int>(uiColorBtn.size()) || !uiColorBtn[k]) return;
  PlayClick();
  GameObject& button = uiColorBtn[k]->gameObject();
  selectedNumber = button.name();
  Image* image = PaletteImage(k);
  selectedColor = image ? image->color : Color{0, 0, 0, 0};
  selectedButton_ = k;
  LogInfo("On Color Button Click selectedNumber = " + *selectedNumber +
          ", selectedColor = " + ColorText(selectedColor));
  // Index 2 is number 1, the first piece. Buttons for -1 and 0 are never listed, so they stay
  // available after a stroke. Choosing the same piece button twice lists it twice, which only
  // repeats the same SetActive call.
  if (k >= 2) btnObj.push_back(&button);
  RefreshSelectedMark();
}

void UIBlockEditor::PaintPlace(int column, int row) {
  if (column < 1 || column > x || row < 1 || row > y) return;
  PlayClick();
  if (Image* image = CellImage(column, row)) image->color = selectedColor;
  if (Text* label = Label(column, row)) label->text = selectedNumber.value_or("");
  UpdateText();
}

// Columns are joined by "," and the rows within one by ";", so 2 columns of 3 rows give
// "a;b;c,d;e;f". A missing label adds no text but keeps its separators, so the later values do not
// shift.
std::string UIBlockEditor::GridText() const {
  std::string text;
  for (int c = 1; c <= x; ++c) {
    if (c > 1) text += ',';
    for (int r = 1; r <= y; ++r) {
      if (r > 1) text += ';';
      if (const Text* label = Label(c, r)) text += label->text;
    }
  }
  return text;
}

// The buttons are hidden before the mark is refreshed, because the mark looks at whether its
// button is active.
void UIBlockEditor::UpdateText() {
  if (uiTextInput) uiTextInput->SetText(GridText());
  for (GameObject* button : btnObj) button->SetActive(false);
  // The field now shows the grid again, so a refusal of an older text no longer applies.
  ShowMessage("");
  RefreshSelectedMark();
  RefreshReadout();
}

void UIBlockEditor::Clear() {
  PlayClick();
  for (int c = 1; c <= x; ++c) {
    for (int r = 1; r <= y; ++r) {
      if (Text* label = Label(c, r)) {
        label->color = Color::White();
        label->text = kEmptyLabel;
      }
      if (Image* image = CellImage(c, r)) image->color = kClearColor;
    }
  }
  UpdateText();
  // This has to follow UpdateText, which hides whatever is still listed. Emptying the list then
  // keeps the next stroke from hiding these buttons again, and the mark is refreshed once more
  // because UpdateText may have hidden it.
  for (GameObject* button : btnObj) button->SetActive(true);
  btnObj.clear();
  RefreshSelectedMark();
}

bool UIBlockEditor::ReadGrid(const std::string& text, int columns, int rows, int lastNumber,
                             LevelGrid& out, std::string& why) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    why = "the field is empty";
    return false;
  }
  rules::ParsedLine parsed = rules::ParseLevelLine(text);
  if (!parsed.ok) {
    why = parsed.error;
    return false;
  }
  // Too few columns are refused, but extra ones are ignored: a parsed line of 10 columns fits a
  // grid of 9 and loses its tenth. Rows are treated the same way below.
  if (static_cast<int>(parsed.columns.size()) < columns) {
    why =
        std::to_string(parsed.columns.size()) + " columns, the grid has " + std::to_string(columns);
    return false;
  }
  LevelGrid grid(columns);
  for (int c = 0; c < columns; ++c) {
    const std::vector<int>& column = parsed.columns[c];
    if (static_cast<int>(column.size()) < rows) {
      why = "column " + std::to_string(c + 1) + " has " + std::to_string(column.size()) +
            " values, the grid has " + std::to_string(rows) + " rows";
      return false;
    }
    for (int r = 0; r < rows; ++r) {
      // The upper bound keeps value + 1 a valid palette index in Draw. With 8 buttons lastNumber
      // is 6, and 6 + 1 = 7 is the last button.
      if (column[r] < -1 || column[r] > lastNumber) {
        why = "column " + std::to_string(c + 1) + ", row " + std::to_string(r + 1) + " holds " +
              std::to_string(column[r]) + ", the palette runs from -1 to " +
              std::to_string(lastNumber);
        return false;
      }
    }
    grid[c].assign(column.begin(), column.begin() + rows);
  }
  // Written only once every value has passed, so a refusal leaves the caller's grid untouched.
  out = std::move(grid);
  return true;
}

void UIBlockEditor::Draw() {
  PlayClick();
  const std::string text = uiTextInput ? uiTextInput->text() : std::string();
  LevelGrid grid;
  std::string why;
  // Read past the palette or the grid, a malformed text would paint from memory that is not
  // there; it is refused and the grid stays as it is.
  if (!ReadGrid(text, x, y, LastPaletteNumber(), grid, why)) {
    LogWarning("UIBlockEditor Draw: " + why);
    ShowMessage("Cannot draw: " + why);
    return;
  }
  for (int c = 1; c <= x; ++c) {
    for (int r = 1; r <= y; ++r) {
      const int value = grid[c - 1][r - 1];
      if (Text* label = Label(c, r)) label->text = std::to_string(value);
      // Numbers start at -1 and buttons at 0, hence the shift: the value 0 takes its colour from
      // button 1.
      Image* palette = PaletteImage(value + 1);
      if (Image* image = CellImage(c, r); image && palette) image->color = palette->color;
    }
  }
  // Unlike in Clear, the list is emptied before UpdateText, which then finds no button to hide.
  for (GameObject* button : btnObj) button->SetActive(true);
  btnObj.clear();
  UpdateText();
}

void UIBlockEditor::EmptyTextField() {
  PlayClick();
  if (!uiTextInput) return;
  // UpdateText is left out here on purpose: it would write the grid's line straight back into the
  // field.
  uiTextInput->SetText("");
  uiTextInput->ActivateInputField();
}

// --- test plays

DataGameModeSave UIBlockEditor::TestPlayMode() {
  return DataGameModeSave(DataLevelCsv::kEditorChapter, "Test play", "your level", "", false, 1);
}

void UIBlockEditor::PlayLevel() {
  TestPlay(Define::GameMode::normal);
}

void UIBlockEditor::PlayRotateLevel() {
  TestPlay(Define::GameMode::rotate);
}

void UIBlockEditor::TestPlay(Define::GameMode mode) {
  PlayClick();
  LevelGrid grid;
  std::string why;
  // ReadGrid leaves the reason empty on success, so below a filled one means an unreadable grid
  // and an empty one means nothing playable is painted.
  const ShapeReadout shape =
      ReadGrid(GridText(), x, y, LastPaletteNumber(), grid, why) ? ReadShape(grid) : ShapeReadout{};
  if (!why.empty() || !shape.onBoard || shape.check.pieces == 0) {
    ShowMessage(why.empty() ? "Nothing to play yet: paint a piece first" : "Cannot play: " + why);
    return;
  }
  // Checked before anything is stored, so a refused test play changes no play state and leaves the
  // editor open.
  Navigator* nav = Navigator::Current();
  DataLevelCsv* levels = DataLevelCsv::Instance();
  if (!nav || !nav->HasPanel(Panel::game) || !levels) {
    LogError("UIBlockEditor: no play screen to test the level on");
    ShowMessage("Cannot play: there is no play screen");
    return;
  }
  levels->SetEditorLevel(std::move(grid));
  PlayState& play = PlayState::Of(context());
  play.gameMode = mode;
  play.mPresentMode = TestPlayMode();
  play.mPresentLevelId = 1;
  play.mDailyLevel.reset();
  // The play state is complete before closing starts. The navigator is looked up afresh inside the
  // callback instead of relying on the pointer fetched above.
  Close(true, false, [this] {
    if (Navigator* now = Navigator::Current()) now->Show(Panel::game, true, this, nullptr);
  });
}

// --- every frame

void UIBlockEditor::Update() {
  UIDialog::Update();
  // The counter is created by the first grid with countable pieces, so until then there is nothing
  // to poll.
  if (!counter_.counter) return;
  std::optional<SolutionCounter::Counts> counts = counter_.counter->TakeFinished();
  if (!counts) return;
  // The two counts are shown independently: one that is not done leaves its line as it was.
  if (counts->translate.done) ShowLine(uiSolutionsTranslate, SolutionsLine(counts->translate));
  if (counts->turn.done) ShowLine(uiSolutionsTurn, SolutionsLine(counts->turn));
}

void UIBlockEditor::DoClose() {
  // The editor is where such a run begins; there is no screen behind it to go back to.
  if (!uiLastDialog) return;
  UIDialog::DoClose();
}

// --- the readout

void UIBlockEditor::RefreshReadout() {
  LevelGrid grid;
  std::string why;
  ShapeReadout shape;
  if (ReadGrid(GridText(), x, y, LastPaletteNumber(), grid, why)) {
    shape = ReadShape(grid);
  } else {
    // Painted before a number was chosen: such a place has an empty label.
    shape.size = {"a place has no number: pick one from the palette and paint it again",
                  Verdict::Bad};
  }
  ShowLine(uiReadoutSize, shape.size);
  ShowLine(uiReadoutPieces, shape.pieces);
  ShowLine(uiReadoutLand, shape.land);
  ShowLine(uiReadoutFixed, shape.fixed);
  ShowLine(uiReadoutTray, shape.tray);
  std::vector<rules::PlaceSet> pieces = shape.Countable();
  if (pieces.empty()) {
    // Without this, a count begun for an earlier grid could still reach Update and replace the
    // lines set here.
    if (counter_.counter) counter_.counter->Cancel();
    ShowLine(uiSolutionsTranslate, NoSolutionLine());
    ShowLine(uiSolutionsTurn, NoSolutionLine());
    return;
  }
  // One counter is kept and reused for later grids; both lines show a placeholder until Update has
  // results.
  if (!counter_.counter) counter_.counter = std::make_shared<SolutionCounter>();
  counter_.counter->Submit(std::move(pieces));
  const ReadoutLine counting = SolutionsLine({});
  ShowLine(uiSolutionsTranslate, counting);
  ShowLine(uiSolutionsTurn, counting);
}

void UIBlockEditor::ShowLine(Text* text, const ReadoutLine& line) {
  if (!text) return;
  text->text = line.text;
  // Any verdict other than good or bad falls back to the plain colour.
  text->color = line.verdict == Verdict::Good  ? goodColor
                : line.verdict == Verdict::Bad ? badColor
                                               : plainColor;
}

void UIBlockEditor::ShowMessage(const std::string& text) {
  if (!uiDrawMessage) return;
  uiDrawMessage->text = text;
  uiDrawMessage->gameObject().SetActive(!text.empty());
}

void UIBlockEditor::RefreshSelectedMark() {
  if (!uiSelectedMark) return;
  Button* button = selectedButton_ >= 0 && selectedButton_ < static_cast<int>(uiColorBtn.size())
                       ? uiColorBtn[selectedButton_]
                       : nullptr;
  // A chosen piece button hides with the next stroke; the ring goes with it while the number
  // stays chosen.
  bool shown = button && button->gameObject().activeSelf();
  uiSelectedMark->SetActive(shown);
  // Local positions are copied as they are, so the ring lands on the button only if both are
  // placed in the same parent coordinates.
  if (shown) uiSelectedMark->SetLocalPosition(button->gameObject().localPosition());
}

// --- lookups

Text* UIBlockEditor::Label(int column, int row) const {
  // Tests the table's real size, not x, so a call before Start has filled it yields null.
  if (column < 1 || column > static_cast<int>(blocks.size())) return nullptr;
  const auto& col = blocks[column - 1];
  if (row < 1 || row > static_cast<int>(col.size())) return nullptr;
  return ComponentOf<Text>(col[row - 1]);
}

Image* UIBlockEditor::CellImage(int column, int row) const {
  if (column < 1 || column > static_cast<int>(boardblocks.size())) return nullptr;
  const auto& col = boardblocks[column - 1];
  if (row < 1 || row > static_cast<int>(col.size())) return nullptr;
  return ComponentOf<Image>(col[row - 1]);
}

// Takes a button index, not a painted number; callers holding a number add 1 first.
Image* UIBlockEditor::PaletteImage(int k) const {
  if (k < 0 || k >= static_cast<int>(uiColorBtn.size()) || !uiColorBtn[k]) return nullptr;
  return uiColorBtn[k]->gameObject().GetComponent<Image>();
}

// Each object or component pointer the editor holds has to be passed to the map, so a newly added
// pointer field needs a line here too. The counter is absent because copying its link leaves it
// empty.
void UIBlockEditor::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  for (Button*& b : uiColorBtn) map.Fix(b);
  map.Fix(parentBlockImage);
  map.Fix(uiTextInput);
  for (auto& column : blocks) {
    for (GameObject*& o : column) map.Fix(o);
  }
  for (auto& column : boardblocks) {
    for (GameObject*& o : column) map.Fix(o);
  }
  for (GameObject*& o : btnObj) map.Fix(o);
  map.Fix(restart);
  map.Fix(drawboard);
  map.Fix(uiDrawMessage);
  map.Fix(uiSelectedMark);
  map.Fix(uiReadoutSize);
  map.Fix(uiReadoutPieces);
  map.Fix(uiReadoutLand);
  map.Fix(uiReadoutFixed);
  map.Fix(uiReadoutTray);
  map.Fix(uiSolutionsTranslate);
  map.Fix(uiSolutionsTurn);
}

}  // namespace hexfit
