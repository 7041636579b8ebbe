// The development server: what the ad layer and cross-promotion talk to while the game runs on
// a simulated device, on this machine only (127.0.0.1).
//
//   hexfit-devserver [--port N] [--answer TEXT] [--static DIR] [--port-file FILE]
//
//   GET /check?req=PKG          the start-up check: answers TEXT (--answer, "0" by default)
//   GET /check/ANSWER?req=PKG   a fixed answer for tests and demos: 0, 1, ok, ...; "empty"
//                               answers nothing, "slow" never answers in time (60 s), "error"
//                               is a 500
//   GET /static/PATH            the files of DIR (--static), for the promotion configuration
//                               and its pictures (promoart draws a sample promotion there)
//   GET /slow/SECONDS/PATH      the same file of DIR, answered SECONDS (at most 60) late: a
//                               slow promotion server
//
// Every answered request is logged to stderr as "devserver: GET /PATH STATUS".
//
// Port 0 (the default) takes a free port; the address is printed, and the port written to
// FILE when one is given, so a script can start the game against it. SIGINT or SIGTERM stop it.
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

struct Options {
  int port = 0;
  std::string answer = "0";
  std::string staticDir;
  std::string portFile;
};

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--port" && value(v)) {
      char* end = nullptr;
      long port = std::strtol(v.c_str(), &end, 10);
      if (*end || port < 0 || port > 65535) return false;
      o.port = static_cast<int>(port);
    } else if (a == "--answer" && value(v)) {
      o.answer = v;
    } else if (a == "--static" && value(v)) {
      o.staticDir = v;
    } else if (a == "--port-file" && value(v)) {
      o.portFile = v;
    } else {
      return false;
    }
  }
  return true;
}

void Answer(const std::string& answer, httplib::Response& res) {
  if (answer == "slow") {
    // Longer than any client waits: the game's own time-outs end the request.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    res.set_content("0", "text/plain");
  } else if (answer == "error") {
    res.status = 500;
    res.set_content("0", "text/plain");
  } else if (answer == "empty") {
    res.set_content("", "text/plain");
  } else {
    res.set_content(answer, "text/plain");
  }
}

// A file of the served folder; never one outside it (no "..", no absolute path).
bool ReadServedFile(const std::string& folder, const std::string& path, std::string& body) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  std::ifstream in(folder + "/" + path, std::ios::binary);
  if (!in) return false;
  body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  Options opts;
  if (!ParseArgs(argc, argv, opts)) {
    std::fprintf(stderr,
                 "usage: hexfit-devserver [--port N] [--answer TEXT] [--static DIR] "
                 "[--port-file FILE]\n");
    return 2;
  }
  // Signals are taken by a thread of our own, so the server is stopped outside a handler.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  httplib::Server server;
  server.set_read_timeout(5, 0);
  // One line per answered request, so a test can count what the game asked for.
  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    std::fprintf(stderr, "devserver: %s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
  });
  server.Get("/check", [&](const httplib::Request& req, httplib::Response& res) {
    std::fprintf(stderr, "devserver: check req=%s -> %s\n", req.get_param_value("req").c_str(),
                 opts.answer.c_str());
    Answer(opts.answer, res);
  });
  server.Get(R"(/check/([A-Za-z0-9_-]+))", [](const httplib::Request& req, httplib::Response& res) {
    const std::string answer = req.matches[1];
    std::fprintf(stderr, "devserver: check/%s req=%s\n", answer.c_str(),
                 req.get_param_value("req").c_str());
    Answer(answer, res);
  });
  if (!opts.staticDir.empty() && !server.set_mount_point("/static", opts.staticDir)) {
    std::fprintf(stderr, "hexfit-devserver: no folder %s\n", opts.staticDir.c_str());
    return 2;
  }
  server.Get(R"(/slow/([0-9]{1,2})/(.+))", [&opts](const httplib::Request& req,
                                                   httplib::Response& res) {
    const int seconds = std::min(60, std::stoi(req.matches[1]));
    const std::string file = req.matches[2];
    std::fprintf(stderr, "devserver: slow %ds %s\n", seconds, file.c_str());
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::string body;
    if (opts.staticDir.empty() || !ReadServedFile(opts.staticDir, file, body)) {
      res.status = 404;
      return;
    }
    res.set_content(body, "application/octet-stream");
  });
  int port = opts.port;
  if (port == 0) {
    port = server.bind_to_any_port("127.0.0.1");
  } else if (!server.bind_to_port("127.0.0.1", port)) {
    port = -1;
  }
  if (port < 0) {
    std::fprintf(stderr, "hexfit-devserver: cannot listen on 127.0.0.1:%d\n", opts.port);
    return 1;
  }
  if (!opts.portFile.empty()) {
    std::ofstream out(opts.portFile + ".part");
    out << port << "\n";
    out.close();
    std::rename((opts.portFile + ".part").c_str(), opts.portFile.c_str());
  }
  std::printf("hexfit-devserver: listening on http://127.0.0.1:%d\n", port);
  std::fflush(stdout);

  std::thread serving([&server] { server.listen_after_bind(); });
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.stop();
  serving.join();
  return 0;
}
