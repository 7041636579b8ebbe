// Decoding pictures away from the frames. A promotion's full-screen picture takes longer to
// decode than a frame lasts, so a thread of its own does it and the frame that shows it only
// takes the pixels over. Downloads are checked the same way before they are kept: bytes that do
// not decode as a picture are never written.
//
//   PictureWorker worker;
//   std::shared_ptr<PictureJob> job = worker.Decode(path);
//   ... a frame later, or ten:
//   if (job->IsDone() && job->picture) Show(*job->picture);
//
// Jobs run one at a time in the order they were given. Destroying the worker joins its thread;
// jobs still waiting are dropped and never become done.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/picture.h"

namespace hexfit {

class PictureJob {
 public:
  // Once true, `picture` and `error` no longer change and may be read (and taken) freely.
  bool IsDone() const { return done_.load(std::memory_order_acquire); }

  std::optional<Picture> picture;  // none when the job failed
  std::string error;               // why it failed; empty when it worked

 private:
  friend class PictureWorker;
  std::atomic<bool> done_{false};
};

class PictureWorker {
 public:
  PictureWorker();
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  // Decodes the picture in `file`; one with a side over `mostSide` fails.
  std::shared_ptr<PictureJob> Decode(std::filesystem::path file, int mostSide = kMostPictureSide);
  // Decodes `bytes`, and only when they are a picture writes them as the whole of `file`, in
  // one step (a temporary file renamed into place), so that no reader ever finds a part of them
  // there. The job fails, and nothing is written, when they are not a picture or cannot be
  // written. The folder must exist.
  std::shared_ptr<PictureJob> Store(std::vector<uint8_t> bytes, std::filesystem::path file,
                                    int mostSide = kMostPictureSide);

 private:
  void Add(std::function<void(PictureJob&)> work, const std::shared_ptr<PictureJob>& job);
  void Run();

  struct Task {
    std::function<void(PictureJob&)> work;
    std::shared_ptr<PictureJob> job;
  };
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace hexfit
