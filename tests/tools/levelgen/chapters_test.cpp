/*
 * Pins the chapter table to literal values, reached by position through AllChapters and by name
 * through FindChapter. The tests read the table through const access, so they can run in any
 * order. A deliberate change to the chapters has to be repeated in the expectations here.
 */
#include "tools/levelgen/chapters.h"

#include <gtest/gtest.h>

namespace hexfit::levelgen {
namespace {

TEST(ChaptersTest, TheFiftyThreeFilesInLoadOrder) {
  const auto& all = AllChapters();
  ASSERT_EQ(all.size(), 53u);
  int levels = 0;
  for (const Chapter& c : all) levels += c.levelCount;
  EXPECT_EQ(levels, 4470);
  // These indexes pin the borders between the groups: the first daily chapter is at 25 and the
  // first r_ chapter at 28.
  EXPECT_EQ(all[0].name, "1_3_5");
  EXPECT_EQ(all[25].name, "26_dailylv1");
  EXPECT_EQ(all[28].name, "r_1_3_5");
  EXPECT_EQ(all[52].name, "r_25_6_12");
}

TEST(ChaptersTest, RangesCountsAndMotionsFromTheNames) {
  struct Case {
    const char* name;
    int lo, hi, levels;
    Motion motion;
  } cases[] = {
      {"1_3_5", 3, 5, 60, Motion::Translate},         {"12_5", 5, 5, 60, Motion::Translate},
      {"14_7", 7, 7, 60, Motion::Translate},          {"15_6_7", 6, 7, 100, Motion::Translate},
      {"24_6_11", 6, 11, 80, Motion::Translate},      {"25_6_12", 6, 12, 100, Motion::Translate},
      {"26_dailylv1", 3, 6, 210, Motion::Translate},  {"27_dailylv2", 5, 7, 210, Motion::Translate},
      {"28_dailylv3", 7, 10, 210, Motion::Translate}, {"r_21_10_11", 10, 11, 100, Motion::Turn},
  };
  for (const Case& c : cases) {
    const Chapter* ch = FindChapter(c.name);
    ASSERT_NE(ch, nullptr) << c.name;
    EXPECT_EQ(ch->minPieces, c.lo) << c.name;
    EXPECT_EQ(ch->maxPieces, c.hi) << c.name;
    EXPECT_EQ(ch->levelCount, c.levels) << c.name;
    EXPECT_EQ(ch->motion(), c.motion) << c.name;
  }
  // An unknown name gives null, not a nearest match.
  EXPECT_EQ(FindChapter("29_1_2"), nullptr);
}

// A chapter counts itself, so one without siblings has 1 and rank 0. 26_dailylv1 has the range 3
// to 6 like 3_3_6, yet stays alone because its kind differs.
TEST(ChaptersTest, SiblingsShareKindAndRange) {
  struct Case {
    const char* name;
    int siblings, rank;
  } cases[] = {{"3_3_6", 2, 0},     {"4_3_6", 2, 1},     {"10_7_10", 2, 0}, {"11_7_10", 2, 1},
               {"r_22_8_11", 2, 0}, {"r_23_8_11", 2, 1}, {"1_3_5", 1, 0},   {"26_dailylv1", 1, 0}};
  for (const Case& c : cases) {
    const Chapter* ch = FindChapter(c.name);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->siblings, c.siblings) << c.name;
    EXPECT_EQ(ch->siblingRank, c.rank) << c.name;
  }
}

}  // namespace
}  // namespace hexfit::levelgen
