// One copy of the game per data folder. Two copies on one folder would each rewrite whole
// records from what they hold in memory and erase the other's wins, so the first copy holds an
// advisory lock on "<data folder>/hexfit.lock" for as long as it runs. The system lets go of it
// when the process ends, however it ends, so a killed game never leaves a stale lock behind.
#pragma once

#include <filesystem>
#include <string>

namespace hexfit {

class DataFolderLock {
 public:
  enum class State {
    Held,        // this copy has the folder
    HeldElsewhere,  // another copy runs on it
    NotPossible  // no lock file can be had (a read-only folder): run without one, said in the log
  };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  static constexpr const char* kFileName = "hexfit.lock";
  static constexpr const char* kAlreadyRunning = "Hexfit is already running with this data folder";

 private:
  int fd_ = -1;
  State state_ = State::NotPossible;
};

}  // namespace hexfit
