/*
 * Checks how level files become a catalogue of chapters and how one level is read back as a grid.
 * The tests write small text files under a temporary content root, load them through the
 * DataLevelCsv instance, and compare its lists, its grids and the captured log. Each load appends
 * one chapter and keeps its lines as text; parsing waits until a level is asked for, so a broken
 * line shows at the read, not at the load. Chapters and levels count from 1.
 */
#include "model/levels/data_level_csv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/resources.h"
#include "platform/services/log.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class DataLevelCsvTest : public testing::World {
 protected:
  // The process id keeps test processes that run side by side out of each other's files.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hexfit_levels_" + std::to_string(getpid()));
  void SetUp() override {
    std::filesystem::create_directories(dir / "Level");
    ctx.resources().contentRoot = dir;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Binary mode leaves \r\n and the byte counts checked in the log exactly as given. The stream is
  // a temporary, closed at the end of the statement, so the file is complete before a load reads
  // it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "Level" / (name + ".txt"), std::ios::binary) << text;
  }
};

TEST_F(DataLevelCsvTest, LinesSplitOnNewLinesAndBlankLinesDoNotCount) {
  Write("a", "1;1,2;2\r\n\r\n3;3,4;4\r\n");
  Write("b", "\n5;5\n\n\n6;6");
  DataLevelCsv* levels = DataLevelCsv::Instance();
  ASSERT_NE(levels, nullptr);
  LogCapture log;
  levels->InitData("a");
  levels->InitRotateData("b");
  EXPECT_TRUE(log.Contains("DataLevelCsv InitData dataName = a"));
  EXPECT_TRUE(log.Contains("replaceStr = Level/a: 20 bytes, first line \"1;1,2;2\""));
  // Counted before blank lines are dropped: two rows, the blank line between them and the empty
  // rest after the last line break make 4, though two lines are kept.
  EXPECT_TRUE(log.Contains("lines.count = 4"));
  EXPECT_TRUE(log.Contains("DataLevelCsv InitData dataName = b"));
  EXPECT_TRUE(log.Contains("replaceStr = Level/b: 10 bytes, first line \"\""));
  ASSERT_EQ(levels->allLevelData.size(), 1u);
  EXPECT_EQ(levels->allLevelData[0], (std::vector<std::string>{"1;1,2;2", "3;3,4;4"}));
  EXPECT_EQ(levels->allRotateLevelData[0], (std::vector<std::string>{"5;5", "6;6"}));
  EXPECT_EQ(levels->GetLevelData(1, 2), (LevelGrid{{3, 3}, {4, 4}}));
  EXPECT_EQ(levels->GetRotateLevelData(1, 2), (LevelGrid{{6, 6}}));
}

// The log names each file with its size and the start of its first line; the rest of the text
// stays out of it, so a start writes a few kilobytes, not a copy of every level.
TEST_F(DataLevelCsvTest, TheLogKeepsTheStartOfAFileNotItsText) {
  const std::string row = "-1;-1;3;1;1;-1,-1;-1;3;3;1;-1,-1;-1;3;1;1;-1,-1;3;0;2;2;-1";
  struct Case {
    std::string text, shown;
  };
  // The row is 58 bytes long, so the first case is cut to 48 and gets three dots. In the second,
  // bytes 47 and 48 are one character, so the cut moves back to 47. The third fits whole, with its
  // escape byte spelled out.
  for (const Case& c : {
           Case{row + "\n" + row + "\n", row.substr(0, 48) + "..."},
           // a cut never splits a character in two: "é" is two bytes, from byte 47 on
           Case{std::string(47, '1') + "\xc3\xa9" + row + "\n", std::string(47, '1') + "..."},
           Case{"\x1b[2J;1\n1;1\n", "\\x1b[2J;1"},
       }) {
    Write("long", c.text);
    LogCapture log;
    DataLevelCsv::Instance()->InitData("long");
    const std::string line = "replaceStr = Level/long: " + std::to_string(c.text.size()) +
                             " bytes, first line \"" + c.shown + "\"";
    int found = 0;
    for (const LogEntry& e : log.Entries()) {
      if (e.text.rfind("replaceStr = ", 0) != 0) continue;
      ++found;
      EXPECT_EQ(e.text, line);
    }
    EXPECT_EQ(found, 1);
  }
  EXPECT_EQ(DataLevelCsv::Instance()->allLevelData.back().size(), 2u);
}

