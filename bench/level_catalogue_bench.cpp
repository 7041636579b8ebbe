// Reading the whole level catalogue through DataLevelCsv, as the loading scene does in its six
// steps, with and without the log file that a real run writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "puzzle/data_level_csv.h"

namespace hexfit {
namespace {

void LoadAll() {
  DataLevelCsv* levels = DataLevelCsv::Instance();
  levels->InitAll();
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

}  // namespace
}  // namespace hexfit
