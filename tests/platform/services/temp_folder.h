// A fresh folder per test under the system's temporary folder, removed with everything in it
// when the test ends, so tests can run side by side.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hexfit::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hexfit-test-XXXXXX").string();
    // mkdtemp fills in the X's in the string itself, so it needs a writable buffer, and pattern
    // holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload reports trouble through ec instead of throwing, which a destructor
    // must not do.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as empty. The stream buffer iterator takes raw bytes and does
// not skip white space.
inline std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces earlier content. The parent folder must exist already, as the stream creates only the
// file.
inline void WriteAll(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline void WriteAll(const std::filesystem::path& file, const std::string& text) {
  WriteAll(file, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace hexfit::testing
