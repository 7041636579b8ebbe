// The level editor: a grid of places the designer paints with the numbers of a palette (-1 no
// cell, 0 a fixed cell, 1 and up a piece), written after every change into a text field as a
// level line, ready for a level file; a line typed into the field can be drawn back. Nothing in
// the game opens it; `hexfit --editor` starts on it.
//
//   set-up       Start: finds the labels and cell images "Block<c>_<r>", names the palette
//                buttons "-1", "0", "1" ... and wires the clicks
//   the Part's   PaintPlace, ChooseColor, UpdateText, Clear (restart), Draw (drawboard)
//   beyond it    the readout under the grid after every change (RefreshReadout, counts from a
//                SolutionCounter picked up in Update); Draw refuses a malformed text with a
//                message instead of reading past the grid or the palette (ReadGrid); test
//                plays on the play screen and back (PlayLevel, PlayRotateLevel)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/levels/define.h"
#include "platform/engine/math.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Button;
class Image;
class InputField;
class SolutionCounter;
class Text;
struct ReadoutLine;
struct DataGameModeSave;

class UIBlockEditor : public UIDialog {
  HEXFIT_COMPONENT(UIBlockEditor)
 public:
  // --- scene settings
  int x = 9;  // columns
  int y = 6;  // rows
  // Button k stands for the number k - 1; its image's colour is that number's colour.
  std::vector<Button*> uiColorBtn;
  GameObject* parentBlockImage = nullptr;
  InputField* uiTextInput = nullptr;

  // --- made on the first frame, indexed [column - 1][row - 1]
  std::vector<std::vector<GameObject*>> blocks;  // the number labels
  Color selectedColor{0, 0, 0, 0};
  std::optional<std::string> selectedNumber;
  std::vector<std::vector<GameObject*>> boardblocks;  // the cell images
  // Piece-number buttons chosen since the last Clear or Draw; hidden by the next UpdateText.
  std::vector<GameObject*> btnObj;

  // --- scene settings
  Button* restart = nullptr;
  Button* drawboard = nullptr;

  // --- the readout and messages (each may be missing from the layout)
  Text* uiDrawMessage = nullptr;         // why the last Draw was refused
  GameObject* uiSelectedMark = nullptr;  // ring around the chosen palette button
  Text* uiReadoutSize = nullptr;
  Text* uiReadoutPieces = nullptr;
  Text* uiReadoutLand = nullptr;
  Text* uiReadoutFixed = nullptr;
  Text* uiReadoutTray = nullptr;
  Text* uiSolutionsTranslate = nullptr;
  Text* uiSolutionsTurn = nullptr;
  // The readout's colours for plain facts, good news and problems.
  Color plainColor = Color::White();
  Color goodColor = Color::FromHex(0x3DBE5B);
  Color badColor = Color::FromHex(0xF2434A);

  void PaintPlace(int column, int row);
  void ChooseColor(int k);
  void UpdateText();
  void Clear();
  void Draw();
  // Empties the text field and puts the cursor in it, so a level line can be typed in for
  // Draw; the grid stays as it is.
  void EmptyTextField();
  // Opens the play screen on the painted grid, normal or with the rotate variant's turns; the
  // play screen comes back here when it closes.
  void PlayLevel();
  void PlayRotateLevel();

  // The level line of the grid as the labels hold it.
  std::string GridText() const;
  // Reads `text` as Draw does: at least `columns` parts separated by ",", each with at least
  // `rows` integers separated by ";", every one from -1 to `lastNumber`. Anything else is
  // refused with the reason in `why`; the grid then stays as it is.
  static bool ReadGrid(const std::string& text, int columns, int rows, int lastNumber,
                       LevelGrid& out, std::string& why);
  // The number the last palette button stands for.
  int LastPaletteNumber() const { return static_cast<int>(uiColorBtn.size()) - 2; }
  // The mode record a test play runs under (DataLevelCsv::kEditorChapter).
  static DataGameModeSave TestPlayMode();

  void Start() override;
  void Update() override;
  void DoClose() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  // The counter's thread belongs to this editor; a copy of the panel starts without one.
  struct CounterLink {
    std::shared_ptr<SolutionCounter> counter;
    CounterLink() = default;
    CounterLink(const CounterLink&) {}
    CounterLink& operator=(const CounterLink&) { return *this; }
  };

  Text* Label(int column, int row) const;
  Image* CellImage(int column, int row) const;
  Image* PaletteImage(int k) const;
  void ShowMessage(const std::string& text);
  void RefreshSelectedMark();
  void RefreshReadout();
  void ShowLine(Text* text, const ReadoutLine& line);
  void TestPlay(Define::GameMode mode);

  bool setUp_ = false;
  int selectedButton_ = -1;
  CounterLink counter_;
};

}  // namespace hexfit
