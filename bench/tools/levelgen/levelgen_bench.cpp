// Speed of the level tools: the exact-cover solver on shipped levels (nodes per second), the
// verifier's check of one level, and the generator making one level. Needs levelgen_lib.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/levelgen/chapters.h"
#include "tools/levelgen/level_maker.h"
#include "tools/levelgen/puzzle_rules.h"
#include "tools/levelgen/verifier.h"

namespace hexfit::levelgen {
namespace {

// The vectors cells and pieces run in step: index i is the same level in both. The vector lines
// also keeps the lines that failed to convert, so an index into it may name a different level.
struct Loaded {
  std::vector<std::string> lines;
  std::vector<Cells> cells;
  std::vector<int> pieces;
};

Loaded Load(const std::string& chapter) {
  Loaded out;
  std::string text;
  ReadTextFile(std::string(HEXFIT_LEVEL_DIR) + "/" + chapter + ".txt", text);
  out.lines = SplitLevelText(text);
  for (const std::string& line : out.lines) {
    Cells c{};
    std::string error;
    if (!ColumnsToCells(ParseLevelLine(line).columns, c, error)) continue;
    out.cells.push_back(c);
    // The highest cell value serves as the piece count, which relies on pieces being numbered from
    // 1 without gaps: a largest value of 12 gives 12 pieces.
    out.pieces.push_back(*std::max_element(c.begin(), c.end()));
  }
  return out;
}

void Solve(benchmark::State& state, const std::string& chapter, Motion motion) {
  const Loaded levels = Load(chapter);
  if (levels.cells.empty()) {
    state.SkipWithError("no levels");
    return;
  }
  uint64_t nodes = 0;
  size_t i = 0;
  for (auto _ : state) {
    const SolveCount c = MeasureLevel(levels.cells[i], levels.pieces[i], motion);
    benchmark::DoNotOptimize(c.solutions);
    nodes += c.nodes;
    // Cycles through the levels, so three levels give 0, 1, 2, 0 and so on. The empty check above
    // keeps the modulo from dividing by zero.
    i = (i + 1) % levels.cells.size();
  }
  // The nodes of all iterations are summed and kIsRate divides them by the elapsed time, so levels
  // with large searches weigh more than small ones.
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_SolveNormal25(benchmark::State& state) {
  Solve(state, "25_6_12", Motion::Translate);
}
void BM_SolveRotate20(benchmark::State& state) {
  Solve(state, "r_20_9_10", Motion::Turn);
}
void BM_SolveRotate25(benchmark::State& state) {
  Solve(state, "r_25_6_12", Motion::Turn);
}
BENCHMARK(BM_SolveNormal25);
BENCHMARK(BM_SolveRotate20);
BENCHMARK(BM_SolveRotate25);

void BM_CheckRotateLevel(benchmark::State& state) {
  const Loaded levels = Load("r_25_6_12");
  const Chapter& chapter = *FindChapter("r_25_6_12");
  if (levels.lines.empty()) {
    state.SkipWithError("no levels");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    // Indexes lines rather than cells because CheckLevel takes the level's text, so any work it
    // does to read that text is timed too.
    benchmark::DoNotOptimize(CheckLevel(levels.lines[i], chapter).difficulty);
    i = (i + 1) % levels.lines.size();
  }
}
BENCHMARK(BM_CheckRotateLevel);

void BM_MakeLevel(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  const Motion motion = state.range(1) ? Motion::Turn : Motion::Translate;
  // Each iteration gets its own seed, counting from 1 on every call of this function, so the time
  // averages over different levels while runs of equal length use the same seeds.
  uint64_t seed = 1;
  for (auto _ : state) {
    Rng rng(seed++);
    benchmark::DoNotOptimize(MakeLevel(pieces, motion, rng).difficulty);
  }
}
// The pairs are the piece count and the motion, 0 for Translate and anything else for Turn: {10,
// 1} makes ten-piece levels with turning.
BENCHMARK(BM_MakeLevel)
    ->Args({8, 0})
    ->Args({12, 0})
    ->Args({8, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfit::levelgen
