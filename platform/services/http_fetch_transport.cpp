/*
 * Carries requests by handing them to the browser's fetch and turning its answers into outcomes.
 * Submit files a job in running_ and gives the browser a pointer to that entry; Answered gets the
 * pointer back and passes it to Conclude, which queues the outcome in finished_ and erases the
 * entry. TakeFinished then empties the queue. No lock is taken, because the answers arrive on the
 * same thread that submits.
 */
#include "platform/services/http_fetch_transport.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include "platform/services/log.h"

namespace hexfit {

std::unique_ptr<HttpTransport> MakeHttpTransport() {
  return std::make_unique<HttpFetchTransport>();
}

HttpFetchTransport::~HttpFetchTransport() {
  // Closing a fetch still running aborts it, and its callbacks never come.
  for (auto& [id, running] : running_) {
    if (running.fetch) emscripten_fetch_close(running.fetch);
  }
}

void HttpFetchTransport::Submit(HttpJob job) {
  const uint64_t id = job.id;
  Running& running = running_[id];
  running.job = std::move(job);
  running.owner = this;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(running.job.settings.totalTimeout.count());
  attr.userData = &running;  // a map's entries stay where they are until erased
  attr.onsuccess = &HttpFetchTransport::Answered;
  // One handler serves both: a 404 comes through onerror although its answer arrived whole, so
  // Conclude sorts by status instead.
  attr.onerror = &HttpFetchTransport::Answered;
  running.fetch = emscripten_fetch(&attr, running.job.url.c_str());
  if (!running.fetch) {
    finished_.push_back(HttpOutcome::Failed(id, "the browser refused to start the request"));
    running_.erase(id);
  }
}

void HttpFetchTransport::Answered(emscripten_fetch_t* fetch) {
  auto* running = static_cast<Running*>(fetch->userData);
  running->owner->Conclude(*running, fetch);
}

void HttpFetchTransport::Conclude(Running& running, emscripten_fetch_t* fetch) {
  HttpOutcome outcome{running.job.id, {}};
  HttpResponse& r = outcome.response;
  r.status = fetch->status;
  const size_t cap = running.job.settings.maxBodyBytes;
  const auto* data = reinterpret_cast<const uint8_t*>(fetch->data);
  // An answer without data counts as size 0, so the body stays empty whatever numBytes says.
  const size_t size = data ? static_cast<size_t>(fetch->numBytes) : 0;
  if (fetch->status == 0) {
    r.error = "no answer this page may read from " + running.job.url +
              " (the server cannot be reached, took too long, or does not allow this page's "
              "origin: CORS)";
  } else if (cap > 0 && size > cap) {
    r.error = "answer is larger than the limit of " + std::to_string(cap) + " bytes";
  } else {
    r.completed = true;
    r.body.assign(data, data + size);
    if (fetch->status < 200 || fetch->status > 299) {
      r.error = "HTTP status " + std::to_string(fetch->status);
    } else {
      r.ok = true;
    }
  }
  const uint64_t id = running.job.id;  // the entry goes with the erase
  finished_.push_back(std::move(outcome));
  emscripten_fetch_close(fetch);
  running_.erase(id);
}

std::vector<HttpOutcome> HttpFetchTransport::TakeFinished() {
  return std::exchange(finished_, {});
}

}  // namespace hexfit
