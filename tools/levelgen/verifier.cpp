/*
 * Judges level text at three depths and turns what it finds into problem strings. CheckLevel
 * examines one line, CheckChapter runs it over a chapter's lines in parallel and adds chapter
 * statistics, and VerifyWith collects the chapters and compares them with each other.
 * VerifyCatalogue and VerifyTexts differ only in where the text comes from. The verdict rests on
 * the problem lists alone, and FormatFindings prints the statistics beside them.
 */
#include "tools/levelgen/verifier.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/services/log.h"
#include "tools/levelgen/board_shape.h"
#include "tools/levelgen/chapter_maker.h"
#include "tools/levelgen/level_maker.h"
#include "tools/levelgen/level_symmetry.h"
#include "tools/levelgen/puzzle_rules.h"

namespace hexfit::levelgen {
namespace {

// Averages the half-open range [from, to); an empty range gives 0 instead of dividing by zero.
double Mean(const std::vector<double>& v, size_t from, size_t to) {
  if (to <= from) return 0;
  double s = 0;
  for (size_t i = from; i < to; ++i) s += v[i];
  return s / static_cast<double>(to - from);
}

// Run once per chapter, after its levels are filled in, because the turn counters are added to and
// not reset. Levels that failed early still count, with difficulty 0.
void Summarise(const Chapter& chapter, ChapterFindings& cf) {
  std::vector<double> d;
  for (const LevelFindings& l : cf.levels) {
    d.push_back(static_cast<double>(l.difficulty));
    if (chapter.kind == ChapterKind::Rotate) {
      if (l.turnSolutions == 1) ++cf.turnUnique;
      if (l.turnRoom) ++cf.turnRoom;
      cf.worstTurnSolutions = std::max(cf.worstTurnSolutions, l.turnSolutions);
    }
  }
  // Quarters round down: 10 levels compare the first 2 with the last 2. Below 4 levels both
  // quarters are empty and their means are 0.
  const size_t n = d.size();
  cf.meanDifficulty = Mean(d, 0, n);
  cf.firstQuarterMean = Mean(d, 0, n / 4);
  cf.lastQuarterMean = Mean(d, n - n / 4, n);
  double sx = 0, sxx = 0, sxy = 0;
  for (size_t i = 0; i < n; ++i) {
    // Positions are centred on their mean, so the slope is simply sxy / sxx. Difficulties 10, 20,
    // 30, 40 give x from -1.5 to 1.5, sxy 50, sxx 5 and slope 10.
    const double x = static_cast<double>(i) - (static_cast<double>(n) - 1) / 2;
    sx += x;
    sxx += x * x;
    sxy += x * d[i];
  }
  cf.slope = sxx > 0 ? sxy / sxx : 0;
  if (cf.fileFound && static_cast<int>(n) < chapter.levelCount) {
    cf.problems.push_back("holds " + std::to_string(n) + " levels, needs " +
                          std::to_string(chapter.levelCount));
  }
  // Both tests must hold. Difficulties 1, 9, 0, 2 end higher than they begin, but their slope is
  // -0.6, so they are reported.
  if (chapter.kind != ChapterKind::Daily && n >= 4 &&
      !(cf.lastQuarterMean > cf.firstQuarterMean && cf.slope > 0)) {
    cf.problems.push_back("difficulty does not rise from the first levels to the last");
  }
}

ChapterFindings CheckChapter(const Chapter& chapter, const std::string* text, int threads) {
  ChapterFindings cf;
  cf.name = chapter.name;
  if (!text) {
    cf.problems.push_back("file missing or unreadable");
    return cf;
  }
  cf.fileFound = true;
  const std::vector<std::string> lines = SplitLevelText(*text);
  // Sized before the threads start: each task writes only its own element, so the vector never
  // reallocates under them and needs no lock.
  cf.levels.resize(lines.size());
  ParallelFor(static_cast<int>(lines.size()), threads,
              [&](int i) { cf.levels[i] = CheckLevel(lines[i], chapter); });
  // Gathered after the parallel part, so problems come in line order whatever the thread timing.
  for (size_t i = 0; i < lines.size(); ++i) {
    for (const std::string& p : cf.levels[i].problems)
      cf.problems.push_back("line " + std::to_string(i + 1) + ": " + p);
  }
  Summarise(chapter, cf);
  return cf;
}

// Chapters run one after another; only the levels inside one are spread over threads. The pointer
// from textOf must stay valid while its chapter is checked, and null means a missing file.
CatalogueFindings VerifyWith(const std::function<const std::string*(const Chapter&)>& textOf,
                             int threads) {
  const auto start = std::chrono::steady_clock::now();
  CatalogueFindings out;
  std::map<std::string, std::string> firstSeen;  // key -> "chapter line n"
  for (const Chapter& chapter : AllChapters()) {
    ChapterFindings cf = CheckChapter(chapter, textOf(chapter), threads);
    for (size_t i = 0; i < cf.levels.size(); ++i) {
      const LevelFindings& l = cf.levels[i];
      out.nodes += l.nodes;
      out.solveSeconds += l.solveSeconds;
      ++out.levelCount;
      // CheckLevel leaves the key empty when it stops early; without this skip such levels would
      // be reported as repeats of each other.
      if (l.key.empty()) continue;
      const std::string here = chapter.name + " line " + std::to_string(i + 1);
      // emplace keeps the first place seen, so a third copy is also reported against the first.
      const auto [it, fresh] = firstSeen.emplace(l.key, here);
      if (!fresh) out.problems.push_back(here + " repeats " + it->second);
    }
    out.chapters.push_back(std::move(cf));
  }
  // Chapters of one kind and one range: each later one must be harder on average.
  const auto& all = AllChapters();
  // Compares every pair, not just neighbours, and relies on out.chapters having the order of
  // AllChapters.
  for (size_t a = 0; a < all.size(); ++a) {
    for (size_t b = a + 1; b < all.size(); ++b) {
      if (all[a].kind != all[b].kind || all[a].kind == ChapterKind::Daily) continue;
      if (all[a].minPieces != all[b].minPieces || all[a].maxPieces != all[b].maxPieces) continue;
      const ChapterFindings& x = out.chapters[a];
      const ChapterFindings& y = out.chapters[b];
      // Equal means are reported too. Empty chapters are left out, as their mean of 0 says nothing
      // about difficulty.
      if (!x.levels.empty() && !y.levels.empty() && !(y.meanDifficulty > x.meanDifficulty)) {
        out.problems.push_back(y.name + " is not harder on average than " + x.name);
      }
    }
  }
  out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return out;
}

std::string Fixed(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

}  // namespace

// Binary mode keeps line endings as they are. If the file can't be opened, text is left untouched;
// an empty file succeeds with empty text.
bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return static_cast<bool>(in) || in.eof();
}

// Works in stages: faults that make later steps meaningless return at once, leaving the remaining
// fields at their defaults, while later faults are collected together.
LevelFindings CheckLevel(std::string_view line, const Chapter& chapter) {
  LevelFindings f;
  const ParsedLine parsed = ParseLevelLine(line);
  if (!parsed.ok) {
    f.problems.push_back("does not parse: " + parsed.error);
    return f;
  }
  Cells cells{};
  std::string error;
  if (!ColumnsToCells(parsed.columns, cells, error)) {
    f.problems.push_back("not the whole layout: " + error);
    return f;
  }
  for (int v : cells) {
    if (v < -1 || v > kMaxPieces) {
      f.problems.push_back("value " + std::to_string(v) + " is not -1, 0 or a piece 1..12");
      return f;
    }
  }
  // The same findings the level editor shows its designer.
  const LevelCheck check = CheckLevelCells(cells);
  // Pieces are numbered from 1 but stored from index 0. A board using 1, 2 and 4 has n = 4, and
  // piece 3 is reported missing.
  const int n = check.highestPiece;
  f.pieces = n;
  const std::vector<PlaceSet>& pieces = check.pieceSets;
  if (n < 2) f.problems.push_back("fewer than two pieces");
  for (int k = 1; k <= n; ++k) {
    if (!pieces[k - 1]) {
      f.problems.push_back("piece " + std::to_string(k) + " is missing");
    } else if (std::find(check.brokenPieces.begin(), check.brokenPieces.end(), k) !=
               check.brokenPieces.end()) {
      f.problems.push_back("piece " + std::to_string(k) + " is not connected");
    }
  }
  // The solver needs complete, connected pieces. Faults found below no longer stop the check, so
  // such a level is still solved and keyed.
  if (!f.problems.empty()) return f;
  if (!check.boardConnected) f.problems.push_back("the board is not one connected shape");
  if (check.fixedCells > kMaxFixedCells)
    f.problems.push_back(std::to_string(check.fixedCells) + " fixed cells, at most " +
                         std::to_string(kMaxFixedCells));
  for (const Place& pl : check.looseFixedCells) {
    f.problems.push_back("fixed cell at column " + std::to_string(pl.column) + ", row " +
                         std::to_string(pl.row) + " is not inside the shape");
  }
  if (n < chapter.minPieces || n > chapter.maxPieces) {
    f.problems.push_back(std::to_string(n) + " pieces, the chapter has " +
                         std::to_string(chapter.minPieces) + " to " +
                         std::to_string(chapter.maxPieces));
  }
  const TrayLayout& layout = check.tray;
  if (!check.trayProblem.empty()) f.problems.push_back("tray: " + check.trayProblem);
  // Only a statistic: lack of room adds no problem.
  if (chapter.kind == ChapterKind::Rotate) f.turnRoom = TurnedPiecesHaveRoom(layout);

  const auto start = std::chrono::steady_clock::now();
  if (chapter.motion() == Motion::Translate) {
    const SolveCount c = MeasureLevel(cells, n, Motion::Translate);
    f.translateSolutions = c.solutions;
    f.difficulty = c.nodes;
    f.nodes = c.nodes;
    if (c.stopped) f.problems.push_back("the solver gave up");
  } else {
    // The verdict needs only none, one or several translation solutions. This search counts as
    // work but not as difficulty: 300 nodes here and 5000 with turns give difficulty 5000 and
    // nodes 5300.
    const SolveCount t = ExactCover(pieces, Motion::Translate).Count(2);
    f.translateSolutions = t.solutions;
    const SolveCount c = MeasureLevel(cells, n, Motion::Turn);
    f.turnSolutions = c.solutions;
    // Unlike in the branch above, a stopped count or several turn solutions is recorded without a
    // problem.
    f.turnCountCapped = c.stopped;
    f.difficulty = c.nodes;
    f.nodes = t.nodes + c.nodes;
  }
  f.solveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (f.translateSolutions != 1) {
    f.problems.push_back(f.translateSolutions == 0 ? "no solution"
                                                   : "more than one solution by translation");
  }
  f.key = CanonicalLevelKey(cells);
  return f;
}

// Level problems count through the chapter lists, into which CheckChapter copies them.
bool CatalogueFindings::Ok() const {
  if (!problems.empty()) return false;
  for (const ChapterFindings& c : chapters) {
    if (!c.problems.empty()) return false;
  }
  return true;
}

// An unreadable file is logged and left out of the map, which VerifyTexts then treats as missing.
CatalogueFindings VerifyCatalogue(const std::filesystem::path& dir, int threads) {
  std::map<std::string, std::string> texts;
  for (const Chapter& chapter : AllChapters()) {
    std::string text;
    const std::filesystem::path path = dir / (chapter.name + ".txt");
    if (ReadTextFile(path, text)) {
      texts.emplace(chapter.name, std::move(text));
    } else {
      LogError("levelverify: cannot read " + path.string());
    }
  }
  return VerifyTexts(texts, threads);
}

CatalogueFindings VerifyTexts(const std::map<std::string, std::string>& texts, int threads) {
  return VerifyWith(
      [&](const Chapter& c) -> const std::string* {
        const auto it = texts.find(c.name);
        return it == texts.end() ? nullptr : &it->second;
      },
      threads);
}

// Pairs findings with AllChapters by index, so f.chapters must keep that order.
std::string FormatFindings(const CatalogueFindings& f) {
  std::string out;
  out +=
      "chapter       levels  pieces  turn-unique  worst  turn-room  mean-effort  first-q   last-q  "
      "    slope\n";
  for (size_t i = 0; i < f.chapters.size(); ++i) {
    const ChapterFindings& c = f.chapters[i];
    const Chapter& ch = AllChapters()[i];
    // Starting values that the first level replaces. A level that didn't parse has 0 pieces and
    // pulls lo down to 0.
    int lo = 99, hi = 0;
    for (const LevelFindings& l : c.levels) {
      lo = std::min(lo, l.pieces);
      hi = std::max(hi, l.pieces);
    }
    char line[256];
    std::string unique = "-";
    std::string worst = "-";
    std::string room = "-";
    // The check for levels also prevents a division by zero; 45 unique levels of 60 print as
    // 75.0%.
    if (ch.kind == ChapterKind::Rotate && !c.levels.empty()) {
      const double n = static_cast<double>(c.levels.size());
      unique = Fixed(100.0 * c.turnUnique / n, 1) + "%";
      worst = std::to_string(c.worstTurnSolutions);
      room = Fixed(100.0 * c.turnRoom / n, 1) + "%";
    }
    std::snprintf(line, sizeof line,
                  "%-13s %6zu  %2d..%-2d  %11s  %5s  %9s  %11.0f  %7.0f  %7.0f  %9.1f\n",
                  c.name.c_str(), c.levels.size(), c.levels.empty() ? 0 : lo, hi, unique.c_str(),
                  worst.c_str(), room.c_str(), c.meanDifficulty, c.firstQuarterMean,
                  c.lastQuarterMean, c.slope);
    out += line;
  }
  size_t problems = f.problems.size();
  for (const ChapterFindings& c : f.chapters) {
    for (const std::string& p : c.problems) out += c.name + ": " + p + "\n";
    problems += c.problems.size();
  }
  for (const std::string& p : f.problems) out += p + "\n";
  out += std::to_string(f.levelCount) + " levels, " + std::to_string(problems) + " problems\n";
  // solveSeconds adds up the levels' own times across threads, so the rate is per thread:
  // 6,000,000 nodes in 2 s print as 3.0.
  out += "solver: " + std::to_string(f.nodes) + " nodes in " + Fixed(f.solveSeconds, 2) +
         " s of solving (" +
         Fixed(f.solveSeconds > 0 ? static_cast<double>(f.nodes) / f.solveSeconds / 1e6 : 0, 1) +
         " M nodes/s per thread); verification took " + Fixed(f.wallSeconds, 2) + " s\n";
  out += f.Ok() ? "OK\n" : "FAILED\n";
  return out;
}

}  // namespace hexfit::levelgen
