// The shipped level files: they pass the verifier, and the committed seed rebuilds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tools/levelgen/chapters.h"
#include "tools/levelgen/puzzle_rules.h"
#include "tools/levelgen/regenerate.h"
#include "tools/levelgen/verifier.h"

namespace hexfit::levelgen {
namespace {

// The environment variable names a source root, so content/Level is appended to it;
// HEXFIT_LEVEL_DIR is used as it stands.
std::filesystem::path LevelDir() {
  if (const char* root = std::getenv("HEXFIT_TEST_SOURCE_DIR")) {
    return std::filesystem::path(root) / "content" / "Level";
  }
  return HEXFIT_LEVEL_DIR;
}

int Threads() {
  // hardware_concurrency() may return 0 when the count is unknown, so at least one thread is asked
  // for.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// EXPECT is used because gtest's ASSERT macros need a function returning void. A failed read fails
// the test but still returns, so callers must expect an empty string.
std::string FirstLine(const std::string& chapter) {
  std::string text;
  EXPECT_TRUE(ReadTextFile(LevelDir() / (chapter + ".txt"), text)) << chapter;
  const auto lines = SplitLevelText(text);
  return lines.empty() ? std::string() : lines.front();
}

std::string Line(const Cells& cells) {
  return FormatLevelLine(cells);
}

Cells Empty() {
  Cells c;
  c.fill(-1);
  return c;
}

// One matching problem is enough, so a broken level may show others besides the one a test looks
// for.
bool Mentions(const LevelFindings& f, const std::string& fragment) {
  for (const std::string& p : f.problems) {
    if (p.find(fragment) != std::string::npos) return true;
  }
  return false;
}

TEST(CatalogueTest, ShippedFilesPassTheVerifier) {
  const CatalogueFindings findings = VerifyCatalogue(LevelDir(), Threads());
  EXPECT_TRUE(findings.Ok()) << FormatFindings(findings);
  EXPECT_EQ(findings.levelCount, 4470);
}

// Rebuilding everything takes minutes, so each run rebuilds a fixed sample of normal, daily and
// rotate chapters; `levelverify --regen-all` rebuilds them all.
TEST(CatalogueTest, CommittedSeedRebuildsASampleByteForByte) {
  const RegenerationResult r = RegenerateChapters(
      LevelDir(), {"1_3_5", "25_6_12", "28_dailylv3", "r_4_3_6", "r_16_7_8"}, Threads());
  std::string report;
  for (const std::string& line : r.report) report += line + "\n";
  EXPECT_TRUE(r.identical) << report;
}

TEST(CatalogueTest, VerifierFindsFaultsInALevel) {
  const Chapter& simple = *FindChapter("1_3_5");
  const std::string good = FirstLine("1_3_5");
  ASSERT_FALSE(good.empty());
  EXPECT_TRUE(CheckLevel(good, simple).problems.empty());
  const ParsedLine parsed = ParseLevelLine(good);
  Cells base{};
  std::string error;
  ASSERT_TRUE(ColumnsToCells(parsed.columns, base, error));
  int n = 0;
  for (int v : base) n = std::max(n, v);

  // n is the highest piece number. Raising it by one leaves a hole: with n = 4 the level holds 1,
  // 2, 3 and 5.
  Cells gap = base;
  for (int& v : gap) v = v == n ? n + 1 : v;
  Cells tooBig = base;
  for (int& v : tooBig) {
    if (v == n) {
      v = 13;
      break;
    }
  }
  Cells split = Empty();  // piece 1 in two parts
  // Piece 2 sits between the two cells of piece 1, so the board stays connected while the piece
  // does not.
  split[PlaceIndex(1, 1)] = split[PlaceIndex(1, 3)] = 1;
  split[PlaceIndex(1, 2)] = 2;
  Cells apart = Empty();  // two pieces far from each other
  apart[PlaceIndex(1, 1)] = apart[PlaceIndex(1, 2)] = 1;
  apart[PlaceIndex(5, 5)] = apart[PlaceIndex(5, 6)] = 2;
  Cells edgeFixed = apart;
  edgeFixed[PlaceIndex(1, 3)] = 0;
  Cells twoWays = Empty();  // a column of five: the domino fits at the top or at the bottom
  // The domino at rows 1 and 2 with the three at 3 to 5 can also be laid as the three at 1 to 3
  // and the domino at 4 and 5.
  twoWays[PlaceIndex(3, 1)] = twoWays[PlaceIndex(3, 2)] = 1;
  for (int r = 3; r <= 5; ++r) twoWays[PlaceIndex(3, r)] = 2;

  // One line can serve two cases, as twoWays does. The good line fits its own chapter's 3 to 5
  // pieces, so it must fail on the count in 13_6, which takes exactly 6.
  struct Case {
    const char* what;
    std::string line;
    const char* chapter;
    const char* expected;
  } cases[] = {
      {"not a number", "1;x", "1_3_5", "does not parse"},
      {"two columns only", "-1;3;3,2;2;0", "1_3_5", "not the whole layout"},
      {"gap in the numbers", Line(gap), "1_3_5", "is missing"},
      {"value above 12", Line(tooBig), "1_3_5", "is not -1, 0 or a piece"},
      {"piece in two parts", Line(split), "1_3_5", "not connected"},
      {"board in two parts", Line(apart), "1_3_5", "board is not one connected shape"},
      {"fixed cell on the edge", Line(edgeFixed), "1_3_5", "not inside the shape"},
      {"piece count outside the chapter", good, "13_6", "the chapter has 6 to 6"},
      {"two solutions", Line(twoWays), "1_3_5", "more than one solution by translation"},
      {"tray overflow", Line(twoWays), "1_3_5", "tray:"},
  };
  for (const Case& c : cases) {
    const LevelFindings f = CheckLevel(c.line, *FindChapter(c.chapter));
    EXPECT_TRUE(Mentions(f, c.expected)) << c.what;
  }
}

TEST(CatalogueTest, VerifierFindsRepeatsAndShortFiles) {
  const std::string good = FirstLine("1_3_5");
  Cells cells{};
  std::string error;
  ASSERT_TRUE(ColumnsToCells(ParseLevelLine(good).columns, cells, error));
  // Each value is read once and replaced at once, so 1 and 2 swap in one pass without a spare
  // number.
  for (int& v : cells) v = v == 1 ? 2 : v == 2 ? 1 : v;  // only the colours differ
  const CatalogueFindings f = VerifyTexts({{"1_3_5", good + "\r\n\r\n" + Line(cells) + "\n"}}, 1);
  EXPECT_FALSE(f.Ok());
  const std::string report = FormatFindings(f);
  EXPECT_NE(report.find("1_3_5 line 2 repeats 1_3_5 line 1"), std::string::npos) << report;
  EXPECT_NE(report.find("1_3_5: holds 2 levels, needs 60"), std::string::npos) << report;
  EXPECT_NE(report.find("2_5_6: file missing"), std::string::npos) << report;
}

}  // namespace
}  // namespace hexfit::levelgen
