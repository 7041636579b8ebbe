// The folder where the game keeps the player's data (preferences, log, downloaded pictures).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace hexfit {

// The place the folder belongs, without creating anything: `dataDirArgument` (the --data-dir
// value; empty when not given), else $XDG_DATA_HOME/hexfit, else $HOME/.local/share/hexfit.
// Nothing, with an error logged, when none of them gives a place.
std::optional<std::filesystem::path> ResolveDataFolder(std::string_view dataDirArgument);

// Resolves the folder and creates it with its cache subfolder when they are missing. A cache
// that cannot be made (a plain file named "cache" in the way) costs only the cache: one
// warning, and the folder is still given.
std::optional<std::filesystem::path> EnsureDataFolder(std::string_view dataDirArgument);

// Where downloads are kept, inside the data folder.
std::filesystem::path CacheFolder(const std::filesystem::path& dataFolder);
// The same when it is a folder the game can keep files in; empty otherwise (or without a data
// folder), so what would be kept there is made in memory.
std::filesystem::path UsableCacheFolder(const std::filesystem::path& dataFolder);

}  // namespace hexfit
