// The 53 level files: 25 chapters, the same 25 for the rotate variant, and the three daily sets,
// in the order the game loads them. The piece-count range is read from the file name itself.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/puzzle_rules.h"

namespace hexfit::levelgen {

enum class ChapterKind { Normal, Rotate, Daily };

struct Chapter {
  std::string name;  // file name without ".txt", e.g. "r_1_3_5"
  ChapterKind kind = ChapterKind::Normal;
  int id = 0;  // 1..25, 26..28 for the daily sets
  int minPieces = 0;
  int maxPieces = 0;
  int levelCount = 0;
  // Chapters sharing one piece-count range are told apart by difficulty: each level of the k-th
  // of `siblings` such chapters is the k-th easiest of `siblings` candidates.
  int siblings = 1;
  int siblingRank = 0;

  Motion motion() const { return kind == ChapterKind::Rotate ? Motion::Turn : Motion::Translate; }
};

const std::vector<Chapter>& AllChapters();
const Chapter* FindChapter(const std::string& name);

}  // namespace hexfit::levelgen
