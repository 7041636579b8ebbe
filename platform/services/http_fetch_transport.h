// HttpClient's transport in a browser: the browser's own fetch, started from the main thread and
// answered there between frames, so no frame waits and no thread is needed. The browser follows
// redirects itself and sends its own user agent; an answer from another origin reaches the game
// only when its server allows this page (CORS), and the browser does not say why one was
// refused, so such a failure is logged with both likely causes. The browser has no separate
// connect time-out: the total one covers it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/services/http_transport.h"

struct emscripten_fetch_t;

namespace hexfit {

class HttpFetchTransport final : public HttpTransport {
 public:
  HttpFetchTransport() = default;
  ~HttpFetchTransport() override;
  HttpFetchTransport(const HttpFetchTransport&) = delete;
  HttpFetchTransport& operator=(const HttpFetchTransport&) = delete;

  void Submit(HttpJob job) override;
  std::vector<HttpOutcome> TakeFinished() override;

 private:
  struct Running {
    HttpJob job;
    HttpFetchTransport* owner = nullptr;
    emscripten_fetch_t* fetch = nullptr;
  };
  static void Answered(emscripten_fetch_t* fetch);
  void Conclude(Running& running, emscripten_fetch_t* fetch);

  std::map<uint64_t, Running> running_;
  std::vector<HttpOutcome> finished_;
};

}  // namespace hexfit
