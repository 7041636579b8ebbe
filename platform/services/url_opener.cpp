#include "platform/services/url_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/log.h"

extern char** environ;

namespace hexfit {
namespace {

std::mutex& ProgramMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& Program() {
  static std::string program = "xdg-open";
  return program;
}

struct Handler {
  uint64_t id = 0;
  UrlHandler handle;
};

Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

// The scheme of an address as RFC 3986 writes it (a letter, then letters, digits, "+", "-",
// "."), lower-cased; empty when the address does not start with one and a ":".
std::string SchemeOf(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "";
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    const char c = url[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!letter && (i == 0 || !other)) return "";
    scheme.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  return scheme;
}

}  // namespace

void SetUrlOpenerProgram(std::string program) {
  std::lock_guard lock(ProgramMutex());
  Program() = std::move(program);
}

std::string UrlOpenerProgram() {
  std::lock_guard lock(ProgramMutex());
  return Program();
}

std::optional<pid_t> StartUrlOpener(std::string_view url) {
  if (url.empty() || url.front() == '-' || url.find('\0') != std::string_view::npos) {
    LogError("Not opening address \"" + std::string(url.substr(0, url.find('\0'))) +
             "\": it cannot be passed to the opener as an address");
    return std::nullopt;
  }
  const std::string program = UrlOpenerProgram();
  std::string argument(url);
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), argument.data(), nullptr};

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child should not inherit a signal mask of ours (SDL blocks some signals on its threads).
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
#ifdef __EMSCRIPTEN__
  // A page starts no programs (the web front end's handler opens addresses in a new tab).
  int error = ENOSYS;
#else
  int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
#endif
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    LogError("Could not start " + program + " to open \"" + argument +
             "\": " + std::strerror(error));
    return std::nullopt;
  }
  return pid;
}

uint64_t SetUrlHandler(UrlHandler handler) {
  static uint64_t next = 0;
  std::lock_guard lock(ProgramMutex());
  CurrentHandler() = {++next, std::move(handler)};
  return next;
}

void ClearUrlHandler(uint64_t id) {
  std::lock_guard lock(ProgramMutex());
  if (CurrentHandler().id == id) CurrentHandler() = {};
}

bool IsOutsideAddressAllowed(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  // "market:" alone or with a path is no store page; the store's links are market://...
  if (scheme == "market") return url.substr(scheme.size(), 3) == "://";
  return scheme == "http" || scheme == "https";
}

bool OpenOutsideUrl(std::string_view url) {
  if (!IsOutsideAddressAllowed(url)) {
    LogError("Not opening \"" + OneLine(url) +
             "\": only http://, https:// and market:// addresses from outside are opened");
    return false;
  }
  return OpenUrl(url);
}

bool OpenUrl(std::string_view url) {
  UrlHandler handler;
  {
    std::lock_guard lock(ProgramMutex());
    handler = CurrentHandler().handle;
  }
  if (handler && handler(std::string(url))) return true;
  std::optional<pid_t> pid = StartUrlOpener(url);
  if (!pid) return false;
  LogInfo("Opening \"" + std::string(url) + "\" with " + UrlOpenerProgram());
  // xdg-open can stay until the browser has started; a waiter of its own keeps the frame loop
  // free and leaves no zombie behind. It logs nothing: it may still be waiting while the program
  // shuts down and the log is gone.
  std::thread([child = *pid] {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace hexfit
