#include "platform/services/http_client.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/services/http_transport.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
  return text.size() >= lowerPrefix.size() &&
         std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char p, char c) {
           return p == std::tolower(static_cast<unsigned char>(c));
         });
}

// Checked here as well as in libcurl so that a file:// or ftp:// address never reaches the
// worker at all, and fails the same way whatever libcurl was built with.
bool IsWebAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

}  // namespace

HttpClient::HttpClient(HttpSettings settings)
    : settings_(std::move(settings)), worker_(MakeHttpTransport()) {}

HttpClient::~HttpClient() {
  // The worker goes first, so nothing can finish while the callbacks (and whatever they hold)
  // are destroyed here on the main thread.
  worker_.reset();
}

void HttpClient::Get(std::string url, Callback callback) {
  Send(std::move(url), Waiting{{}, std::move(callback), {}});
}

std::shared_ptr<HttpFetch> HttpClient::Fetch(std::string url) {
  auto fetch = std::make_shared<HttpFetch>();
  Send(std::move(url), Waiting{{}, nullptr, fetch});
  return fetch;
}

void HttpClient::Send(std::string url, Waiting waiting) {
  const uint64_t id = nextId_++;
  waiting.url = url;
  waiting_.emplace(id, std::move(waiting));
  if (!IsWebAddress(url)) {
    refused_.push_back(HttpOutcome::Failed(id, "only http and https addresses are allowed"));
    return;
  }
  worker_->Submit({id, std::move(url), settings_});
}

void HttpClient::Pump() {
  std::vector<HttpOutcome> done = std::exchange(refused_, {});
  for (HttpOutcome& outcome : worker_->TakeFinished()) done.push_back(std::move(outcome));
  for (HttpOutcome& outcome : done) {
    auto it = waiting_.find(outcome.id);
    if (it == waiting_.end()) continue;
    // Out of the table before the callback runs: it may send requests or pump again.
    Waiting waiting = std::move(it->second);
    waiting_.erase(it);
    HttpResponse& response = outcome.response;
    if (!response.ok) LogWarning("HTTP GET " + waiting.url + " failed: " + response.error);
    if (auto fetch = waiting.fetch.lock()) {
      fetch->response_ = std::move(response);
      fetch->done_ = true;
    } else if (waiting.callback) {
      waiting.callback(response);
    }
  }
}

}  // namespace hexfit
