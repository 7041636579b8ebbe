// levelverify: checks the shipped level files and prints the report.
//   levelverify [--dir DIR] [--threads N]          check every file
//   levelverify [--dir DIR] --regen-all             also rebuild the whole catalogue from the
//                                                   seed and compare it byte for byte
//   levelverify [--dir DIR] --regen NAME [NAME...]  rebuild just these chapters and compare
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/log.h"
#include "tools/levelgen/regenerate.h"
#include "tools/levelgen/verifier.h"

namespace {

using namespace hexfit;
using namespace hexfit::levelgen;

int Usage() {
  std::fprintf(stderr,
               "usage: levelverify [--dir DIR] [--threads N] [--regen-all | --regen NAME...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dir = HEXFIT_LEVEL_DIR;
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  bool regenAll = false;
  std::vector<std::string> regen;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (arg == "--threads" && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
      if (threads < 1) return Usage();
    } else if (arg == "--regen-all") {
      regenAll = true;
    } else if (arg == "--regen") {
      while (i + 1 < argc && argv[i + 1][0] != '-') regen.push_back(argv[++i]);
      if (regen.empty()) return Usage();
    } else {
      return Usage();
    }
  }
  const CatalogueFindings findings = VerifyCatalogue(dir, threads);
  std::fputs(FormatFindings(findings).c_str(), stdout);
  bool ok = findings.Ok();
  if (regenAll || !regen.empty()) {
    const RegenerationResult r =
        regenAll ? RegenerateAll(dir, threads) : RegenerateChapters(dir, regen, threads);
    for (const std::string& line : r.report) std::printf("%s\n", line.c_str());
    std::printf("regeneration: %s (%.1f s)\n", r.identical ? "identical" : "DIFFERS", r.seconds);
    ok = ok && r.identical;
  }
  return ok ? 0 : 1;
}
