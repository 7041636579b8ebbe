/*
 * Turns level text files into grids of numbers. Each InitPart method hands its file names to Load,
 * which appends one chapter per file to the normal or the rotate list and keeps the levels as raw
 * lines. A line is parsed only when GetLevelData or GetRotateLevelData asks for it, so a malformed
 * level shows up at that moment and not while loading. Chapter numbers are simply positions in the
 * lists, so the parts have to run once each and in order.
 */
#include "puzzle/data_level_csv.h"

#include <charconv>

#include "platform/engine/resources.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Keeps empty parts and returns at least one part: "a;;b" gives three, and an empty text gives one
// empty part.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    parts.push_back(
        s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

void DataLevelCsv::InitPartOne() {
  for (const std::string* n :
       {&conf1, &conf2, &conf3, &conf4, &conf5, &conf6, &conf7, &conf8, &conf9, &conf10}) {
    InitData(*n);
  }
}

void DataLevelCsv::InitPartTwo() {
  for (const std::string* n :
       {&conf11, &conf12, &conf13, &conf14, &conf15, &conf16, &conf17, &conf18, &conf19, &conf20}) {
    InitData(*n);
  }
}

void DataLevelCsv::InitPartThree() {
  for (const std::string* n : {&conf21, &conf22, &conf23, &conf24, &conf25}) InitData(*n);
  for (const std::string* n : {&rconf1, &rconf2, &rconf3, &rconf4, &rconf5}) InitRotateData(*n);
}

void DataLevelCsv::InitPartFour() {
  for (const std::string* n : {&rconf6, &rconf7, &rconf8, &rconf9, &rconf10, &rconf11, &rconf12,
                               &rconf13, &rconf14, &rconf15}) {
    InitRotateData(*n);
  }
}

void DataLevelCsv::InitPartFive() {
  for (const std::string* n : {&rconf16, &rconf17, &rconf18, &rconf19, &rconf20, &rconf21, &rconf22,
                               &rconf23, &rconf24, &rconf25}) {
    InitRotateData(*n);
  }
}

// These three files follow conf1 to conf25 in the normal list and so become chapters 26 to 28,
// provided parts one to three have run before.
void DataLevelCsv::InitPartSix() {
  for (const std::string* n : {&conf26, &conf27, &conf28}) InitData(*n);
}

void DataLevelCsv::InitData(const std::string& dataName) {
  Load(dataName, allLevelData);
}

void DataLevelCsv::InitRotateData(const std::string& dataName) {
  Load(dataName, allRotateLevelData);
}

bool DataLevelCsv::Load(const std::string& dataName,
                        std::vector<std::vector<std::string>>& target) {
  LogInfo("DataLevelCsv InitData dataName = " + dataName);
  std::optional<std::string> text = context().resources().LoadText("Level/" + dataName);
  if (!text) {
    // A fault of the shipped data. The chapter still takes its place, empty, so that every
    // chapter after it keeps its number instead of handing out its neighbour's levels.
    LogError("DataLevelCsv InitData: no level file 'Level/" + dataName + "'");
    target.emplace_back();
    return false;
  }
  std::string replaced;
  replaced.reserve(text->size());
  for (size_t i = 0; i < text->size(); ++i) {
    // Drops the '\r' of a "\r\n" pair. Otherwise a blank line would still hold '\r', pass the
    // empty test below and take up a level number.
    if ((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') continue;
    replaced += (*text)[i];
  }
  LogInfo("replaceStr = " + replaced);
  std::vector<std::string_view> pieces = Split(replaced, '\n');
  LogInfo("lines.count = " + std::to_string(pieces.size()));
  std::vector<std::string> lines;
  for (std::string_view p : pieces) {
    // Blank lines, including the one after a final newline, get no level number. The text is
    // copied because the views point into a local string.
    if (!p.empty()) lines.emplace_back(p);
  }
  target.push_back(std::move(lines));
  return true;
}

// Commas separate columns and semicolons the values within one: "1;2,3;+4" becomes {{1,2},{3,4}}.
// One bad value rejects the whole line, and `out` is then left untouched.
bool DataLevelCsv::ParseLevelLine(std::string_view line, LevelGrid& out) {
  LevelGrid grid;
  for (std::string_view column : Split(line, ',')) {
    std::vector<int> cells;
    for (std::string_view value : Split(column, ';')) {
      std::string_view v = Trim(value);
      // from_chars does not accept a leading plus sign, so it is removed first.
      if (!v.empty() && v.front() == '+') v.remove_prefix(1);
      int n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // Rejects an empty value, a number too large for int and trailing characters, as in "3a".
      if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return false;
      cells.push_back(n);
    }
    grid.push_back(std::move(cells));
  }
  out = std::move(grid);
  return true;
}

LevelGrid DataLevelCsv::Get(const std::vector<std::vector<std::string>>& from, int chapter,
                            int level) {
  const std::string where =
      "GetLevelData chapter = " + std::to_string(chapter) + ", level = " + std::to_string(level);
  // Chapters and levels count from 1. An unknown number or an unparsable line is logged and yields
  // an empty grid, which callers have to expect.
  if (chapter < 1 || static_cast<size_t>(chapter) > from.size()) {
    LogError(where);
    return {};
  }
  const std::vector<std::string>& lines = from[chapter - 1];
  if (level < 1 || static_cast<size_t>(level) > lines.size()) {
    LogError(where + ": the chapter has " + std::to_string(lines.size()) + " levels");
    return {};
  }
  LevelGrid grid;
  if (!ParseLevelLine(lines[level - 1], grid)) {
    LogError(where + ": the level line does not parse");
    return {};
  }
  return grid;
}

LevelGrid DataLevelCsv::GetLevelData(int chapter, int level) {
  return Get(allLevelData, chapter, level);
}

LevelGrid DataLevelCsv::GetRotateLevelData(int chapter, int level) {
  return Get(allRotateLevelData, chapter, level);
}

}  // namespace hexfit
