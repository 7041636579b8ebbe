// The level editor as `--editor` opens it: painting, the text field, Clear and Draw, the hidden
// palette buttons, Draw's refusal of malformed text, the live readout and test plays.
#include "screens/editor/ui_block_editor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "model/levels/cell_name.h"
#include "model/levels/data_level_csv.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "rules/level_line.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

// A grid of `columns` groups of `rows` "-1" values.
std::string EmptyLine(int columns, int rows) {
  std::string s;
  for (int c = 0; c < columns; ++c) {
    if (c) s += ',';
    for (int r = 0; r < rows; ++r) s += r ? ";-1" : "-1";
  }
  return s;
}

// A level line of the 9 x 6 grid with the given places set.
std::string Line(std::initializer_list<std::pair<std::pair<int, int>, int>> places) {
  rules::Cells cells;
  cells.fill(-1);
  for (const auto& [p, v] : places) cells[rules::PlaceIndex(p.first, p.second)] = v;
  return rules::FormatLevelLine(cells);
}

class UIBlockEditorTest : public testing::GameWorld {
 protected:
  void SetUp() override {
    Start({.editor = true});
    Settle();
  }

  GameObject& PaletteButton(int number) {
    return Object("UIBlockEditor/Palette/" + std::to_string(number));
  }
  void Choose(int number) { Click("UIBlockEditor/Palette/" + std::to_string(number)); }
  void Paint(int c, int r) { Click("UIBlockEditor/parentBlockImage/" + CellName(c, r)); }
  std::string Field() const { return editor->uiTextInput->text(); }
  std::string Label(int c, int r) const {
    return editor->blocks[c - 1][r - 1]->GetComponent<Text>()->text;
  }
  Color CellColor(int c, int r) const {
    return editor->boardblocks[c - 1][r - 1]->GetComponent<Image>()->color;
  }
  void DrawText(const std::string& text) {
    editor->uiTextInput->SetText(text);
    Click("UIBlockEditor/drawboard");
  }
  // Frames until both counts of the readout are in (the counter runs on its own thread).
  void WaitForCounts() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      Frames(1);
      if (editor->uiSolutionsTranslate->text != "counting…" &&
          editor->uiSolutionsTurn->text != "counting…") {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the counts did not arrive";
  }
};

TEST_F(UIBlockEditorTest, AFreshEditorShowsAnEmptyGridAndNamesItsPalette) {
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsShow());
  EXPECT_FALSE(home->IsShow());
  ASSERT_EQ(editor->blocks.size(), 9u);
  ASSERT_EQ(editor->blocks[0].size(), 6u);
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(Label(c, r), "-1") << CellName(c, r);
  }
  EXPECT_EQ(Field(), EmptyLine(9, 6));
  ASSERT_EQ(editor->uiColorBtn.size(), 14u);
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(editor->uiColorBtn[k]->gameObject().name(), std::to_string(k - 1));
  }
  EXPECT_EQ(editor->LastPaletteNumber(), 12);
  EXPECT_FALSE(editor->selectedNumber);
  EXPECT_EQ(editor->selectedColor, (Color{0, 0, 0, 0}));
  // The back key has nowhere to lead from here.
  BackKey();
  EXPECT_TRUE(editor->IsShow());
}

// The set-up's lines are written on the editor's first frame, so this one starts the world itself.
class UIBlockEditorFirstFrameTest : public testing::GameWorld {};

TEST_F(UIBlockEditorFirstFrameTest, SetUpAndPaletteClicksWriteTheirLogLines) {
  LogCapture log;
  Start({.editor = true});
  Settle();
  EXPECT_EQ(log.Count("Block Name = "), 54);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Block Name = Block3_2"));
  Click("UIBlockEditor/Palette/1");
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "On Color Button Click selectedNumber = 1, selectedColor = RGBA(1.000, "
                           "0.259, 0.455, 1.000)"));
}

