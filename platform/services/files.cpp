#include "platform/services/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/services/log.h"

namespace hexfit {
namespace {

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// write may take only part of the data, so the loop moves on by what was taken and repeats a call
// that a signal interrupted. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// How many names a write tries before it gives up on the folder.
constexpr int kTemporaryNameTries = 100;

// What a name holds when it is not a plain file, in words for a log line.
std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something other than a file";
}

}  // namespace

// Unique within this process and across processes sharing the folder, so two writers of the
// same file never write into one temporary file.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = file;
  // Added to the full path, so the temporary file lies in the target's own folder; rename cannot
  // cross file systems. "a.bin" becomes, say, "a.bin.tmp-4211-0".
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return temp;
}

int OpenRegularFile(const std::filesystem::path& file, int flags, std::string& why, bool* missing,
                    unsigned mode) {
  if (missing) *missing = false;
  // A named pipe opened for writing without a reader fails with ENXIO instead of waiting; one
  // opened for reading opens at once. Either way fstat then tells it from a file.
  int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, static_cast<mode_t>(mode));
  if (fd < 0) {
    const int error = errno;
    if (missing) *missing = error == ENOENT;
    why = error == ENXIO ? "a named pipe or a device is in its place" : ErrnoText(error);
    errno = error;
    return -1;
  }
  struct stat info {};
  const bool looked = ::fstat(fd, &info) == 0;
  if (!looked || !S_ISREG(info.st_mode)) {
    why = looked ? KindOf(info.st_mode) + " is in its place" : ErrnoText(errno);
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

std::string NotARegularFile(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return errno == ENOENT ? "" : ErrnoText(errno);
  return S_ISREG(info.st_mode) ? "" : KindOf(info.st_mode) + " is in its place";
}

std::string MakeFolder(const std::filesystem::path& folder) {
  // Only the error-code forms: the throwing ones end the program on a name over 255 bytes, a
  // loop of links or a folder the user may not enter, and a data folder given on the command
  // line can be any of those.
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  std::error_code looked;
  // What counts is whether the folder is there now, not whether this call made it: one that
  // existed before, or that another process made meanwhile, is a success.
  if (std::filesystem::is_directory(folder, looked)) return {};
  if (made == std::errc::file_exists || (!made && !looked)) {
    return "a file of that name is in the way";
  }
  return (made ? made : looked).message();
}

bool CreateFolder(const std::filesystem::path& folder) {
  std::string why = MakeFolder(folder);
  if (why.empty()) return true;
  LogError("Could not create folder " + folder.string() + ": " + why);
  return false;
}

bool SyncFolder(const std::filesystem::path& folder) {
  // The parent path of a bare file name is empty, which means the current folder.
  std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
  int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    LogError("Could not open folder " + target.string() + " to sync it: " + ErrnoText(errno));
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) LogError("Could not sync folder " + target.string() + ": " + ErrnoText(errno));
  ::close(fd);
  return ok;
}

bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                        Durability durability) {
  const std::span<const uint8_t> parts[] = {bytes};
  return WriteFileReplacing(file, parts, durability);
}

bool WriteFileReplacing(const std::filesystem::path& file,
                        std::span<const std::span<const uint8_t>> parts, Durability durability) {
  const bool synced = durability == Durability::PowerCut;
  std::filesystem::path temp;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kTemporaryNameTries; ++tries) {
    temp = TemporaryNameFor(file);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // A name taken already was left by a killed game whose process number has come round
    // again, or is being written by a copy in another process namespace: neither is ours to
    // take or remove, so the next name is tried.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    LogError("Could not write " + file.string() + ": cannot create " + temp.string() + ": " +
             ErrnoText(errno));
    return false;
  }
  const char* step = nullptr;
  for (std::span<const uint8_t> part : parts) {
    if (!WriteAll(fd, part.data(), part.size())) {
      step = "write";
      break;
    }
  }
  if (step == nullptr && synced && ::fsync(fd) != 0) {
    step = "sync";
  }
  int error = errno;
  if (::close(fd) != 0 && step == nullptr) {
    step = "close";
    error = errno;
  }
  if (step == nullptr && ::rename(temp.c_str(), file.c_str()) != 0) {
    step = "rename";
    error = errno;
  }
  if (step != nullptr) {
    ::unlink(temp.c_str());
    LogError("Could not write " + file.string() + " (" + step + "): " + ErrnoText(error));
    return false;
  }
  return !synced || SyncFolder(file.parent_path());
}

bool WriteFileReplacing(const std::filesystem::path& file, std::string_view text) {
  return WriteFileReplacing(
      file, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool WriteFileOrDevice(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::error_code ec;
  // A link is not followed and so counts as neither missing nor regular: it is written through
  // below, where a rename would have replaced the link itself. Devices and pipes go the same way.
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found ||
      status.type() == std::filesystem::file_type::regular) {
    return WriteFileReplacing(file, bytes);
  }
  // Written in place: the old content goes at the open, and a failure after that can leave a part
  // of the new.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogError("Could not write " + file.string() + ": " + ErrnoText(errno));
    return false;
  }
  bool written = WriteAll(fd, bytes.data(), bytes.size());
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) LogError("Could not write " + file.string() + ": " + ErrnoText(error));
  return written;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
  std::string why;
  int fd = OpenRegularFile(file, O_RDONLY, why);
  if (fd < 0) {
    LogError("Could not read " + file.string() + ": " + why);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      LogError("Could not read " + file.string() + ": " + ErrnoText(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

bool FileExists(const std::filesystem::path& file) {
  std::error_code ec;
  // Links are followed. A folder, or a path that cannot be examined, gives false.
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace hexfit
