// A small HTTP/1.1 server on 127.0.0.1 for tests of code that talks HTTP. It listens on a free
// port, serves each connection on its own thread (one request, then the connection closes), and
// on destruction wakes every handler that is still waiting and joins all of its threads, so a
// test never leaves a server behind.
//
//   LocalHttpServer server;
//   server.On("/hello", [](const ServedRequest&, HttpReply& reply) { reply.Send(200, "hello"); });
//   client.Get(server.Url("/hello"), ...);
//
// RefusingPort gives an address where connecting is refused at once.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace hexfit::test {

struct ServedRequest {
  std::string method;
  std::string path;                            // without the query
  std::string query;                           // after "?", empty when there is none
  std::map<std::string, std::string> headers;  // names in lower case

  std::string Header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
  }
};

namespace detail {

inline int BindLoopback(int socketType) {
  int fd = socket(AF_INET, socketType | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // the kernel picks a free port
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

inline int PortOf(int fd) {
  sockaddr_in addr{};
  socklen_t length = sizeof addr;
  if (fd < 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) return 0;
  return ntohs(addr.sin_port);
}

inline std::string LoopbackUrl(int port, std::string_view target) {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(target);
}

inline const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace detail

// A port on 127.0.0.1 that is bound but never listens, so a connection to it is refused at once;
// holding it keeps any other program from taking the port during the test.
class RefusingPort {
 public:
  RefusingPort() : fd_(detail::BindLoopback(SOCK_STREAM)) {}
  ~RefusingPort() {
    if (fd_ >= 0) close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  int Port() const { return detail::PortOf(fd_); }
  std::string Url(std::string_view target) const { return detail::LoopbackUrl(Port(), target); }

 private:
  int fd_;
};

class LocalHttpServer;

// How a handler answers: one Send (or Redirect), or BeginChunked, any Chunks, EndChunked.
class HttpReply {
 public:
  void Send(int status, std::string_view body,
            const std::vector<std::pair<std::string, std::string>>& headers = {}) {
    std::string head = StatusLine(status);
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    head += "Content-Type: text/plain\r\n";
    for (const auto& [name, value] : headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    answered_ = true;
    if (WriteAll(head)) WriteAll(body);
  }

  void Redirect(int status, std::string_view location) {
    Send(status, "moved", {{"Location", std::string(location)}});
  }

  void BeginChunked(int status) {
    answered_ = true;
    WriteAll(StatusLine(status) +
             "Content-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n");
  }

  // False once the client has gone away.
  bool Chunk(std::string_view data) {
    if (data.empty()) return !broken_;  // an empty chunk would end the body
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return WriteAll(size) && WriteAll(data) && WriteAll("\r\n");
  }

  void EndChunked() { WriteAll("0\r\n\r\n"); }

  // The client closed its end (it gave up, timed out or was destroyed).
  bool ClientGone() const {
    pollfd p{fd_, POLLRDHUP, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
  }

  // Waits until `done()` holds, the client leaves, the server stops or `limit` passes. True
  // only when `done()` held.
  inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

 private:
  friend class LocalHttpServer;
  HttpReply(int fd, const LocalHttpServer& server) : fd_(fd), server_(server) {}

  static std::string StatusLine(int status) {
    return "HTTP/1.1 " + std::to_string(status) + " " + detail::Reason(status) +
           "\r\nConnection: close\r\n";
  }

  bool WriteAll(std::string_view data) {
    while (!broken_ && !data.empty()) {
      ssize_t n = send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        broken_ = true;
        break;
      }
      data.remove_prefix(static_cast<size_t>(n));
    }
    return !broken_;
  }

  int fd_;
  const LocalHttpServer& server_;
  bool answered_ = false;
  bool broken_ = false;
};

class LocalHttpServer {
 public:
  using Handler = std::function<void(const ServedRequest&, HttpReply&)>;

  // Check Port() > 0: it is 0 when the socket could not be set up.
  LocalHttpServer() {
    listenFd_ = detail::BindLoopback(SOCK_STREAM);
    if (listenFd_ >= 0 && listen(listenFd_, 128) != 0) {
      close(listenFd_);
      listenFd_ = -1;
    }
    port_ = detail::PortOf(listenFd_);
    if (listenFd_ >= 0) acceptThread_ = std::thread([this] { AcceptLoop(); });
  }

  ~LocalHttpServer() {
    stopping_ = true;
    if (listenFd_ >= 0) {
      shutdown(listenFd_, SHUT_RDWR);  // wakes the blocked accept()
      acceptThread_.join();
      close(listenFd_);
    }
    {
      std::lock_guard lock(mutex_);
      for (auto& c : connections_) {
        if (!c->closed) shutdown(c->fd, SHUT_RDWR);  // wakes a blocked recv() or send()
      }
    }
    // No new connections can appear now that the accept thread is gone.
    for (auto& c : connections_) c->thread.join();
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Paths without a handler answer 404.
  void On(std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[std::move(path)] = std::move(handler);
  }

  int Port() const { return port_; }
  std::string Url(std::string_view target) const { return detail::LoopbackUrl(port_, target); }
  bool Stopping() const { return stopping_; }

  // How many requests for `path` have arrived so far.
  int Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

  // True once `path` has had `count` requests; false when `limit` passes first.
  bool WaitForHits(const std::string& path, int count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Hits(path) < count) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

 private:
  struct Connection {
    int fd = -1;
    bool closed = false;
    std::thread thread;
  };

  void AcceptLoop() {
    for (;;) {
      int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) {
        if (stopping_) return;
        if (errno == EINTR || errno == ECONNABORTED) continue;
        return;
      }
      std::lock_guard lock(mutex_);
      if (stopping_) {
        close(fd);
        return;
      }
      auto c = std::make_unique<Connection>();
      c->fd = fd;
      Connection* raw = c.get();
      c->thread = std::thread([this, raw] { Serve(*raw); });
      connections_.push_back(std::move(c));
    }
  }

  static bool Parse(const std::string& head, ServedRequest& request) {
    size_t lineEnd = head.find("\r\n");
    std::string_view line(head.data(), lineEnd);
    size_t space1 = line.find(' ');
    size_t space2 = line.find(' ', space1 == line.npos ? line.npos : space1 + 1);
    if (space1 == line.npos || space2 == line.npos) return false;
    request.method = std::string(line.substr(0, space1));
    std::string target(line.substr(space1 + 1, space2 - space1 - 1));
    size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    size_t at = lineEnd + 2;
    while (at < head.size()) {
      size_t end = head.find("\r\n", at);
      if (end == std::string::npos || end == at) break;
      std::string_view header(head.data() + at, end - at);
      size_t colon = header.find(':');
      if (colon != header.npos) {
        std::string name(header.substr(0, colon));
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        request.headers[name] = std::string(value);
      }
      at = end + 2;
    }
    return true;
  }

  void Serve(Connection& c) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
      ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      head.append(buffer, static_cast<size_t>(n));
      // Not a request line (a TLS hello, say): answer at once rather than wait for more.
      if (!std::isupper(static_cast<unsigned char>(head[0]))) break;
    }
    HttpReply reply(c.fd, *this);
    ServedRequest request;
    if (head.find("\r\n\r\n") != std::string::npos && Parse(head, request)) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        ++hits_[request.path];
        auto it = handlers_.find(request.path);
        if (it != handlers_.end()) handler = it->second;
      }
      if (handler) {
        handler(request, reply);
      } else {
        reply.Send(404, "nothing at " + request.path);
      }
      if (!reply.answered_) reply.Send(500, "the handler gave no answer");
    } else if (!head.empty()) {
      reply.Send(400, "bad request");
    }
    std::lock_guard lock(mutex_);
    shutdown(c.fd, SHUT_WR);
    close(c.fd);
    c.closed = true;
  }

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, int> hits_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::thread acceptThread_;
};

inline bool HttpReply::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (server_.Stopping() || ClientGone() || std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace hexfit::test
