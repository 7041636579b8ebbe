// A scratch folder for benchmarks that touch the disk: $HEXFIT_BENCH_DIR when set (left as it
// is, so a run can be pointed at another disk), else a fresh folder under /tmp removed when the
// program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

namespace hexfit::bench {

class BenchFolderHolder {
 public:
  explicit BenchFolderHolder(const std::string& name) {
    if (const char* dir = std::getenv("HEXFIT_BENCH_DIR")) {
      path_ = dir;
      std::filesystem::create_directories(path_);
      return;
    }
    std::string pattern = "/tmp/hexfit-" + name + "-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    owned_ = true;
  }
  ~BenchFolderHolder() {
    std::error_code ec;
    if (owned_) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool owned_ = false;
};

// One folder per program, made on first use.
inline const std::filesystem::path& BenchFolder(const std::string& name) {
  static const BenchFolderHolder holder(name);
  return holder.Path();
}

}  // namespace hexfit::bench
