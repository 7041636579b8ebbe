#include "platform/services/http_worker.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/services/curl_library.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

struct Transfer {
  HttpJob job;
  CURL* easy = nullptr;
  std::vector<uint8_t> body;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

// The cap is counted here because libcurl checks CURLOPT_MAXFILESIZE only against a
// Content-Length, and a chunked answer has none.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (n > t.job.settings.maxBodyBytes - t.body.size()) {
    t.overCap = true;
    return 0;  // a short count makes libcurl abort the transfer
  }
  t.body.insert(t.body.end(), data, data + n);
  return n;
}

CURLcode Configure(Transfer& t) {
  const HttpSettings& s = t.job.settings;
  CURLcode rc = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (rc == CURLE_OK) rc = Curl()->easy_setopt(t.easy, option, value);
  };
  set(CURLOPT_ERRORBUFFER, t.errorText);
  set(CURLOPT_URL, t.job.url.c_str());
  // The client already refuses other schemes; this also holds for where a redirect points, so
  // an answer cannot send us to file:// or anything else libcurl speaks.
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 5L);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeout.count()));
  set(CURLOPT_USERAGENT, s.userAgent.c_str());
  set(CURLOPT_WRITEFUNCTION, &WriteBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
  // Lets a sized answer fail before its body arrives; libcurl reads 0 as "no limit".
  if (s.maxBodyBytes > 0) {
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
  }
  // Signals belong to the game, and time-outs must work off the main thread.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!s.caFile.empty()) {
    // Only the given authorities: the system's folder of certificates is left out as well.
    set(CURLOPT_CAINFO, s.caFile.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  return rc;
}

std::string Describe(CURLcode code, const char* detail) {
  std::string text = Curl()->easy_strerror(code);
  if (detail[0] != '\0') text += std::string(" (") + detail + ")";
  return text;
}

HttpResponse Conclude(Transfer& t, CURLcode code) {
  HttpResponse r;
  long status = 0;
  Curl()->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "answer is larger than the limit of " + std::to_string(t.job.settings.maxBodyBytes) +
              " bytes";
  } else if (code != CURLE_OK) {
    r.error = Describe(code, t.errorText);
  } else if (status < 200 || status > 299) {
    r.error = "HTTP status " + std::to_string(status);
    r.completed = true;
    r.body = std::move(t.body);  // servers explain errors in the body; callers may log it
  } else {
    r.ok = true;
    r.completed = true;
    r.body = std::move(t.body);
  }
  return r;
}

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport() {
  return std::make_unique<HttpWorker>();
}

HttpWorker::HttpWorker() {
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) LogWarning("HTTP: no wake-up descriptor; new requests start a little later");
  thread_ = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  Wake();
  thread_.join();
  if (wakeFd_ >= 0) close(wakeFd_);
}

void HttpWorker::Submit(HttpJob job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  Wake();
}

std::vector<HttpOutcome> HttpWorker::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void HttpWorker::Wake() {
  if (wakeFd_ < 0) return;
  const uint64_t one = 1;
  if (write(wakeFd_, &one, sizeof one) < 0) {
    // Only fails when the counter is saturated, which already means "wake up".
  }
}

void HttpWorker::Finish(HttpOutcome outcome) {
  std::lock_guard lock(mutex_);
  finished_.push_back(std::move(outcome));
}

void HttpWorker::Run() {
  static std::once_flag initOnce;
  static CURLcode initResult = CURLE_OK;
  const CurlLibrary* curl = Curl();
  if (curl)
    std::call_once(initOnce, [curl] { initResult = curl->global_init(CURL_GLOBAL_DEFAULT); });
  CURLM* multi = curl && initResult == CURLE_OK ? curl->multi_init() : nullptr;
  if (multi == nullptr) LogError("HTTP: libcurl did not start; every request will fail");

  // Without the wake-up descriptor a new job is only noticed when the wait runs out.
  const int idleMs = wakeFd_ >= 0 ? 1000 : 10;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;

  auto start = [&](HttpJob job) {
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    const uint64_t id = t->job.id;
    if (multi == nullptr || (t->easy = curl->easy_init()) == nullptr) {
      Finish(HttpOutcome::Failed(id, "HTTP is not available"));
      return;
    }
    CURLcode rc = Configure(*t);
    CURLMcode mc = rc == CURLE_OK ? curl->multi_add_handle(multi, t->easy) : CURLM_OK;
    if (rc != CURLE_OK || mc != CURLM_OK) {
      std::string error = rc != CURLE_OK ? Describe(rc, t->errorText) : curl->multi_strerror(mc);
      curl->easy_cleanup(t->easy);
      Finish(HttpOutcome::Failed(id, std::move(error)));
      return;
    }
    running.emplace(t->easy, std::move(t));
  };

  auto harvest = [&] {
    int left = 0;
    while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      const CURLcode code = msg->data.result;
      auto it = running.find(easy);
      if (it == running.end()) continue;
      Finish({it->second->job.id, Conclude(*it->second, code)});
      curl->multi_remove_handle(multi, easy);
      curl->easy_cleanup(easy);
      running.erase(it);
    }
  };

  for (;;) {
    std::vector<HttpJob> jobs;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      jobs.swap(jobs_);
    }
    for (HttpJob& job : jobs) start(std::move(job));
    if (multi != nullptr) {
      int active = 0;
      curl->multi_perform(multi, &active);
      harvest();
      curl_waitfd wake{wakeFd_, CURL_WAIT_POLLIN, 0};
      curl->multi_poll(multi, wakeFd_ >= 0 ? &wake : nullptr, wakeFd_ >= 0 ? 1 : 0, idleMs,
                       nullptr);
    } else {
      pollfd wake{wakeFd_, POLLIN, 0};
      poll(wakeFd_ >= 0 ? &wake : nullptr, wakeFd_ >= 0 ? 1 : 0, idleMs);
    }
    uint64_t count = 0;
    if (wakeFd_ >= 0 && read(wakeFd_, &count, sizeof count) < 0) {
      // Nothing was signalled; the wait ended for a socket or a libcurl timer.
    }
  }

  // Cancelled transfers produce no outcome: nobody is left to hear about them.
  for (auto& [easy, t] : running) {
    curl->multi_remove_handle(multi, easy);
    curl->easy_cleanup(easy);
  }
  running.clear();
  if (multi != nullptr) curl->multi_cleanup(multi);
}

}  // namespace hexfit
