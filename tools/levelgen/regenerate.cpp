/*
 * Makes chapters again from the seed and reports, for each, whether the text equals the file on
 * disk. Rebuilding everything goes through MakeCatalogue and needs the files only for the
 * comparison. Rebuilding chosen chapters also reads the earlier chapters' files, turns their
 * levels into canonical keys and hands these to MakeChapter as already taken. Both routes end in
 * Compare, which writes the report line and clears the shared result flag on a mismatch.
 */
#include "tools/levelgen/regenerate.h"

#include <chrono>
#include <unordered_set>

#include "tools/levelgen/chapter_maker.h"
#include "tools/levelgen/level_symmetry.h"
#include "tools/levelgen/seed.h"
#include "tools/levelgen/verifier.h"

namespace hexfit::levelgen {
namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only ever clears `identical`, so callers set it to true first and one mismatch survives later
// matches. A null `onDisk` means the file could not be read.
std::string Compare(const std::string& name, const std::string& made, const std::string* onDisk,
                    bool& identical) {
  if (!onDisk) {
    identical = false;
    return name + ": no file to compare with";
  }
  if (made == *onDisk) return name + ": identical";
  identical = false;
  size_t at = 0;
  while (at < made.size() && at < onDisk->size() && made[at] == (*onDisk)[at]) ++at;
  int line = 1;
  for (size_t i = 0; i < at && i < made.size(); ++i) line += made[i] == '\n';
  return name + ": differs from line " + std::to_string(line);
}

}  // namespace

RegenerationResult RegenerateChapters(const std::filesystem::path& dir,
                                      const std::vector<std::string>& names, int threads) {
  const auto start = std::chrono::steady_clock::now();
  RegenerationResult r;
  r.identical = true;
  for (const std::string& name : names) {
    const Chapter* chapter = FindChapter(name);
    if (!chapter) {
      r.identical = false;
      r.report.push_back(name + ": no such chapter");
      continue;
    }
    // The levels of the chapters before this one, as shipped.
    std::unordered_set<std::string> taken;
    for (const Chapter& before : AllChapters()) {
      // Stopping here keeps the chapter's own shipped levels out of `taken`; otherwise they would
      // count as repeats of themselves.
      if (before.name == name) break;
      std::string text;
      if (!ReadTextFile(dir / (before.name + ".txt"), text)) continue;
      for (const std::string& line : SplitLevelText(text)) {
        const ParsedLine p = ParseLevelLine(line);
        Cells cells{};
        std::string error;
        // Canonical keys make turned, mirrored and renumbered copies count as repeats too. Lines
        // that do not parse add nothing.
        if (p.ok && ColumnsToCells(p.columns, cells, error)) taken.insert(CanonicalLevelKey(cells));
      }
    }
    const ChapterResult made = MakeChapter(*chapter, kCatalogueSeed, taken, threads);
    if (!made.ok) {
      r.identical = false;
      r.report.push_back(name + ": " + made.error);
      continue;
    }
    std::string onDisk;
    const bool found = ReadTextFile(dir / (name + ".txt"), onDisk);
    r.report.push_back(
        Compare(name, ChapterText(made.levels), found ? &onDisk : nullptr, r.identical));
  }
  r.seconds = Since(start);
  return r;
}

RegenerationResult RegenerateAll(const std::filesystem::path& dir, int threads) {
  const auto start = std::chrono::steady_clock::now();
  RegenerationResult r;
  std::vector<CatalogueFile> files;
  std::string error;
  if (!MakeCatalogue(kCatalogueSeed, threads, files, error)) {
    // `identical` is still false here, so a failed build cannot pass as a match.
    r.report.push_back(error);
    r.seconds = Since(start);
    return r;
  }
  r.identical = true;
  for (const CatalogueFile& f : files) {
    std::string onDisk;
    const bool found = ReadTextFile(dir / (f.name + ".txt"), onDisk);
    r.report.push_back(Compare(f.name, f.text, found ? &onDisk : nullptr, r.identical));
  }
  r.seconds = Since(start);
  return r;
}

}  // namespace hexfit::levelgen
