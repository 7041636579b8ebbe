// Plain file helpers for the data folder: downloaded pictures, the cache, screenshots. Every
// failure is logged and answered with false or nothing; none of them throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace hexfit {

// Creates `folder` and any missing parents. True when it exists as a folder afterwards.
bool CreateFolder(const std::filesystem::path& folder);

// Replaces `file` with `bytes` so that a reader (or the next start after a crash) sees either the
// old content or the new one, never a mix: the bytes go to a temporary file in the same folder,
// are synced, renamed over `file`, and the folder is synced. The folder must exist.
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes);
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view text);

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);

// True for a file (or a link to one); false for folders and for anything that is not there.
bool FileExists(const std::filesystem::path& file);

// Makes a rename or a new entry in `folder` survive a power cut.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace hexfit
