/*
 * Runs solution counts on one worker thread, with a single waiting slot and a cancel flag per job.
 * Submit fills the slot, Run empties it and publishes the two counts one after the other, and
 * TakeFinished picks them up. The mutex guards everything the two threads share except the cancel
 * flags, which are atomic so that a running search can read them without it.
 */
#include "model/levels/solution_counter.h"

#include <utility>

namespace hexfit {

SolutionCounter::~SolutionCounter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    if (running_) running_->store(true);
    pending_.reset();
  }
  wake_.notify_all();
  // Joined with the mutex released, because the worker needs it to leave its wait or finish its
  // job.
  if (thread_.joinable()) thread_.join();
}

uint64_t SolutionCounter::Submit(std::vector<rules::PlaceSet> pieces) {
  const uint64_t serial = ++latest_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The older count answers a grid that is gone; stop it and drop any that never started.
    if (running_) running_->store(true);
    pending_ = Job{serial, std::move(pieces), std::make_shared<std::atomic<bool>>(false)};
  }
  // The job is already in place, and Run tests for it before sleeping, so a new thread cannot miss
  // it.
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_one();
  return serial;
}

void SolutionCounter::Cancel() {
  ++latest_;
  std::lock_guard<std::mutex> lock(mutex_);
  if (running_) running_->store(true);
  pending_.reset();
}

std::optional<SolutionCounter::Counts> SolutionCounter::TakeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The serial test also holds back a count that was published just as a newer grid replaced it.
  if (!fresh_ || !finished_ || finished_->serial != latest_) return std::nullopt;
  fresh_ = false;
  return finished_;
}

void SolutionCounter::Publish(uint64_t serial, const Count* translate, const Count* turn) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A new serial starts from blank counts, so an older grid's turn count never sits beside a new
  // translate count.
  if (!finished_ || finished_->serial != serial) finished_ = Counts{serial, {}, {}};
  if (translate) finished_->translate = *translate;
  if (turn) finished_->turn = *turn;
  fresh_ = true;
}

void SolutionCounter::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || pending_; });
      if (stopping_) return;
      job = std::move(*pending_);
      pending_.reset();
      // Set under the same lock that empties the slot, so Submit and Cancel find the job either
      // waiting or running.
      running_ = job.cancel;
    }
    const std::atomic<bool>* cancel = job.cancel.get();
    for (rules::Motion motion : {rules::Motion::Translate, rules::Motion::Turn}) {
      Count c;
      c.count = rules::ExactCover(job.pieces, motion).Count(kLimit, kNodeLimit, cancel);
      // A cancelled count is a half-answer about a grid nobody looks at any more.
      if (cancel->load()) break;
      c.done = true;
      if (motion == rules::Motion::Translate) {
        Publish(job.serial, &c, nullptr);
      } else {
        Publish(job.serial, nullptr, &c);
      }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    running_.reset();
  }
}

}  // namespace hexfit
