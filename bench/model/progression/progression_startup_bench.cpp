// Start-up of the four progress managers on the real preference store (SQLite on disk, every
// save durable): on a first start (nothing stored) and on a start with a full store (every level
// of every mode finished, in both variants). The "median_ms" counter is the median of single
// start-ups; the aim is at most 20 ms each.
//
// Files go to $HEXFIT_BENCH_DIR if set, else a fresh folder under /tmp; it must be on the disk
// being judged (tmpfs makes fsync free).
#include <benchmark/benchmark.h>

#include "bench/support/bench_folder.h"
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "platform/engine/context.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"

namespace hexfit {
namespace {

// Each measured start-up gets a newly created database file and a new Context, and then touches
// one or all of the managers through Instance(). For the full case, the managers first produce
// their own saved texts in a separate Context. Those texts are read back by the keys listed here
// and written into the new database on every pass. Setup and teardown stay outside the timing, and
// the counters come from a stopwatch around the manager calls alone. A record whose key is absent
// from this list is not carried into the full store.
const std::vector<std::string> kKeys = {"DataGameModeSave",
                                        "DataGameModeProgressSave",
                                        "DataRotateGameModeSave",
                                        "DataRotateGameModeProgressSave",
                                        "DataGameModeLockSave",
                                        "DataProgressFixAchievementTimes",
                                        "DataGameUserSave",
                                        "DataFBShareSave",
                                        "DataUserFixAchievementTimes",
                                        "dataFirstTryName",
                                        "dataFirstHintName",
                                        "dataFinishLevelIn10sName",
                                        "dataDailyPuzzleName",
                                        "dataContinuousLoginName",
                                        "dataLevelName",
                                        "dataChapterName",
                                        "dataStarName",
                                        "dataDiamondName",
                                        "DataStatistics"};

const std::filesystem::path& BenchFolder() { return hexfit::bench::BenchFolder("progression"); }

// SQLite can keep a write-ahead log and a shared-memory file beside the database, so all three
// names go together; a log left behind could otherwise meet the next database. With the error code
// overload, a file that does not exist is no failure.
void RemoveStore(const std::filesystem::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(file.string() + suffix, ec);
  }
}

// The texts a player who has finished everything has stored, made once in memory.
const std::vector<std::pair<std::string, std::string>>& FullStoreTexts() {
  // The lambda runs on the first call only, and its Context is gone before the texts are returned.
  // Later calls hand back the same vector.
  static const std::vector<std::pair<std::string, std::string>> texts = [] {
    Context ctx;
    // A fixed date keeps the texts the same on every run. The measured starts are set one day
    // later, so they open a store last used the day before.
    ctx.SetClock(MakeFixedClock(DateTime{2026, 3, 17, 9, 0, 0, 2}));
    DataGameProgress& progress = *DataGameProgress::Instance();
    for (auto* list : {&progress.dataGameModeSave, &progress.dataRotateGameModeSave}) {
      for (DataGameModeSave& mode : *list) {
        mode.isLock = false;
        for (DataGameLevelSave& level : mode.levels)
          level.levelState = Define::LevelState::isFinish;
      }
    }
    // The size of the normal list bounds the index into all four containers, so the other three
    // must be at least as long.
    for (size_t k = 0; k < progress.dataGameModeSave.size(); ++k) {
      progress.dataGameModeProgressSave[k] = progress.dataGameModeSave[k].levelNum;
      progress.dataRotateGameModeProgressSave[k] = progress.dataRotateGameModeSave[k].levelNum;
    }
    progress.Save();
    progress.SaveRotate();
    progress.UnlockRotateMode();
    DataGameAchievement& achievements = *DataGameAchievement::Instance();
    achievements.CheckStar(1920);
    // This relies on the progress values filled in above and needs at least 25 of them.
    for (int m = 0; m < 25; ++m) {
      achievements.CheckLevel(m, progress.dataGameModeProgressSave[static_cast<size_t>(m)]);
      achievements.CheckChapter(m, progress.dataGameModeProgressSave[static_cast<size_t>(m)]);
    }
    DataGameUser& user = *DataGameUser::Instance();
    user.RollOverLoginDay();
    user.AddUserCoins(2000);
    DataStatistics::Instance()->StartBattle("Simple");
    std::vector<std::pair<std::string, std::string>> all;
    // A key with nothing stored becomes an empty text, which is later written like the others, so
    // in the full store that key exists with an empty value.
    for (const std::string& key : kKeys)
      all.emplace_back(key, ctx.preferences().Read(key).value_or(""));
    return all;
  }();
  return texts;
}

// The benchmark's second argument is cast to this type, so the order gives the numbers 0 to 4
// their meaning. A new value also needs a higher bound in StartUpArgs.
enum class Which { all, progress, user, achievement, statistics };

void StartManagers(Which which) {
  switch (which) {
    case Which::all:
      // In the order the application controller first touches them.
      benchmark::DoNotOptimize(DataGameProgress::Instance());
      benchmark::DoNotOptimize(DataGameUser::Instance());
      benchmark::DoNotOptimize(DataGameAchievement::Instance());
      benchmark::DoNotOptimize(DataStatistics::Instance());
      break;
    case Which::progress:
      benchmark::DoNotOptimize(DataGameProgress::Instance());
      break;
    case Which::user:
      benchmark::DoNotOptimize(DataGameUser::Instance());
      break;
    case Which::achievement:
      benchmark::DoNotOptimize(DataGameAchievement::Instance());
      break;
    case Which::statistics:
      benchmark::DoNotOptimize(DataStatistics::Instance());
      break;
  }
}

void BM_StartUp(benchmark::State& state) {
  bool full = state.range(0) != 0;
  auto which = static_cast<Which>(state.range(1));
  const auto file = BenchFolder() / "prefs.sqlite";
  // Building the texts here leaves the loop only a finished vector to read.
  if (full) FullStoreTexts();
  std::vector<double> samples;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveStore(file);
    auto store = OpenPreferenceStore(file);
    if (full) {
      for (const auto& [key, text] : FullStoreTexts()) store->Write(key, text);
    }
    auto ctx = std::make_unique<Context>();
    ctx->SetClock(MakeFixedClock(DateTime{2026, 3, 18, 9, 0, 0, 3}));
    // The store and the clock must be in place before the first Instance() call, which is the work
    // being measured.
    ctx->SetPreferences(std::move(store));
    state.ResumeTiming();

    // This separate stopwatch keeps the cost of pausing and resuming the library's timer out of
    // the samples.
    auto start = std::chrono::steady_clock::now();
    StartManagers(which);
    samples.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());

    state.PauseTiming();
    // The Context that took over the store ends here, before the next pass deletes the files.
    ctx.reset();
    state.ResumeTiming();
  }
  std::sort(samples.begin(), samples.end());
  // With 40 samples the median is index 20, the 21st smallest, and p90 is index 36. At least one
  // sample is required.
  state.counters["median_ms"] = samples[samples.size() / 2];
  state.counters["p90_ms"] = samples[samples.size() * 9 / 10];
}

// Registers ten runs, each store state with each manager choice; {1, 0}, for example, starts all
// four on a full store.
void StartUpArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"full", "manager"});
  for (int full : {0, 1}) {
    for (int which = 0; which <= 4; ++which) b->Args({full, which});
  }
}

// Real time counts the waits for the disk, which CPU time would miss. The fixed count also limits
// how often the untimed refill of the store is repeated.
BENCHMARK(BM_StartUp)
    ->Apply(StartUpArgs)
    ->UseRealTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfit
