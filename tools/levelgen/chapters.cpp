/*
 * Builds the chapter table on first use and serves it read-only, whole or by name. Build lists the
 * normal chapters, the daily sets and then a rotate copy of each normal chapter. Its last pass
 * ranks chapters of equal kind and range, which needs the full list in place.
 */
#include "tools/levelgen/chapters.h"

#include <map>
#include <utility>

namespace hexfit::levelgen {
namespace {

const char* const kNormalNames[] = {
    "1_3_5",   "2_5_6",   "3_3_6",    "4_3_6",   "5_6_7",   "6_7_8",   "7_8_9",  "8_9_10", "9_6_10",
    "10_7_10", "11_7_10", "12_5",     "13_6",    "14_7",    "15_6_7",  "16_7_8", "17_5_9", "18_5_9",
    "19_8_9",  "20_9_10", "21_10_11", "22_8_11", "23_8_11", "24_6_11", "25_6_12"};

int LevelCountOf(int id) {
  if (id <= 14) return 60;
  if (id == 24) return 80;
  return 100;
}

// "12_5" -> (5, 5); "1_3_5" -> (3, 5).
std::pair<int, int> RangeOf(const std::string& name) {
  std::vector<int> numbers;
  int value = 0;
  bool inNumber = false;
  // The added "_" closes the last number; without it "12_5" would yield only 12.
  for (char ch : name + "_") {
    if (ch >= '0' && ch <= '9') {
      value = value * 10 + (ch - '0');
      inNumber = true;
    } else if (inNumber) {
      numbers.push_back(value);
      value = 0;
      inNumber = false;
    }
  }
  // The first number is the chapter's own and is skipped, so a name needs at least two.
  if (numbers.size() == 2) return {numbers[1], numbers[1]};
  return {numbers[1], numbers[2]};
}

std::vector<Chapter> Build() {
  std::vector<Chapter> all;
  for (int i = 0; i < 25; ++i) {
    Chapter c;
    c.name = kNormalNames[i];
    c.kind = ChapterKind::Normal;
    c.id = i + 1;
    std::tie(c.minPieces, c.maxPieces) = RangeOf(c.name);
    c.levelCount = LevelCountOf(c.id);
    all.push_back(c);
  }
  const char* const daily[] = {"26_dailylv1", "27_dailylv2", "28_dailylv3"};
  const std::pair<int, int> dailyRange[] = {{3, 6}, {5, 7}, {7, 10}};
  for (int i = 0; i < 3; ++i) {
    Chapter c;
    c.name = daily[i];
    c.kind = ChapterKind::Daily;
    c.id = 26 + i;
    std::tie(c.minPieces, c.maxPieces) = dailyRange[i];
    c.levelCount = 210;
    all.push_back(c);
  }
  for (int i = 0; i < 25; ++i) {
    Chapter c = all[i];
    c.name = std::string("r_") + kNormalNames[i];
    c.kind = ChapterKind::Rotate;
    all.push_back(c);
  }
  // Siblings: same kind and same range.
  std::map<std::tuple<int, int, int>, std::vector<Chapter*>> groups;
  // The groups hold pointers into all, so nothing may be added to it from here on.
  for (Chapter& c : all) {
    if (c.kind == ChapterKind::Daily) continue;
    groups[{static_cast<int>(c.kind), c.minPieces, c.maxPieces}].push_back(&c);
  }
  for (auto& [range, members] : groups) {
    // Ranks follow list order: "10_7_10" gets rank 0 and "11_7_10" rank 1 of 2, so the later one
    // takes the harder candidates.
    for (size_t k = 0; k < members.size(); ++k) {
      members[k]->siblings = static_cast<int>(members.size());
      members[k]->siblingRank = static_cast<int>(k);
    }
  }
  return all;
}

}  // namespace

const std::vector<Chapter>& AllChapters() {
  // Initialised once, even with several threads calling, so pointers from FindChapter stay valid
  // while the program runs.
  static const std::vector<Chapter> chapters = Build();
  return chapters;
}

const Chapter* FindChapter(const std::string& name) {
  for (const Chapter& c : AllChapters()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace hexfit::levelgen
