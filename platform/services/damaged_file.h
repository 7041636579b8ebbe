// Keeping a file the game could not read, instead of overwriting it: whatever the player had
// stays on disk for a later repair or a bug report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hexfit {

// Renames `file` to "<file>.damaged-YYYYMMDD-HHMMSS" in the same folder (local time; "-2", "-3"
// … appended if that name is taken). Each of `companions` that exists ("<file>-wal", say) goes
// along as "<new name><suffix of the companion>", so the set still belongs together. Companions
// move first: a companion left beside a fresh file could be taken for the fresh file's own.
// Returns the new name of `file`, or nothing (logged) when it could not be moved.
std::optional<std::filesystem::path> MoveDamagedFileAside(
    const std::filesystem::path& file, const std::vector<std::string>& companionSuffixes);

}  // namespace hexfit
