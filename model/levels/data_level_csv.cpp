/*
 * Reads level files into memory as lists of text lines and turns one line into a grid when a level
 * is asked for. The Init parts hand file names to Load, which appends one entry per file, so the
 * order of the calls decides the chapter numbers: the parts must run in sequence, once each. Both
 * getters share Get for range checks and parsing, so a malformed line shows up at the request, not
 * during loading. The editor's grid bypasses the loaded lists.
 */
#include "model/levels/data_level_csv.h"

#include "platform/engine/resources.h"
#include "platform/services/log.h"
#include "rules/level_line.h"

namespace hexfit {
namespace {

// The start of a level file's first line, cut at a character boundary: enough to tell level
// data from anything else that took its place, while a start's log stays a few kilobytes
// instead of a copy of every level.
std::string FirstLineStart(std::string_view text) {
  constexpr size_t kShown = 48;
  std::string_view line = text.substr(0, text.find('\n'));
  if (line.size() <= kShown) return OneLine(line);
  // In UTF-8 the bytes after a character's first have the top bits 10, so the cut moves back until
  // the first byte dropped starts a character. A three-byte character at bytes 47 to 49 moves the
  // cut from 48 to 47 and is left out whole.
  size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return OneLine(line.substr(0, cut)) + "...";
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

void DataLevelCsv::InitPartSix() {
  // These land behind the 25 entries of parts one to three. The rotate list has no counterpart, so
  // a rotate request for chapter 26 ends in Get's range error.
  for (const std::string* n : {&conf26, &conf27, &conf28}) InitData(*n);
}

void DataLevelCsv::InitAll() {
  InitPartOne();
  InitPartTwo();
  InitPartThree();
  InitPartFour();
  InitPartFive();
  InitPartSix();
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
  rules::LevelFileLines file = rules::SplitLevelFile(*text);
  LogInfo("replaceStr = Level/" + dataName + ": " + std::to_string(text->size()) +
          " bytes, first line \"" + FirstLineStart(file.unified) + "\"");
  LogInfo("lines.count = " + std::to_string(file.pieces));
  target.push_back(std::move(file.lines));
  return true;
}

bool DataLevelCsv::ParseLevelLine(std::string_view line, LevelGrid& out) {
  rules::ParsedLine parsed = rules::ParseLevelLine(line);
  // On failure `out` keeps what it held.
  if (!parsed.ok) return false;
  out = std::move(parsed.columns);
  return true;
}

LevelGrid DataLevelCsv::Get(const std::vector<std::vector<std::string>>& from, int chapter,
                            int level) {
  const std::string where =
      "GetLevelData chapter = " + std::to_string(chapter) + ", level = " + std::to_string(level);
  // Chapter 0 has to be refused here, as it would index before the first entry. With 28 chapters
  // loaded, 28 reads from[27] and 29 is refused.
  if (chapter < 1 || static_cast<size_t>(chapter) > from.size()) {
    LogError(where);
    return {};
  }
  const std::vector<std::string>& lines = from[chapter - 1];
  // A chapter whose file was missing has no lines, so a request for one of its levels ends here
  // with "has 0 levels".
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
  // Tested before Get, whose range check would refuse -1.
  if (chapter == kEditorChapter) return EditorLevel();
  return Get(allLevelData, chapter, level);
}

LevelGrid DataLevelCsv::GetRotateLevelData(int chapter, int level) {
  if (chapter == kEditorChapter) return EditorLevel();
  return Get(allRotateLevelData, chapter, level);
}

void DataLevelCsv::SetEditorLevel(LevelGrid grid) {
  editorLevel_ = std::move(grid);
}

LevelGrid DataLevelCsv::EditorLevel() const {
  // An empty grid is logged but still returned, the same answer a failed lookup gives. The stored
  // grid is copied out, so a test play can ask for it again.
  if (editorLevel_.empty()) {
    LogError("GetLevelData chapter = " + std::to_string(kEditorChapter) +
             ": the level editor has handed over no level");
  }
  return editorLevel_;
}

}  // namespace hexfit
