// Runs a piece of a test in a child process that the test may limit in ways the test program
// itself must not be: as a user without privileges (root, which tests run as in CI, ignores the
// permissions of files and folders), or with a cap on the size of the files it may write (a
// disk that is full). The child reports what went wrong as text; empty means all held.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace hexfit::testing {

// The user that root becomes for a test of permissions.
inline constexpr uid_t kUnprivilegedId = 65534;  // nobody / nogroup

struct ChildResult {
  int exitCode = -1;    // -1 when the child did not end by itself
  std::string report;   // what the child wrote: empty when every check held
};

// Forks, runs `body` in the child and answers what it reported. `unprivileged`: the child first
// drops to kUnprivilegedId when it runs as root, so permissions hold for it. `fileSizeLimit`,
// when not negative: the child may not make any file larger than that many bytes (writes past it
// fail with EFBIG); the body may raise the soft limit again with RaiseFileSizeLimit.
inline ChildResult RunInChild(const std::function<std::string()>& body, bool unprivileged,
                              long long fileSizeLimit = -1) {
  int channel[2];
  if (::pipe(channel) != 0) return {-1, "pipe failed"};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(channel[0]);
    std::string report;
    if (unprivileged && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
         ::setuid(kUnprivilegedId) != 0)) {
      report = "could not drop privileges";
    }
    if (report.empty() && fileSizeLimit >= 0) {
      ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing
      struct rlimit limit {};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) report = "could not limit file sizes";
    }
    if (report.empty()) report = body();
    ssize_t ignored = ::write(channel[1], report.data(), report.size());
    (void)ignored;
    ::_exit(0);  // no exit handlers: the parent's leak check and test state are the parent's
  }
  ::close(channel[1]);
  ChildResult result;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) result.report.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (result.exitCode != 0 && result.report.empty()) result.report = "the child died";
  return result;
}

// Space comes back: the child may write files of any size again.
inline void RaiseFileSizeLimit() {
  struct rlimit limit {};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Lets the unprivileged child own `path` (so that it can give itself permissions back later),
// when the test runs as root; and lets it reach `path` through its parents.
inline void HandToUnprivileged(const std::filesystem::path& path) {
  if (::geteuid() != 0) return;
  int ignored = ::chown(path.c_str(), kUnprivilegedId, kUnprivilegedId);
  (void)ignored;
}

}  // namespace hexfit::testing
