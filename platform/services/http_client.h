// HTTP GETs for the game: configuration, promotion pictures, the start-up check. Transfers run
// off the main thread (http_transport.h); their results come back on the main thread inside
// Pump(), which the frame loop calls at the start of every frame, so game code never sees a
// second thread.
//
//   HttpSettings   time-outs, body cap, user agent, trusted authorities (copied into each
//                  request when it is sent)
//   HttpResponse   what a finished request hands its callback
//   HttpFetch      a request the caller polls instead (IsDone, Error, Bytes, Text, Status)
//   HttpClient     Get / Fetch / Pump; destroying it cancels whatever is still running
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hexfit {

class HttpTransport;
struct HttpOutcome;

struct HttpSettings {
  // Zero leaves that limit off, as libcurl does; the game always sets both.
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  // An answer with a longer body fails instead of filling memory.
  std::size_t maxBodyBytes = 16u * 1024 * 1024;
  std::string userAgent = "Hexfit/1.0";
  // A PEM file of the authorities that https:// answers must be signed by, in place of the
  // system's store (a server of our own with its own authority, a test's throwaway one). Empty:
  // the system's store. Either way the peer's certificate and name are always verified.
  std::string caFile;
};

struct HttpResponse {
  // True only when the transfer completed and the status is 200..299; `error` is empty exactly
  // when `ok` is true.
  bool ok = false;
  long status = 0;  // 0 when no answer arrived
  // The whole answer arrived, whatever its status; false for a transfer that failed or was cut
  // off (its status may still be set, from the headers that came).
  bool completed = false;
  std::string error;
  std::vector<uint8_t> body;  // the answer's body, also for error statuses; empty on failure

  std::string Text() const { return std::string(body.begin(), body.end()); }
};

// Readers only ever see it change inside HttpClient::Pump(), on the main thread.
class HttpFetch {
 public:
  bool IsDone() const { return done_; }
  // Empty while running and when the fetch succeeded.
  const std::string& Error() const { return response_.error; }
  const std::vector<uint8_t>& Bytes() const { return response_.body; }
  std::string Text() const { return response_.Text(); }
  long Status() const { return response_.status; }

 private:
  friend class HttpClient;
  bool done_ = false;
  HttpResponse response_;
};

// Main thread only: Get, Fetch, Pump and the destructor; none of them waits for the network.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(HttpSettings settings = {});
  // Cancels running transfers and joins the worker; no callback runs after this.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Only http:// and https:// addresses are sent (redirects too, at most five); anything else
  // fails without touching the network. Either way `callback` runs exactly once, in a later
  // Pump(). A callback may send new requests; it must not destroy the client.
  void Get(std::string url, Callback callback);
  std::shared_ptr<HttpFetch> Fetch(std::string url);

  // Hands every result that arrived since the last call to its callback or fetch.
  void Pump();

  const HttpSettings& Settings() const { return settings_; }
  // Applies to requests sent from now on; running ones keep the settings they started with.
  void SetSettings(HttpSettings settings) { settings_ = std::move(settings); }

 private:
  struct Waiting {
    std::string url;
    Callback callback;
    std::weak_ptr<HttpFetch> fetch;
  };

  void Send(std::string url, Waiting waiting);

  HttpSettings settings_;
  uint64_t nextId_ = 1;
  std::unordered_map<uint64_t, Waiting> waiting_;
  std::vector<HttpOutcome> refused_;  // failed before reaching the worker
  std::unique_ptr<HttpTransport> worker_;
};

}  // namespace hexfit
