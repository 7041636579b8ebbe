// Level files and level lines as the game and its level tools read them, and the level catalogue
// handing out a grid for any chapter and level number.
//
// The input is the text of a level file; its last bytes also choose the chapter and level asked
// for. The promises:
//   a line is refused with a reason, or read as columns exactly as written, and a full layout
//     written back reads the same
//   a file splits into non-empty lines without line ends
//   the catalogue answers the grid of a line that is there and reads, and an empty grid for
//     anything else (a chapter or level out of range, a line that does not read)
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "model/levels/data_level_csv.h"
#include "platform/engine/context.h"
#include "rules/level_line.h"

namespace hexfit {
namespace {

using fuzz::Require;

size_t Count(std::string_view text, char c) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

void CheckLine(std::string_view line) {
  rules::ParsedLine parsed = rules::ParseLevelLine(line);
  Require(parsed.ok == parsed.error.empty(), "a line is refused without a reason, or the reverse");
  if (!parsed.ok) {
    Require(parsed.columns.empty(), "a refused line left columns");
    return;
  }
  Require(parsed.columns.size() == Count(line, ',') + 1, "not one column per comma-separated part");
  size_t values = 0;
  for (const std::vector<int>& column : parsed.columns) values += column.size();
  Require(values == Count(line, ';') + parsed.columns.size(), "not one value per part");

  // Written back in the plain form, the columns read as they are.
  std::string plain;
  for (size_t c = 0; c < parsed.columns.size(); ++c) {
    if (c) plain += ',';
    for (size_t r = 0; r < parsed.columns[c].size(); ++r) {
      if (r) plain += ';';
      plain += std::to_string(parsed.columns[c][r]);
    }
  }
  rules::ParsedLine again = rules::ParseLevelLine(plain);
  Require(again.ok && again.columns == parsed.columns, "the plain form reads as other columns");

  rules::Cells cells{};
  std::string error;
  if (!rules::ColumnsToCells(parsed.columns, cells, error)) {
    Require(!error.empty(), "a line that is not the full layout is refused without a reason");
    return;
  }
  std::string formatted = rules::FormatLevelLine(cells);
  rules::ParsedLine back = rules::ParseLevelLine(formatted);
  rules::Cells cellsBack{};
  Require(back.ok && rules::ColumnsToCells(back.columns, cellsBack, error) && cellsBack == cells,
          "a formatted level reads as another");
}

// A chapter or level number: mostly near the edges of what exists, sometimes anything.
int PickNumber(FuzzedDataProvider& in) {
  uint8_t choice = in.ConsumeIntegral<uint8_t>();
  if (choice < 224) return choice % 8 - 2;
  return in.ConsumeIntegral<int>();
}

void CheckCatalogue(const std::vector<std::string>& lines, int chapter, int level) {
  static Context* world = new Context;
  (void)world;
  DataLevelCsv& csv = *DataLevelCsv::Instance();
  // The file is chapter 2, after an empty chapter (a missing file) and before a one-line one.
  csv.allLevelData = {{}, lines, {"1;1;0"}};
  csv.allRotateLevelData = {lines};
  const std::vector<std::string>* chapterLines = nullptr;
  if (chapter >= 1 && static_cast<size_t>(chapter) <= csv.allLevelData.size())
    chapterLines = &csv.allLevelData[static_cast<size_t>(chapter) - 1];
  LevelGrid expected;
  if (chapterLines && level >= 1 && static_cast<size_t>(level) <= chapterLines->size()) {
    rules::ParsedLine parsed =
        rules::ParseLevelLine((*chapterLines)[static_cast<size_t>(level) - 1]);
    if (parsed.ok) expected = parsed.columns;
  }
  Require(csv.GetLevelData(chapter, level) == expected, "the catalogue handed out another grid");

  LevelGrid rotateExpected;
  if (chapter == 1 && level >= 1 && static_cast<size_t>(level) <= lines.size()) {
    rules::ParsedLine parsed = rules::ParseLevelLine(lines[static_cast<size_t>(level) - 1]);
    if (parsed.ok) rotateExpected = parsed.columns;
  }
  Require(csv.GetRotateLevelData(chapter, level) == rotateExpected,
          "the rotate catalogue handed out another grid");
}

}  // namespace
}  // namespace hexfit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hexfit;
  FuzzedDataProvider in(data, size);
  std::string text(reinterpret_cast<const char*>(data), size);
  int chapter = PickNumber(in);
  int level = PickNumber(in);

  rules::LevelFileLines file = rules::SplitLevelFile(text);
  size_t lineEnds = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++lineEnds;
  Require(file.unified.size() + lineEnds == text.size(), "not every CR LF became one line end");
  Require(file.pieces == Count(file.unified, '\n') + 1, "not one piece per line end");
  Require(file.lines.size() <= file.pieces, "more lines than pieces");
  for (const std::string& line : file.lines) {
    Require(!line.empty() && line.find('\n') == std::string::npos, "a line is empty or split");
  }
  Require(rules::SplitLevelText(text) == file.lines, "the two splits disagree");

  CheckLine(text);
  for (size_t i = 0; i < file.lines.size() && i < 64; ++i) CheckLine(file.lines[i]);
  CheckCatalogue(file.lines, chapter, level);
  return 0;
}
