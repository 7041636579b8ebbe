/*
 * Decode and Store queue their work under the mutex and return a job at once; Run, on the worker's
 * own thread, takes tasks out, fills in each job and marks it done last.
 */
#include "platform/services/picture_worker.h"

#include <exception>
#include <utility>

#include "platform/services/files.h"

namespace hexfit {

// Run uses the mutex, queue and flag right away, so thread_ must stay the last member declared.
PictureWorker::PictureWorker() : thread_([this] { Run(); }) {}

PictureWorker::~PictureWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  // Waits out a task already running; with the lock still held, Run could not wake to see
  // stopping_.
  thread_.join();
}

std::shared_ptr<PictureJob> PictureWorker::Decode(std::filesystem::path file, int mostSide) {
  auto job = std::make_shared<PictureJob>();
  Add([file = std::move(file),
       mostSide](PictureJob& j) { j.picture = DecodePictureFile(file, j.error, mostSide); },
      job);
  return job;
}

std::shared_ptr<PictureJob> PictureWorker::Store(std::vector<uint8_t> bytes,
                                                 std::filesystem::path file, int mostSide) {
  auto job = std::make_shared<PictureJob>();
  Add(
      [bytes = std::move(bytes), file = std::move(file), mostSide](PictureJob& j) {
        j.picture = DecodePicture(bytes, j.error, mostSide);
        if (!j.picture) return;
        if (!WriteFileReplacing(file, bytes)) {
          // The bytes did decode, but a failed job must carry no picture.
          j.picture.reset();
          j.error = "cannot write " + file.string();
        }
      },
      job);
  return job;
}

void PictureWorker::Add(std::function<void(PictureJob&)> work,
                        const std::shared_ptr<PictureJob>& job) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({std::move(work), job});
  }
  wake_.notify_one();
}

void PictureWorker::Run() {
  while (true) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs without the lock, so Add never waits for a decode.
    try {
      task.work(*task.job);
    } catch (const std::exception& e) {
      // Out of memory for a huge picture, say: the job fails, the thread goes on.
      task.job->picture.reset();
      task.job->error = e.what();
    }
    // Pairs with the acquire in IsDone, so it must follow the last write to picture and error.
    task.job->done_.store(true, std::memory_order_release);
  }
}

}  // namespace hexfit