// The example of the level format, painted on the grid's first two columns.
TEST_F(UIBlockEditorTest, PaintingWritesTheGridAsALevelLine) {
  Choose(3);
  Paint(1, 2);
  Paint(1, 3);
  Choose(2);
  Paint(2, 1);
  Paint(2, 2);
  Choose(0);
  Paint(2, 3);
  EXPECT_EQ(Field(), "-1;3;3;-1;-1;-1,2;2;0;-1;-1;-1," + EmptyLine(7, 6));
  EXPECT_EQ(Label(2, 3), "0");
  EXPECT_EQ(CellColor(1, 2), PaletteButton(3).GetComponent<Image>()->color);
  EXPECT_EQ(*editor->selectedNumber, "0");
}

TEST_F(UIBlockEditorTest, PaintingBeforeChoosingLeavesAnEmptyTransparentPlace) {
  Paint(4, 4);
  EXPECT_EQ(Label(4, 4), "");
  EXPECT_EQ(CellColor(4, 4), (Color{0, 0, 0, 0}));
  EXPECT_EQ(Field(), EmptyLine(3, 6) + ",-1;-1;-1;;-1;-1," + EmptyLine(5, 6));
  EXPECT_EQ(editor->uiReadoutSize->color, editor->badColor);
}

TEST_F(UIBlockEditorTest, AChosenPieceButtonHidesWithTheNextStrokeAndClearBringsItBack) {
  Choose(5);
  EXPECT_TRUE(PaletteButton(5).activeSelf());
  Choose(-1);  // no stroke with 5, yet it goes with the next one
  Paint(1, 1);
  EXPECT_FALSE(PaletteButton(5).activeSelf());
  EXPECT_TRUE(PaletteButton(-1).activeSelf());  // -1 and 0 never hide
  Choose(7);
  Paint(2, 2);
  Paint(2, 3);  // the number stays chosen while its button is away
  EXPECT_EQ(Label(2, 3), "7");
  EXPECT_FALSE(PaletteButton(7).activeSelf());
  EXPECT_FALSE(editor->uiSelectedMark->activeSelf());

  Click("UIBlockEditor/restart");
  EXPECT_TRUE(PaletteButton(5).activeSelf());
  EXPECT_TRUE(PaletteButton(7).activeSelf());
  EXPECT_TRUE(editor->btnObj.empty());
  EXPECT_EQ(Field(), EmptyLine(9, 6));
  EXPECT_EQ(CellColor(2, 2), Color::Black());
}

TEST_F(UIBlockEditorTest, DrawPaintsAWellFormedLineAndBringsTheButtonsBack) {
  Choose(4);
  Paint(9, 6);
  ASSERT_FALSE(PaletteButton(4).activeSelf());
  // Spaces and a "+" are what a hand-edited level file may hold; the field is written back
  // in the grid's own form.
  std::string line = Line({{{3, 1}, 1}, {{3, 2}, 1}, {{4, 1}, 12}, {{4, 2}, 0}});
  std::string typed = line;
  typed.replace(typed.find("12"), 2, " +12 ");
  DrawText(typed + ",5;5");  // parts beyond the grid are not read
  EXPECT_EQ(Field(), line);
  EXPECT_EQ(Label(4, 1), "12");
  EXPECT_EQ(Label(9, 6), "-1");
  EXPECT_EQ(CellColor(4, 1), PaletteButton(12).GetComponent<Image>()->color);
  EXPECT_EQ(CellColor(9, 6), PaletteButton(-1).GetComponent<Image>()->color);
  EXPECT_TRUE(PaletteButton(4).activeSelf());
  EXPECT_FALSE(editor->uiDrawMessage->gameObject().activeSelf());
}

