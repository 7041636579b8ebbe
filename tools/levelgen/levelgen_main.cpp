// levelgen: writes the 53 level files from the committed seed.
//   levelgen [--out DIR] [--threads N]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/services/log.h"
#include "tools/levelgen/chapter_maker.h"
#include "tools/levelgen/seed.h"

namespace {

using namespace hexfit;
using namespace hexfit::levelgen;

int Usage() {
  std::fprintf(stderr, "usage: levelgen [--out DIR] [--threads N]\n");
  return 2;
}

// Written beside the target and renamed over it, so an interrupted run never leaves half a file.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temp = path;
  // The suffix goes after the whole name, x.txt becoming x.txt.tmp, so both files share a
  // directory and the rename stays within it.
  temp += ".tmp";
  {
    // The inner block closes the stream before the rename, since Windows can refuse to rename a
    // file that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only on its way to the disk, so the flush is tested before the old
    // file is replaced.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = HEXFIT_LEVEL_DIR;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, falls through to the usage message.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--threads" && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
      // atoi gives 0 for text that is not a number, so this test rejects that too.
      if (threads < 1) return Usage();
    } else {
      return Usage();
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  const auto start = std::chrono::steady_clock::now();
  // Texts are gathered in memory and written only once the whole catalogue has succeeded; a failed
  // generation leaves the existing files as they were.
  std::vector<CatalogueFile> files;
  std::string error;
  const bool ok = MakeCatalogue(
      kCatalogueSeed, threads, files, error, [](const CatalogueFile& f, double seconds) {
        int unique = 0;
        uint64_t worst = 0;
        double effort = 0;
        for (const ChapterLevel& l : f.levels) {
          // The comparison adds 1 for a level with exactly one solution; 38 of 40 print as 95.0%.
          unique += l.solutions == 1;
          worst = std::max(worst, l.solutions);
          effort += static_cast<double>(l.difficulty);
        }
        std::printf("%-12s %4zu levels  %7.2f s  unique %5.1f%%  worst %llu  mean effort %.0f\n",
                    f.name.c_str(), f.levels.size(), seconds,
                    100.0 * unique / static_cast<double>(f.levels.size()),
                    static_cast<unsigned long long>(worst),
                    effort / static_cast<double>(f.levels.size()));
        std::fflush(stdout);
      });
  if (!ok) {
    LogError("levelgen: " + error);
    return 1;
  }
  for (const CatalogueFile& f : files) {
    const std::filesystem::path path = out / (f.name + ".txt");
    if (!WriteFile(path, f.text)) {
      LogError("levelgen: cannot write " + path.string());
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("wrote %zu files to %s in %.1f s with %d threads\n", files.size(),
              out.string().c_str(), seconds, threads);
  return 0;
}
