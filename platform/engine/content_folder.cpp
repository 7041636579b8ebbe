#include "platform/engine/content_folder.h"

#include <algorithm>
#include <system_error>

// The build gives these to this file alone; a build without them (a tool compiling the engine
// by hand) still finds an installed layout and the content carried beside the program.
#ifndef HEXFIT_INSTALLED_CONTENT
#define HEXFIT_INSTALLED_CONTENT "../share/hexfit/content"
#endif
#ifndef HEXFIT_BUILD_DIR
#define HEXFIT_BUILD_DIR ""
#endif

namespace hexfit {
namespace {

namespace fs = std::filesystem;

// Symbolic links and "." or ".." resolved as far as the path exists, so that two spellings of
// one folder compare equal; the path as given when even that fails.
fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : resolved;
}

bool Inside(const fs::path& inner, const fs::path& outer) {
  if (outer.empty()) return false;
  fs::path a = Resolved(inner), b = Resolved(outer);
  // A trailing separator leaves an empty last element that `a` need not have.
  if (!b.empty() && b.filename().empty()) b = b.parent_path();
  return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}

}  // namespace

ContentPlaces BuiltContentPlaces() {
  return {HEXFIT_INSTALLED_CONTENT, HEXFIT_BUILD_DIR, HEXFIT_CONTENT_DIR};
}

bool HoldsContent(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder / "Level", ec);
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".txt" && it->is_regular_file(ec)) return true;
  }
  return false;
}

ContentSearch FindContentFolder(const fs::path& programFolder, const ContentPlaces& places) {
  ContentSearch search;
  if (programFolder.empty()) return search;
  std::vector<fs::path> candidates;
  if (!places.installed.empty()) candidates.push_back(programFolder / places.installed);
  candidates.push_back(programFolder / "content");
  // The source tree is reachable only from the build folder: a program copied or installed
  // elsewhere must not quietly depend on a checkout that may be gone or changed.
  if (!places.sourceContent.empty() && Inside(programFolder, places.buildFolder))
    candidates.push_back(places.sourceContent);
  for (const fs::path& candidate : candidates) {
    fs::path place = candidate.lexically_normal();
    search.tried.push_back(place);
    if (HoldsContent(place)) {
      search.folder = place;
      break;
    }
  }
  return search;
}

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

}  // namespace hexfit
