// What carries HttpClient's requests: jobs go in on the main thread and their outcomes are
// taken back there at the start of a frame, so the client never waits for the network. On Linux
// it is libcurl on a worker thread (http_worker.h); in a browser it is the browser's own fetch
// (http_fetch_transport.h). The build links one of them, and MakeHttpTransport gives it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/http_client.h"

namespace hexfit {

struct HttpJob {
  uint64_t id = 0;
  std::string url;
  HttpSettings settings;
};

struct HttpOutcome {
  uint64_t id = 0;
  HttpResponse response;

  static HttpOutcome Failed(uint64_t id, std::string error) {
    HttpOutcome outcome{id, {}};
    outcome.response.error = std::move(error);
    return outcome;
  }
};

class HttpTransport {
 public:
  // Destroying it aborts running transfers; their outcomes are dropped.
  virtual ~HttpTransport() = default;
  // Returns at once. Every submitted job yields exactly one outcome unless the transport is
  // destroyed first.
  virtual void Submit(HttpJob job) = 0;
  // Outcomes finished since the last call, oldest first.
  virtual std::vector<HttpOutcome> TakeFinished() = 0;
};

// The transport this build carries requests with.
std::unique_ptr<HttpTransport> MakeHttpTransport();

}  // namespace hexfit