// The Part leaves such texts to index past the palette or the grid; they are refused with a
// message in the editor, and the grid stays as it was.
TEST_F(UIBlockEditorTest, DrawRefusesAMalformedTextAndLeavesTheGridAsItIs) {
  Choose(2);
  Paint(5, 3);
  const std::string before = Field();
  const std::string good = Line({{{1, 1}, 1}});
  std::string shortColumn = good;
  shortColumn.erase(shortColumn.find(',') - 3, 3);  // column 1 loses a value
  struct Case {
    std::string text;
    const char* why;
  };
  for (const Case& c : {
           Case{"", "the field is empty"},
           Case{EmptyLine(8, 6), "8 columns, the grid has 9"},
           Case{shortColumn, "column 1 has 5 values, the grid has 6 rows"},
           Case{EmptyLine(9, 6).replace(0, 2, "x"), "is not an integer"},
           Case{EmptyLine(9, 6).replace(0, 2, "13"), "holds 13, the palette runs from -1 to 12"},
           Case{EmptyLine(9, 6).replace(0, 2, "-2"), "holds -2"},
           Case{EmptyLine(9, 6).replace(0, 2, "99999999999"), "is not an integer"},
           Case{"1,2,3", "3 columns, the grid has 9"},
       }) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    DrawText(c.text);
    EXPECT_EQ(Label(5, 3), "2");
    EXPECT_EQ(Label(1, 1), "-1");
    EXPECT_EQ(Field(), c.text) << "the text stays for the designer to mend";
    ASSERT_TRUE(editor->uiDrawMessage->gameObject().activeSelf());
    EXPECT_NE(editor->uiDrawMessage->text.find(c.why), std::string::npos)
        << editor->uiDrawMessage->text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UIBlockEditor Draw"));
  }
  EXPECT_FALSE(PaletteButton(2).activeSelf()) << "a refused Draw changes nothing";
  // The next stroke writes the grid back and the message goes.
  Paint(5, 4);
  EXPECT_FALSE(editor->uiDrawMessage->gameObject().activeSelf());
  EXPECT_EQ(Field().substr(0, 60), before.substr(0, 60));
}

TEST_F(UIBlockEditorTest, TheReadoutJudgesTheGridAsItStands) {
  // Two dominoes side by side: one way by translation, two with turns.
  const std::string rhombus = Line({{{4, 3}, 1}, {{4, 4}, 1}, {{5, 3}, 2}, {{5, 4}, 2}});
  // Twelve upright dominoes in columns 1 to 4: one way by translation, many with turns.
  std::string dominoes;
  for (int c = 1; c <= 9; ++c) {
    if (c > 1) dominoes += ',';
    for (int r = 1; r <= 6; ++r) {
      if (r > 1) dominoes += ';';
      dominoes += c <= 4 ? std::to_string((c - 1) * 3 + (r + 1) / 2) : "-1";
    }
  }
  struct Case {
    const char* what;
    std::string line;
    std::string translate, turn;
  };
  for (const Case& c : {Case{"rhombus", rhombus, "unique", "2 solutions"},
                        Case{"dominoes", dominoes, "unique", "10+ solutions"},
                        Case{"empty", EmptyLine(9, 6), "no solution", "no solution"}}) {
    SCOPED_TRACE(c.what);
    DrawText(c.line);
    WaitForCounts();
    EXPECT_EQ(editor->uiSolutionsTranslate->text, c.translate);
    EXPECT_EQ(editor->uiSolutionsTurn->text, c.turn);
    EXPECT_EQ(editor->uiSolutionsTranslate->color,
              c.translate == "unique" ? editor->goodColor : editor->badColor);
    EXPECT_EQ(editor->uiSolutionsTurn->color, editor->badColor);
  }
  EXPECT_EQ(editor->uiReadoutSize->text, "no cells yet: pick a number and paint");

  DrawText(dominoes);
  WaitForCounts();
  EXPECT_EQ(editor->uiReadoutSize->text, "24 cells, 12 pieces, 0 fixed cells");
  EXPECT_EQ(editor->uiReadoutPieces->text, "every piece connected");
  EXPECT_EQ(editor->uiReadoutLand->text, "one piece of land");
  // Twelve pieces 50 wide lie in one row whose last one juts out past the tray's edge.
  EXPECT_EQ(editor->uiReadoutTray->text, "tray: piece 12 (50x100) leaves the tray");
  // A stroke that splits piece 1 is seen at once, and the counts start again for the new grid.
  Choose(0);
  Paint(1, 1);
  EXPECT_EQ(editor->uiReadoutSize->text, "24 cells, 12 pieces, 1 fixed cell");
  EXPECT_EQ(editor->uiSolutionsTranslate->text, "counting…");
  // Piece 2 takes piece 1's last cell: a line of three over a domino in column 1, which may
  // swap places.
  Choose(2);
  Paint(1, 2);
  EXPECT_EQ(editor->uiReadoutPieces->text, "no piece 1: the numbers skip it");
  EXPECT_EQ(editor->uiReadoutPieces->color, editor->badColor);
  WaitForCounts();
  EXPECT_EQ(editor->uiSolutionsTranslate->text, "2 solutions");
}

