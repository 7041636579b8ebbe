// Checks the shipped level files and prints what it found. A level must parse and list the
// whole 9 x 6 layout; use -1, 0 and the pieces 1..N without a gap, N within its chapter's range;
// have connected pieces and a connected board with few fixed cells, each set inside the shape;
// fit the game's tray layout; and have exactly one solution by translation. Rotate levels are
// also solved with turns, and their share of single solutions is reported. Across the catalogue
// no level may repeat (up to the lattice's symmetries), every file needs its level count, and
// the difficulty must rise within each chapter and from a chapter to the later ones of the same
// piece-count range.
//
// Difficulty: the placements tried by ExactCover's exhaustive search under the level's own
// motion (see MeasureLevel).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/chapters.h"

namespace hexfit::levelgen {

struct LevelFindings {
  int pieces = 0;
  uint64_t translateSolutions = 0;
  uint64_t turnSolutions = 0;  // rotate chapters only
  bool turnCountCapped = false;
  bool turnRoom = false;  // rotate chapters: see TurnedPiecesHaveRoom
  uint64_t difficulty = 0;
  uint64_t nodes = 0;  // all solver work spent on this level
  double solveSeconds = 0;
  std::string key;
  std::vector<std::string> problems;
};

LevelFindings CheckLevel(std::string_view line, const Chapter& chapter);

struct ChapterFindings {
  std::string name;
  bool fileFound = false;
  std::vector<LevelFindings> levels;
  std::vector<std::string> problems;  // "line n: ..." and chapter-wide ones
  int turnUnique = 0;
  int turnRoom = 0;
  uint64_t worstTurnSolutions = 0;
  double meanDifficulty = 0;
  double firstQuarterMean = 0;
  double lastQuarterMean = 0;
  double slope = 0;  // least-squares difficulty per level
};

struct CatalogueFindings {
  std::vector<ChapterFindings> chapters;
  std::vector<std::string> problems;  // catalogue-wide: duplicates, sibling order
  uint64_t nodes = 0;
  double solveSeconds = 0;  // summed over threads
  double wallSeconds = 0;
  int levelCount = 0;
  bool Ok() const;
};

// Reads "<dir>/<name>.txt" for every chapter.
CatalogueFindings VerifyCatalogue(const std::filesystem::path& dir, int threads);
// The same on texts already in memory (name -> file text); a missing name is a missing file.
CatalogueFindings VerifyTexts(const std::map<std::string, std::string>& texts, int threads);

std::string FormatFindings(const CatalogueFindings& findings);

bool ReadTextFile(const std::filesystem::path& path, std::string& text);

}  // namespace hexfit::levelgen
