#include "platform/services/data_folder.h"

#include <cstdlib>
#include <string>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// "/a/b/" and "/a/./b" name the same folder as "/a/b"; keep one spelling for logs and tests.
std::filesystem::path Tidy(const std::filesystem::path& folder) {
  std::filesystem::path tidy = folder.lexically_normal();
  if (!tidy.has_filename() && tidy.has_relative_path()) tidy = tidy.parent_path();
  return tidy;
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataFolder(std::string_view dataDirArgument) {
  if (!dataDirArgument.empty()) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(dataDirArgument, ec);
    if (ec) {
      LogError("Data folder: cannot use --data-dir " + std::string(dataDirArgument) + ": " +
               ec.message());
      return std::nullopt;
    }
    return Tidy(folder);
  }
  // A relative XDG_DATA_HOME is to be ignored by the base-directory rules: it would move with
  // the working directory.
  std::filesystem::path xdg(Environment("XDG_DATA_HOME"));
  if (xdg.is_absolute()) return Tidy(xdg / "hexfit");
  std::filesystem::path home(Environment("HOME"));
  if (home.is_absolute()) return Tidy(home / ".local" / "share" / "hexfit");
  LogError("Data folder: no --data-dir given and neither XDG_DATA_HOME nor HOME names a folder");
  return std::nullopt;
}

std::optional<std::filesystem::path> EnsureDataFolder(std::string_view dataDirArgument) {
  std::optional<std::filesystem::path> folder = ResolveDataFolder(dataDirArgument);
  if (!folder) return std::nullopt;
  std::string why = MakeFolder(*folder);
  if (!why.empty()) {
    // One line that says what it means for the player; the game goes on without a disk.
    LogError("Data folder " + folder->string() + " is not usable (" + why +
             "); progress of this run is kept in memory only");
    return std::nullopt;
  }
  // The cache only spares work: without it the pictures and sounds are made again, and the
  // player's progress beside it is as good as ever.
  const std::filesystem::path cache = CacheFolder(*folder);
  why = MakeFolder(cache);
  if (!why.empty()) {
    LogWarning("Cache folder " + cache.string() + " is not usable (" + why +
               "); pictures and sounds are made in memory for this run");
  }
  return folder;
}

std::filesystem::path CacheFolder(const std::filesystem::path& dataFolder) {
  return dataFolder / "cache";
}

std::filesystem::path UsableCacheFolder(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return {};
  std::error_code ec;
  std::filesystem::path cache = CacheFolder(dataFolder);
  return std::filesystem::is_directory(cache, ec) ? cache : std::filesystem::path();
}

}  // namespace hexfit
