// Reading the whole level catalogue through DataLevelCsv, as the loading scene does in its six
// steps, with and without the log file that a real run writes, and the two side by side.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "model/levels/data_level_csv.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

void LoadAll() {
  DataLevelCsv* levels = DataLevelCsv::Instance();
  levels->InitAll();
  // The end of the frame, where the log's lines go out.
  log::Flush();
  benchmark::DoNotOptimize(levels->allLevelData.size());
}

void BM_LoadCatalogue(benchmark::State& state) {
  bool withLogFile = state.range(0) != 0;
  auto logFile = std::filesystem::temp_directory_path() / "hexfit_catalogue_bench.log";
  if (withLogFile) log::OpenFile(logFile, 64 * 1024 * 1024);
  for (auto _ : state) {
    state.PauseTiming();
    auto ctx = std::make_unique<Context>();
    state.ResumeTiming();
    LoadAll();
    state.PauseTiming();
    ctx.reset();
    state.ResumeTiming();
  }
  if (withLogFile) {
    log::CloseFile();
    std::filesystem::remove(logFile);
  }
}
BENCHMARK(BM_LoadCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The two in turn, load by load, so that a machine whose speed drifts during the run still
// gives a fair `log_ratio`: the time of the loads with the log file over the time of those
// without. The figure shown is that of a load with the log file.
void BM_LoadCatalogueLogRatio(benchmark::State& state) {
  auto logFile = std::filesystem::temp_directory_path() / "hexfit_catalogue_ratio_bench.log";
  std::chrono::duration<double> with{0}, without{0};
  int64_t pairs = 0;
  for (auto _ : state) {
    double spentWith = 0;
    for (bool withLogFile : {false, true}) {
      if (withLogFile) log::OpenFile(logFile, 64 * 1024 * 1024);
      auto ctx = std::make_unique<Context>();
      auto t0 = std::chrono::steady_clock::now();
      LoadAll();
      std::chrono::duration<double> spent = std::chrono::steady_clock::now() - t0;
      (withLogFile ? with : without) += spent;
      if (withLogFile) spentWith = spent.count();
      ctx.reset();
      if (withLogFile) log::CloseFile();
    }
    ++pairs;
    state.SetIterationTime(spentWith);
  }
  std::filesystem::remove(logFile);
  state.counters["log_ratio"] = without.count() > 0 ? with.count() / without.count() : 0;
  state.counters["with_log_ms"] = pairs ? with.count() * 1000 / pairs : 0;
  state.counters["without_log_ms"] = pairs ? without.count() * 1000 / pairs : 0;
}
BENCHMARK(BM_LoadCatalogueLogRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfit
