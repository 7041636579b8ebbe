// The thread behind HttpClient: it owns every libcurl handle and runs all transfers, so the main
// thread never makes a libcurl call and never waits on a socket. Jobs go in and outcomes come
// out through short locked queues; callbacks stay with the client on the main thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/http_transport.h"

namespace hexfit {

class HttpWorker final : public HttpTransport {
 public:
  HttpWorker();
  // Aborts running transfers (their outcomes are dropped) and joins the thread.
  ~HttpWorker() override;
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  // Any thread; returns at once. Every submitted job yields exactly one outcome unless the
  // worker is destroyed first.
  void Submit(HttpJob job) override;
  // Outcomes finished since the last call, oldest first.
  std::vector<HttpOutcome> TakeFinished() override;

 private:
  void Run();
  void Wake();
  void Finish(HttpOutcome outcome);

  int wakeFd_ = -1;  // an eventfd the worker polls next to its sockets
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<HttpJob> jobs_;
  std::vector<HttpOutcome> finished_;
  std::thread thread_;
};

}  // namespace hexfit
