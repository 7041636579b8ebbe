// Real HTTP and HTTPS servers on 127.0.0.1 for tests of code that talks HTTP, made with Debian's
// cpp-httplib. Each listens on a free port, answers on a pool of threads (one request a
// connection, as a busy server would) and, when destroyed, stops and joins every thread; a
// handler that holds its answer waits through Hold(), which also ends when the server stops, so
// no test is left waiting on a server it is done with.
//
//   LocalHttpServer server;
//   server.On("/hello", [](const httplib::Request&, httplib::Response& r) {
//     r.set_content("hello", "text/plain");
//   });
//   client.Get(server.Url("/hello"), ...);
//
//   LocalHttpServer tls(certificates.ServerCertificate(), certificates.ServerKey());  // https://
//
// RefusingPort gives an address where connecting is refused at once.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace hexfit::test {

// What follows "?" in the request's target, as sent; empty when there is none.
inline std::string Query(const httplib::Request& request) {
  const std::size_t question = request.target.find('?');
  return question == std::string::npos ? std::string() : request.target.substr(question + 1);
}

// A port on 127.0.0.1 that is bound but never listens, so a connection to it is refused at once;
// holding it keeps any other program from taking the port during the test.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~RefusingPort() {
    if (fd_ >= 0) close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  int Port() const { return port_; }
  std::string Url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class LocalHttpServer {
 public:
  // Plain HTTP. Check Port() > 0: it is 0 when the server could not be set up.
  LocalHttpServer() : server_(std::make_unique<httplib::Server>()) { Start(); }
  // HTTPS with this certificate and key (the server takes its own references).
  LocalHttpServer(X509* certificate, EVP_PKEY* key)
      : server_(std::make_unique<httplib::SSLServer>(certificate, key)), scheme_("https") {
    Start();
  }
  ~LocalHttpServer() {
    stopping_ = true;
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Answers GETs of exactly `path`; paths without a handler answer 404.
  void On(const std::string& path, httplib::Server::Handler handler) {
    server_->Get(path, std::move(handler));
  }

  int Port() const { return port_; }
  std::string Url(std::string_view target) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(target);
  }
  bool Stopping() const { return stopping_; }

  // How many requests for `path` have arrived so far (counted before their handler runs).
  int Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

  // True once `path` has had `count` requests; false when `limit` passes first.
  bool WaitForHits(const std::string& path, int count, std::chrono::milliseconds limit) const {
    return Until([&] { return Hits(path) >= count; }, limit);
  }

  // Holds a handler until `done()` holds, the server stops or `limit` passes. True only when
  // `done()` held.
  bool Hold(const std::function<bool()>& done, std::chrono::milliseconds limit) const {
    return Until(done, limit) && !stopping_;
  }

  // The same inside a streamed answer (a chunked content provider), which also ends when the
  // client goes away; `clientGone`, when given, says whether that is why it ended.
  bool Hold(httplib::DataSink& sink, const std::function<bool()>& done,
            std::chrono::milliseconds limit, bool* clientGone = nullptr) const {
    bool gone = false;
    bool held = Until(
        [&] {
          gone = !sink.is_writable();
          return gone || done();
        },
        limit);
    if (clientGone) *clientGone = gone;
    return held && !gone && !stopping_;
  }

 private:
  void Start() {
    if (!server_->is_valid()) return;
    // Enough threads that the tests' held answers never keep a request from being served.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    server_->set_keep_alive_max_count(1);
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
      std::lock_guard lock(mutex_);
      ++hits_[request.path];
      return httplib::Server::HandlerResponse::Unhandled;
    });
    int listening = -1;
    server_->set_socket_options([&listening](socket_t socket) {
      httplib::default_socket_options(socket);
      listening = socket;
    });
    const int port = server_->bind_to_any_port("127.0.0.1");
    server_->set_socket_options(httplib::default_socket_options);
    if (port <= 0) return;
    // The library listens with a queue of 5; a test that sends forty requests at once would
    // otherwise wait a second for the kernel to retry the connections that did not fit.
    if (listening >= 0) listen(listening, 128);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not yet begun to listen would be missed, and its thread would
    // never end; the socket already takes connections meanwhile.
    if (Until([this] { return server_->is_running(); }, std::chrono::seconds(10))) port_ = port;
  }

  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (stopping_ || std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_ = "http";
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, int> hits_;
  std::thread thread_;
};

}  // namespace hexfit::test
