#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace hexfit {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  std::string why;
  // Close-on-exec (OpenRegularFile adds it): a link opener started by the game and still
  // running after it must not keep the folder locked.
  fd_ = OpenRegularFile(file, O_RDWR | O_CREAT, why);
  // A read-only folder cannot take a new lock file, but one already there still locks.
  if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd_ = OpenRegularFile(file, O_RDONLY, why);
  }
  if (fd_ < 0) {
    LogWarning("Data folder lock " + file.string() + " cannot be had (" + why +
               "); this copy runs without it");
    return;
  }
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::Held;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::HeldElsewhere;
  } else {
    LogWarning("Data folder lock " + file.string() + " cannot be taken (" +
               std::string(std::strerror(errno)) + "); this copy runs without it");
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace hexfit
