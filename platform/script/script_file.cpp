#include "platform/script/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/log.h"

namespace hexfit {
namespace {

std::string Refusal(const std::filesystem::path& file, const std::string& why) {
  return "cannot read script file '" + OneLine(file.string()) + "': " + why;
}

constexpr const char* kTooLarge = "it is larger than 1 MB";
static_assert(kMaxScriptBytes == 1024 * 1024, "the message names the limit");

// Plain files and pipes end; a device may never end (/dev/zero) or wait for ever (/dev/tty).
std::string KindProblem(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) return "it is not a plain file";
  if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > kMaxScriptBytes) {
    return kTooLarge;
  }
  return {};
}

}  // namespace

std::string ScriptFileProblem(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || ::access(file.c_str(), R_OK) != 0) {
    return Refusal(file, std::strerror(errno));
  }
  std::string why = KindProblem(st);
  return why.empty() ? why : Refusal(file, why);
}

std::optional<std::string> ReadScriptFile(const std::filesystem::path& file, std::string& error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = Refusal(file, std::strerror(errno));
    return std::nullopt;
  }
  // What the file is now, not what it was when the command line was read.
  struct stat st {};
  std::string why = ::fstat(fd, &st) != 0 ? std::strerror(errno) : KindProblem(st);
  std::string text;
  char chunk[16 * 1024];
  while (why.empty()) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = std::strerror(errno);
    if (n <= 0) break;
    // A file that grew, or a pipe: the limit holds for what is actually read.
    if (text.size() + static_cast<std::size_t>(n) > kMaxScriptBytes) {
      why = kTooLarge;
    } else {
      text.append(chunk, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (!why.empty()) {
    error = Refusal(file, why);
    return std::nullopt;
  }
  return text;
}

}  // namespace hexfit
