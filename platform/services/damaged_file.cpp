/*
 * Gives an unreadable file and its companions a new name stamped with the local time. It first
 * finds a name that is free for the whole set, then renames the companions, then the file, and
 * finally syncs the folder.
 */
#include "platform/services/damaged_file.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  return stamp;
}

// Looks at the name itself without following links, so a link that leads nowhere still counts as
// taken.
bool Taken(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// += appends to the name without a separator: "save.db" and "-wal" give "save.db-wal", where /
// would name something inside a folder.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

}  // namespace

std::optional<std::filesystem::path> MoveDamagedFileAside(
    const std::filesystem::path& file, const std::vector<std::string>& companionSuffixes) {
  const std::string base = ".damaged-" + TimeStamp();
  std::filesystem::path aside;
  for (int attempt = 1;; ++attempt) {
    // The companions' names must be free as well, since rename would silently replace a file
    // already there.
    aside = WithSuffix(file, attempt == 1 ? base : base + "-" + std::to_string(attempt));
    bool free = !Taken(aside);
    for (const std::string& suffix : companionSuffixes)
      free = free && !Taken(WithSuffix(aside, suffix));
    if (free) break;
    if (attempt == 1000) {
      LogError("Could not find a free name to keep damaged file " + file.string());
      return std::nullopt;
    }
  }
  for (const std::string& suffix : companionSuffixes) {
    std::filesystem::path companion = WithSuffix(file, suffix);
    if (!Taken(companion)) continue;
    std::error_code ec;
    std::filesystem::rename(companion, WithSuffix(aside, suffix), ec);
    if (ec) {
      LogError("Could not move " + companion.string() + " aside: " + ec.message());
      return std::nullopt;
    }
  }
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    LogError("Could not move damaged file " + file.string() + " aside: " + ec.message());
    return std::nullopt;
  }
  // The renames are entries in the folder, so syncing it is what carries them through a power cut.
  SyncFolder(file.parent_path());
  return aside;
}

}  // namespace hexfit
