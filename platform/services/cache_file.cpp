/*
 * Stores a payload with a 32-byte trailer behind it and gives the payload back only when that
 * trailer checks out. Both writers make the folder, fill the trailer with the caller's key, the
 * payload length and a seeded XXH3 hash, and hand the result to WriteFileReplacing; one takes a
 * single buffer, the other takes pieces. The reader loads the whole file, then tests mark, length,
 * key and hash in that order, and a failed test ends in a log line and an empty result.
 */
#include "platform/services/cache_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// The bytes are followed by a trailer, so a writer appends it to what it made and a reader
// drops it, and neither copies the megabytes before it.
struct Trailer {
  char magic[8];
  uint64_t key;
  uint64_t size;
  uint64_t checksum;
};
// The struct goes to disk as raw memory, so its size is part of the file format: 8 + 8 + 8 + 8 =
// 32 bytes.
static_assert(sizeof(Trailer) == kCacheFileExtraBytes);
constexpr char kMagic[8] = {'H', 'X', 'F', 'C', 'A', 'C', 'H', '1'};
// Far beyond anything the game keeps: a larger file is not one of ours.
constexpr uint64_t kMaxBytes = 256ull << 20;

uint64_t Checksum(const uint8_t* data, size_t size, uint64_t key) {
  return XXH3_64bits_withSeed(data, size, key);
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadCacheFile(const std::filesystem::path& file, uint64_t key) {
  const std::string name = file.filename().string();
  std::string why;
  bool missing = false;
  // A named pipe in its place would otherwise hold the start up for good.
  int fd = OpenRegularFile(file, O_RDONLY, why, &missing);
  if (fd < 0) {
    if (missing) {
      LogInfo("cache " + name + ": none yet, made anew");
    } else {
      LogWarning("cache " + file.string() + " cannot be read (" + why + "): made anew");
    }
    return std::nullopt;
  }
  struct stat info {};
  std::vector<uint8_t> bytes;
  const char* fault = nullptr;
  if (::fstat(fd, &info) != 0) {
    fault = "not a readable file";
  } else if (static_cast<uint64_t>(info.st_size) < sizeof(Trailer) ||
             static_cast<uint64_t>(info.st_size) > kMaxBytes) {
    fault = "damaged (wrong size)";
  } else {
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // Zero means the file ended before the size fstat gave; that and a real error both leave
      // `done` short, which the check after the loop reports.
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (done != bytes.size()) fault = "damaged (shorter than it says)";
  }
  ::close(fd);
  if (!fault) {
    Trailer trailer;
    // Copied out rather than cast in place, since a payload of 5 bytes puts the trailer at offset
    // 5, unaligned for its 64-bit fields.
    std::memcpy(&trailer, bytes.data() + bytes.size() - sizeof trailer, sizeof trailer);
    const size_t size = bytes.size() - sizeof trailer;
    // A file of 100 bytes must say 68 here.
    if (std::memcmp(trailer.magic, kMagic, sizeof kMagic) != 0 || trailer.size != size) {
      fault = "damaged (not a cache file)";
    } else if (trailer.key != key) {
      // Made by another version of the code: expected after an update, so no warning.
      LogInfo("cache " + name + ": made by other code, made anew");
      return std::nullopt;
    } else if (trailer.checksum != Checksum(bytes.data(), size, key)) {
      fault = "damaged (checksum)";
    } else {
      bytes.resize(size);
      return bytes;
    }
  }
  LogWarning("cache " + file.string() + " is " + fault + ": made anew");
  return std::nullopt;
}

bool WriteCacheFile(const std::filesystem::path& file, uint64_t key,
                    std::span<const std::span<const uint8_t>> parts) {
  if (std::string why = MakeFolder(file.parent_path()); !why.empty()) {
    LogError("cache " + file.string() + " not kept: " + why);
    return false;
  }
  XXH3_state_t state;
  XXH3_64bits_reset_withSeed(&state, key);
  uint64_t size = 0;
  for (std::span<const uint8_t> part : parts) {
    // Hashing piece by piece gives the same value as one pass over the joined bytes, so the reader
    // need not know where the pieces were cut.
    XXH3_64bits_update(&state, part.data(), part.size());
    size += part.size();
  }
  Trailer trailer{};
  std::memcpy(trailer.magic, kMagic, sizeof kMagic);
  trailer.key = key;
  trailer.size = size;
  trailer.checksum = XXH3_64bits_digest(&state);
  std::vector<std::span<const uint8_t>> all(parts.begin(), parts.end());
  // Only a view of the local trailer, which has to stay alive until the write returns.
  all.emplace_back(reinterpret_cast<const uint8_t*>(&trailer), sizeof trailer);
  return WriteFileReplacing(file, all, Durability::GameCrash);
}

bool WriteCacheFile(const std::filesystem::path& file, uint64_t key, std::vector<uint8_t> bytes) {
  if (std::string why = MakeFolder(file.parent_path()); !why.empty()) {
    LogError("cache " + file.string() + " not kept: " + why);
    return false;
  }
  Trailer trailer{};
  std::memcpy(trailer.magic, kMagic, sizeof kMagic);
  trailer.key = key;
  trailer.size = bytes.size();
  // Taken before the trailer is appended, because the hash covers the payload alone.
  trailer.checksum = Checksum(bytes.data(), bytes.size(), key);
  const auto* raw = reinterpret_cast<const uint8_t*>(&trailer);
  bytes.insert(bytes.end(), raw, raw + sizeof trailer);
  return WriteFileReplacing(file, bytes, Durability::GameCrash);
}

}  // namespace hexfit
