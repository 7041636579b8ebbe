// What a durable save costs: the preference store's Write of a 10 KB record against the least a
// durable write can cost on the same disk, a bare write plus fsync of the same bytes to a file in
// the same folder. The "median_us" counter is the median of single operations; the aim is a
// store at most twice the bare write.
//
// Files go to $HEXFIT_BENCH_DIR if set, else a fresh folder under /tmp; both must be on the disk
// being judged (tmpfs makes fsync free and the ratio meaningless).
#include <benchmark/benchmark.h>

#include "bench/support/bench_folder.h"
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/files.h"
#include "platform/services/preference_store.h"

namespace {

using hexfit::PreferenceStore;

constexpr std::size_t kRecordBytes = 10 * 1024;

// A folder of our own is removed when the program ends; a named one is left as it is.
const std::filesystem::path& BenchFolder() { return hexfit::bench::BenchFolder("prefs"); }

// A JSON-looking record that changes with every save, as the game's records do.
std::string Record(int64_t serial) {
  std::string text = "{\"serial\":" + std::to_string(serial) + ",\"levels\":[";
  while (text.size() < kRecordBytes - 2) text += std::to_string(serial % 97) + ",";
  text.resize(kRecordBytes - 2);
  return text + "]}";
}

// Times each operation on its own so the median is that of single saves, not of batches.
class Timings {
 public:
  template <typename F>
  void Time(F&& operation) {
    auto start = std::chrono::steady_clock::now();
    operation();
    samples_.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  void Report(benchmark::State& state) {
    if (samples_.empty()) return;
    std::sort(samples_.begin(), samples_.end());
    state.counters["median_us"] = samples_[samples_.size() / 2];
    state.counters["p90_us"] = samples_[samples_.size() * 9 / 10];
  }

 private:
  std::vector<double> samples_;
};

void BM_StoreDurableWrite10KB(benchmark::State& state) {
  const auto file = BenchFolder() / "prefs.sqlite";
  std::filesystem::remove(file);
  auto store = hexfit::OpenPreferenceStore(file);
  // The game's other records sit in the same store.
  for (int i = 0; i < 20; ++i) store->Write("other" + std::to_string(i), Record(i));
  Timings timings;
  int64_t serial = 0;
  for (auto _ : state) {
    std::string record = Record(++serial);
    timings.Time([&] {
      // What a save does: write, then flush.
      if (!store->Write("DataGameModeSave", record)) state.SkipWithError("write failed");
      store->Flush();
    });
  }
  timings.Report(state);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kRecordBytes));
}
BENCHMARK(BM_StoreDurableWrite10KB)->UseRealTime()->Iterations(2000);

void BM_BareWriteFsync10KB(benchmark::State& state) {
  const auto file = BenchFolder() / "bare.bin";
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot create file");
    return;
  }
  Timings timings;
  int64_t serial = 0;
  for (auto _ : state) {
    std::string record = Record(++serial);
    timings.Time([&] {
      if (::pwrite(fd, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size()) ||
          ::fsync(fd) != 0) {
        state.SkipWithError("write failed");
      }
    });
  }
  ::close(fd);
  timings.Report(state);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kRecordBytes));
}
BENCHMARK(BM_BareWriteFsync10KB)->UseRealTime()->Iterations(2000);

// For comparison: one file per record, replaced atomically (temporary file, fsync, rename,
// fsync of the folder), the usual way to store a record durably without a database.
void BM_FileReplace10KB(benchmark::State& state) {
  const auto file = BenchFolder() / "replaced.json";
  Timings timings;
  int64_t serial = 0;
  for (auto _ : state) {
    std::string record = Record(++serial);
    timings.Time([&] {
      if (!hexfit::WriteFileReplacing(file, record)) state.SkipWithError("write failed");
    });
  }
  timings.Report(state);
}
BENCHMARK(BM_FileReplace10KB)->UseRealTime()->Iterations(500);

// Start-up cost of opening the store, which includes its integrity check, for stores of the
// game's size (a few hundred KB) and well beyond.
void BM_OpenStore(benchmark::State& state) {
  const auto file = BenchFolder() / ("open-" + std::to_string(state.range(0)) + ".sqlite");
  std::filesystem::remove(file);
  {
    auto store = hexfit::OpenPreferenceStore(file);
    for (int64_t i = 0; i < state.range(0); ++i) store->Write("key" + std::to_string(i), Record(i));
  }
  Timings timings;
  for (auto _ : state) {
    timings.Time([&] { benchmark::DoNotOptimize(hexfit::OpenPreferenceStore(file)); });
  }
  timings.Report(state);
  state.counters["store_kb"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
}
BENCHMARK(BM_OpenStore)->Arg(30)->Arg(300)->Arg(3000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
