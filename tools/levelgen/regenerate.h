// Rebuilds chapters from the committed seed and compares them with the files on disk byte for
// byte. A single chapter is rebuilt against the files of the chapters before it (they decide
// which levels it must not repeat), so a sample of chapters can be checked quickly.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hexfit::levelgen {

struct RegenerationResult {
  bool identical = false;
  std::vector<std::string> report;  // one line per chapter
  double seconds = 0;
};

RegenerationResult RegenerateChapters(const std::filesystem::path& dir,
                                      const std::vector<std::string>& names, int threads);
RegenerationResult RegenerateAll(const std::filesystem::path& dir, int threads);

}  // namespace hexfit::levelgen