TEST_F(UIBlockEditorTest, ATestPlayOpensThePlayScreenOnTheGridAndComesBack) {
  const std::string& shipped = DataLevelCsv::Instance()->allLevelData[0][0];
  DrawText(shipped);
  const int hints = Hints();  // (the wallet is made, and stored, on first use)
  const std::map<std::string, int> writes = store->writes;
  for (Define::GameMode mode : {Define::GameMode::normal, Define::GameMode::rotate}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Press(mode == Define::GameMode::rotate ? "UIBlockEditor/PlayRotateLevel"
                                           : "UIBlockEditor/PlayLevel");
    ASSERT_TRUE(game->IsShow());
    EXPECT_FALSE(editor->IsShow());
    EXPECT_TRUE(game->IsTestPlay());
    EXPECT_FALSE(game->mFinish) << "every test play starts unsolved";
    EXPECT_EQ(TextOf("UIGame/uiLevelName"), "Test play");
    LevelGrid grid;
    ASSERT_TRUE(DataLevelCsv::ParseLevelLine(shipped, grid));
    EXPECT_EQ(game->blockList, grid);
    Click("UIGame/HitTip");
    std::string error;
    ASSERT_TRUE(Solve(error)) << error;
    Frames(1);
    EXPECT_TRUE(game->mWin);
    Frames(120);  // the fall-away, then straight back
    EXPECT_FALSE(game->IsShow());
    EXPECT_TRUE(editor->IsShow());
    EXPECT_FALSE(control->uitipscore->IsShow());
    EXPECT_EQ(Field(), shipped) << "the grid is as it was left";
  }
  EXPECT_EQ(Hints(), hints) << "a test play's hint is free";
  EXPECT_EQ(store->writes, writes) << "a test play leaves no trace in the records";

  // The play screen's back button leads back as well.
  Press("UIBlockEditor/PlayLevel");
  ASSERT_TRUE(game->IsShow());
  Press("UIGame/TipQuit");
  EXPECT_TRUE(editor->IsShow());
  EXPECT_EQ(store->writes, writes);
}

TEST_F(UIBlockEditorTest, NothingToPlayStaysInTheEditorWithAMessage) {
  Press("UIBlockEditor/PlayLevel");
  EXPECT_TRUE(editor->IsShow());
  EXPECT_FALSE(game->IsShow());
  EXPECT_TRUE(editor->uiDrawMessage->gameObject().activeSelf());
  Paint(3, 3);  // no number chosen: a place without one
  Press("UIBlockEditor/PlayLevel");
  EXPECT_FALSE(game->IsShow());
  EXPECT_NE(editor->uiDrawMessage->text.find("Cannot play"), std::string::npos);
}

TEST(UIBlockEditorReadGrid, ReadsAtLeastTheGridAndNothingOutsideThePalette) {
  LevelGrid grid;
  std::string why;
  EXPECT_TRUE(UIBlockEditor::ReadGrid("-1;3;3,2;2;0", 2, 3, 12, grid, why)) << why;
  EXPECT_EQ(grid, (LevelGrid{{-1, 3, 3}, {2, 2, 0}}));
  EXPECT_TRUE(UIBlockEditor::ReadGrid("1;2;3;4,5;6;7;8,9", 2, 3, 12, grid, why)) << why;
  EXPECT_EQ(grid, (LevelGrid{{1, 2, 3}, {5, 6, 7}}));
  EXPECT_FALSE(UIBlockEditor::ReadGrid("1;2;3,4;5;6", 2, 3, 5, grid, why));
  EXPECT_EQ(why, "column 2, row 3 holds 6, the palette runs from -1 to 5");
  EXPECT_EQ(grid, (LevelGrid{{1, 2, 3}, {5, 6, 7}})) << "a refusal leaves `out` alone";
}

}  // namespace
}  // namespace hexfit
