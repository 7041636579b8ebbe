// Files of what the game makes for itself and keeps only to spare making it again at the next
// start (its pictures and sounds). Each carries a key that names the code that made it and a
// checksum of its bytes; a file that is missing, was made by other code, or is damaged in any
// way reads as nothing, with a line saying which, and the caller makes the thing again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace hexfit {

// What WriteCacheFile adds to the bytes: a writer that reserves this much room beyond them spares
// a copy.
inline constexpr size_t kCacheFileExtraBytes = 32;

// The bytes last written under `key`, or nothing.
std::optional<std::vector<uint8_t>> ReadCacheFile(const std::filesystem::path& file, uint64_t key);

// Replaces `file` (its folder is made when missing): readers see the old file or the new one,
// never a mix. It is not synced to the disk; a file a power cut leaves short fails its
// checksum and is made again. False, with an error line, when it cannot be written.
bool WriteCacheFile(const std::filesystem::path& file, uint64_t key, std::vector<uint8_t> bytes);
// The same for bytes held in pieces (the pictures of a set, each in its own buffer): written in
// turn, never gathered into one copy. A reader gets them back as one run of bytes.
bool WriteCacheFile(const std::filesystem::path& file, uint64_t key,
                    std::span<const std::span<const uint8_t>> parts);

}  // namespace hexfit
