// What a won level costs: the whole frame in which the win is recorded (the play screen's logic,
// encoding the records, the store's commit), on the real store (SQLite on disk, every commit
// durable), against the least a durable write of the same records can cost, one write plus
// fsync of their texts (each record once) to a file in the same folder. Counters, medians over
// the wins:
//   frame_ms      the frames that committed something, from the last piece going in until the
//                 score dialog has appeared (one frame: the win's)
//   store_ms      of that, the time spent in the store
//   bare_ms       one write+fsync of the bytes of the records the win changed
//   ratio         frame_ms / bare_ms (the goal is at most 2)
//   store_ratio   store_ms / bare_ms
//   commits       durable transactions per win
//   written_kb    bytes handed to the store per win (a record saved twice counts twice)
//   records_kb    bytes of the distinct records the win changed
//
// Files go to $HEXFIT_BENCH_DIR if set, else a fresh folder under /tmp; it must be on the disk
// being judged (tmpfs makes fsync free and the ratio meaningless).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/bench_folder.h"
#include "bench/support/bench_main_scene.h"
#include "foundation/save_codec.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/services/preference_store.h"
#include "screens/puzzle/level_solver.h"
#include "screens/puzzle/ui_game.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_tip_score.h"

namespace hexfit {
namespace {

using Micros = std::chrono::duration<double, std::micro>;

// Passes everything on to the real store and measures the writes.
class TimingStore final : public PreferenceStore {
 public:
  explicit TimingStore(std::unique_ptr<PreferenceStore> inner) : inner_(std::move(inner)) {}

  std::optional<std::string> Read(const std::string& key) override { return inner_->Read(key); }
  bool Write(const std::string& key, const std::string& value) override {
    auto start = std::chrono::steady_clock::now();
    bool ok = inner_->Write(key, value);
    spent += std::chrono::steady_clock::now() - start;
    ++commits;
    written += value.size();
    last[key] = value;
    return ok;
  }
  bool WriteAll(const std::vector<std::pair<std::string, std::string>>& entries) override {
    auto start = std::chrono::steady_clock::now();
    bool ok = inner_->WriteAll(entries);
    spent += std::chrono::steady_clock::now() - start;
    ++commits;
    for (const auto& [key, value] : entries) {
      written += value.size();
      last[key] = value;
    }
    return ok;
  }
  bool Exists(const std::string& key) override { return inner_->Exists(key); }
  bool Remove(const std::string& key) override { return inner_->Remove(key); }
  void Flush() override {
    auto start = std::chrono::steady_clock::now();
    inner_->Flush();
    spent += std::chrono::steady_clock::now() - start;
  }

  void Reset() {
    spent = {};
    commits = 0;
    written = 0;
    last.clear();
  }
  std::string RecordBytes() const {
    std::string all;
    for (const auto& [key, value] : last) all += value;
    return all;
  }

  std::chrono::steady_clock::duration spent{};
  int commits = 0;
  size_t written = 0;
  std::map<std::string, std::string> last;

 private:
  std::unique_ptr<PreferenceStore> inner_;
};

double BareWriteFsyncMs(const std::filesystem::path& file, const std::string& bytes) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  auto start = std::chrono::steady_clock::now();
  bool ok = ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
  double ms = Micros(std::chrono::steady_clock::now() - start).count() / 1000;
  ::close(fd);
  return ok ? ms : -1;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void RemoveStore(const std::filesystem::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(file.string() + suffix, ec);
}

// First wins of "Simple" one after another, each played through input to the score dialog.
void BM_WinSaves(benchmark::State& state) {
  const auto folder = bench::BenchFolder("win-saves");
  const auto file = folder / "prefs.sqlite";
  RemoveStore(file);
  Context ctx;
  auto timing = std::make_unique<TimingStore>(OpenPreferenceStore(file));
  TimingStore& store = *timing;
  ctx.SetPreferences(std::move(timing));
  UIControl& control = bench::BuildBareMainScene(ctx, 1);
  UIGame& game = *control.uigame;
  PlayState::Current()->gameMode = Define::GameMode::normal;
  PlayState::Current()->mPresentMode = *DataGameProgress::Instance()->GetGameModeData(1);

  std::vector<double> storeMs, frameMs, bareMs, ratios, storeRatios, commits, writtenKb, recordsKb;
  int level = 0;
  for (auto _ : state) {
    // Tenth levels stop at a gift first; the others go straight to the score.
    if (++level % 10 == 0) ++level;
    if (level > 60) {
      state.SkipWithError("ran out of levels");
      break;
    }
    PlayState::Current()->mPresentLevelId = level;
    if (game.IsShow()) {
      game.StartNewGame();
    } else {
      game.Show(false, nullptr, nullptr);
    }
    for (int i = 0; i < 5; ++i) ctx.Step(1.0 / 60);
    store.Reset();
    LevelSolver solver(ctx);
    std::string error;
    if (!solver.Begin(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    LevelSolver::Status status = LevelSolver::Status::Running;
    // The frame of the win is the one in which its commit is made: all of it counts, the
    // play screen's logic and the encoding of the records as well as the store.
    double winFrame = 0;
    auto step = [&] {
      const int before = store.commits;
      const auto start = std::chrono::steady_clock::now();
      ctx.Step(1.0 / 60);
      if (store.commits != before)
        winFrame += Micros(std::chrono::steady_clock::now() - start).count() / 1000;
    };
    for (int i = 0; i < 60 * 120 && status == LevelSolver::Status::Running; ++i) {
      status = solver.Tick(error);
      step();
    }
    if (status != LevelSolver::Status::Done) {
      state.SkipWithError(("could not solve: " + error).c_str());
      break;
    }
    // The fall-away, the pause and the score dialog's appearance.
    for (int i = 0; i < 60 * 3; ++i) step();
    if (!control.uitipscore->IsShow()) {
      state.SkipWithError("no score dialog");
      break;
    }
    double spent = Micros(store.spent).count() / 1000;
    double bare = BareWriteFsyncMs(folder / "bare.bin", store.RecordBytes());
    storeMs.push_back(spent);
    frameMs.push_back(winFrame);
    bareMs.push_back(bare);
    ratios.push_back(bare > 0 ? winFrame / bare : 0);
    storeRatios.push_back(bare > 0 ? spent / bare : 0);
    commits.push_back(store.commits);
    writtenKb.push_back(static_cast<double>(store.written) / 1024);
    recordsKb.push_back(static_cast<double>(store.RecordBytes().size()) / 1024);
    control.uitipscore->Close(false, false, nullptr);
  }
  state.counters["frame_ms"] = Median(frameMs);
  state.counters["store_ms"] = Median(storeMs);
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["ratio"] = Median(ratios);
  state.counters["store_ratio"] = Median(storeRatios);
  state.counters["commits"] = Median(commits);
  state.counters["written_kb"] = Median(writtenKb);
  state.counters["records_kb"] = Median(recordsKb);
}
BENCHMARK(BM_WinSaves)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

// The other half of a save: turning the biggest record a win changes, the normal mode list, into
// its text.
void BM_EncodeModeList(benchmark::State& state) {
  Context ctx;
  const auto& modes = DataGameProgress::Instance()->GetDataGameModeList();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = ToSaveJson(modes).dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["kb"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_EncodeModeList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexfit
