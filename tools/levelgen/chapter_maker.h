// Makes the levels of one chapter and the whole catalogue. Every level slot has a random stream
// of its own (from the catalogue seed, the chapter name and the slot), so a chapter can be
// rebuilt alone and in parallel with the same result. Levels are then ordered by difficulty.
//
// A level equal to one of an earlier chapter (see CanonicalLevelKey) is drawn again; the
// catalogue order is the game's load order, so rebuilding chapter k needs only the levels of the
// chapters before it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/levelgen/chapters.h"
#include "tools/levelgen/puzzle_rules.h"

namespace hexfit::levelgen {

struct ChapterLevel {
  Cells cells{};
  int pieces = 0;
  uint64_t solutions = 0;
  uint64_t difficulty = 0;
  std::string key;  // CanonicalLevelKey
};

struct ChapterResult {
  std::vector<ChapterLevel> levels;
  bool ok = false;
  std::string error;
};

ChapterResult MakeChapter(const Chapter& chapter, uint64_t catalogueSeed,
                          const std::unordered_set<std::string>& taken, int threads);

// The file text: one level line each, "\n" after every line.
std::string ChapterText(const std::vector<ChapterLevel>& levels);

struct CatalogueFile {
  std::string name;
  std::string text;
  std::vector<ChapterLevel> levels;
};

// All 53 chapters in load order; `progress` (may be empty) hears of each finished chapter.
bool MakeCatalogue(uint64_t catalogueSeed, int threads, std::vector<CatalogueFile>& files,
                   std::string& error,
                   const std::function<void(const CatalogueFile&, double seconds)>& progress = {});

// Runs body(i) for i in [0, count) on `threads` threads (1 = in the caller's thread).
void ParallelFor(int count, int threads, const std::function<void(int)>& body);

}  // namespace hexfit::levelgen