TEST(LevelLine, ParsesColumnsOfCellsAndRefusesAnythingElse) {
  LevelGrid grid;
  ASSERT_TRUE(DataLevelCsv::ParseLevelLine("-1;3;3,2;2;0", grid));
  EXPECT_EQ(grid, (LevelGrid{{-1, 3, 3}, {2, 2, 0}}));
  // The grid still holds the first result here, so the comparison also shows that a parse replaces
  // the old columns. Columns may differ in length.
  ASSERT_TRUE(DataLevelCsv::ParseLevelLine(" -1 ; +3;3\t,2", grid));
  EXPECT_EQ(grid, (LevelGrid{{-1, 3, 3}, {2}}));
  // 99999999999 is beyond a 32-bit int, and "2a" starts as a number but is not one to its end.
  for (const char* bad : {"", "1;;2", "1;x", "1,2,", "1.5", "99999999999", "1;2a"}) {
    EXPECT_FALSE(DataLevelCsv::ParseLevelLine(bad, grid)) << bad;
  }
}

TEST_F(DataLevelCsvTest, ErrorPathsLogAndGiveAnEmptyGridWithTheCatalogueUnchanged) {
  Write("one", "1;1\nbroken;line\n");
  DataLevelCsv* levels = DataLevelCsv::Instance();
  levels->InitData("one");
  levels->InitData("missing");  // a missing file keeps its chapter's place, empty
  levels->InitData("one");
  ASSERT_EQ(levels->allLevelData.size(), 3u);
  EXPECT_EQ(levels->GetLevelData(3, 1), (LevelGrid{{1, 1}}));
  struct Case {
    int chapter, level;
    const char* message;
  };
  // Chapters 1 and 3 hold two lines each, chapter 2 none. So 4 and 0 miss the catalogue, levels 3
  // and 0 miss chapter 1, its level 2 is the broken line, and chapter 2 exists without a level 1.
  for (Case c : {Case{4, 1, "GetLevelData chapter = 4, level = 1"}, Case{0, 1, "chapter = 0"},
                 Case{1, 3, "GetLevelData chapter = 1, level = 3"}, Case{1, 0, "level = 0"},
                 Case{1, 2, "does not parse"}, Case{2, 1, "chapter = 2, level = 1"}}) {
    LogCapture log;
    EXPECT_TRUE(levels->GetLevelData(c.chapter, c.level).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.message;
  }
  LogCapture log;
  EXPECT_TRUE(levels->GetRotateLevelData(1, 1).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetLevelData chapter = 1, level = 1"));
  EXPECT_EQ(levels->allLevelData[0].size(), 2u);
}

// The slices follow the fixed order, so chapter numbers line up with the files: 26 is the easy
// daily set even though the normal chapters were loaded in three calls.
TEST_F(DataLevelCsvTest, SlicesBuildTheChapterIndex) {
  DataLevelCsv* levels = DataLevelCsv::Instance();
  std::vector<std::string> normal = {
      levels->conf1,  levels->conf2,  levels->conf3,  levels->conf4,  levels->conf5,
      levels->conf6,  levels->conf7,  levels->conf8,  levels->conf9,  levels->conf10,
      levels->conf11, levels->conf12, levels->conf13, levels->conf14, levels->conf15,
      levels->conf16, levels->conf17, levels->conf18, levels->conf19, levels->conf20,
      levels->conf21, levels->conf22, levels->conf23, levels->conf24, levels->conf25,
      levels->conf26, levels->conf27, levels->conf28};
  // The first cell is the chapter number, and rotated files add 100, so a file loaded out of order
  // or into the wrong list gives a wrong number below.
  for (size_t i = 0; i < normal.size(); ++i) Write(normal[i], std::to_string(i + 1) + ";1\n");
  for (int i = 1; i <= 25; ++i) Write("r_" + normal[i - 1], std::to_string(100 + i) + ";1\n");
  levels->InitPartOne();
  levels->InitPartTwo();
  LogCapture log;
  EXPECT_TRUE(levels->GetLevelData(21, 1).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetLevelData chapter = 21, level = 1"));
  levels->InitPartThree();
  levels->InitPartFour();
  levels->InitPartFive();
  levels->InitPartSix();
  ASSERT_EQ(levels->allLevelData.size(), 28u);
  ASSERT_EQ(levels->allRotateLevelData.size(), 25u);
  for (int c = 1; c <= 28; ++c) EXPECT_EQ(levels->GetLevelData(c, 1)[0][0], c);
  for (int c = 1; c <= 25; ++c) EXPECT_EQ(levels->GetRotateLevelData(c, 1)[0][0], 100 + c);
}

}  // namespace
}  // namespace hexfit
