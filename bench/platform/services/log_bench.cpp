// One information line written to the log file (stamped and flushed, as every line is), beside
// the same line with no file open: what a line of the log costs a caller.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/services/log.h"

namespace hexfit {
namespace {

void BM_LogLine(benchmark::State& state) {
  const bool withLogFile = state.range(0) != 0;
  auto logFile = std::filesystem::temp_directory_path() / "hexfit_log_bench.log";
  if (withLogFile) log::OpenFile(logFile, 64 * 1024 * 1024);
  const std::string line = "DataLevelCsv InitData dataName = 25_6_12";
  for (auto _ : state) LogInfo(line);
  if (withLogFile) {
    log::CloseFile();
    std::filesystem::remove(logFile);
  }
}
BENCHMARK(BM_LogLine)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace hexfit
