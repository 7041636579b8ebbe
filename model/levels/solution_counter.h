// Counts a level's solutions on a thread of its own, so that the level editor can answer "how
// many ways does this fill?" after every stroke without ever holding up a frame. It asks the
// same exact-cover solver the level tools use, by translation and then with 60-degree turns,
// each up to kLimit solutions ("10 or more" is all a designer needs to know).
//
// Only the newest grid matters: submitting one cancels the count still running for an older
// one, and TakeFinished hands over nothing but the newest grid's counts. The owner polls it once
// a frame on the main thread; the lock is held only to swap a few words.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "rules/exact_cover.h"

namespace hexfit {

class SolutionCounter {
 public:
  static constexpr uint64_t kLimit = 10;
  // A safety net for shapes whose search runs away; far more than any real board needs (the
  // hardest shipped level takes a few hundred thousand).
  static constexpr uint64_t kNodeLimit = 200'000'000;

  struct Count {
    bool done = false;
    rules::SolveCount count;
  };
  struct Counts {
    uint64_t serial = 0;  // the Submit that asked for them
    Count translate;
    Count turn;
  };

  SolutionCounter() = default;
  // Cancels what runs and waits for the thread.
  ~SolutionCounter();
  SolutionCounter(const SolutionCounter&) = delete;
  SolutionCounter& operator=(const SolutionCounter&) = delete;

  // `pieces[k]` = the cells of the k-th piece. Returns the serial its counts will carry. The
  // thread starts with the first submission.
  uint64_t Submit(std::vector<rules::PlaceSet> pieces);
  // A grid with nothing to count: whatever runs or waits is dropped, and nothing older is
  // handed over any more.
  void Cancel();
  // The newest grid's counts when they moved on since the last call (translation may arrive
  // before turns); nothing otherwise.
  std::optional<Counts> TakeFinished();
  uint64_t latestSerial() const { return latest_; }

 private:
  struct Job {
    uint64_t serial = 0;
    std::vector<rules::PlaceSet> pieces;
    std::shared_ptr<std::atomic<bool>> cancel;
  };
  void Run();
  void Publish(uint64_t serial, const Count* translate, const Count* turn);

  uint64_t latest_ = 0;  // main thread only
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::optional<Job> pending_;
  std::shared_ptr<std::atomic<bool>> running_;  // the cancel flag of the job being counted
  std::optional<Counts> finished_;
  bool fresh_ = false;  // finished_ changed since it was last taken
  std::thread thread_;
};

}  // namespace hexfit
