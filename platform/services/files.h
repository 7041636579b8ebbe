// Plain file helpers for the data folder: downloaded pictures, the cache, screenshots. Every
// failure is logged and answered with false or nothing; none of them throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hexfit {

// Creates `folder` and any missing parents. True when it exists as a folder afterwards.
bool CreateFolder(const std::filesystem::path& folder);
// The same without a log line, for callers that say in their own words what the folder was
// for: empty when `folder` is a folder afterwards, else why not (a file in the way, a name too
// long, a place the user may not enter...).
std::string MakeFolder(const std::filesystem::path& folder);

// What a replaced file must survive. A power cut: the bytes and the rename are synced to the
// disk before the call returns. Only a crash of the game: the system writes them out in its own
// time, which spares the waits for the disk; for files that can be made again (a cache) and that
// their reader checks, since a power cut may then leave the new file short or empty.
enum class Durability { PowerCut, GameCrash };

// Replaces `file` with `bytes` so that a reader (or the next start after a crash) sees either the
// old content or the new one, never a mix: the bytes go to a temporary file in the same folder,
// are synced, renamed over `file`, and the folder is synced (the syncs only against a power
// cut). The folder must exist.
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                        Durability durability = Durability::PowerCut);
// The same with the content given as pieces written one after another, for a writer that has
// its bytes in several buffers and would otherwise copy them into one.
bool WriteFileReplacing(const std::filesystem::path& file,
                        std::span<const std::span<const uint8_t>> parts, Durability durability);
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view text);
// The temporary name such a write takes next for `file` (each call takes a new one): the
// process number and a count, so that two writers never share one. A name already there (left by
// a killed game whose process number has come round again) is passed over for the next.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file);

// Writes `bytes` as the whole content of `file` where the caller names any place a user may
// give, such as a screenshot: a missing or plain file is replaced as above; anything else
// already there (a device like /dev/stdout, a pipe, a link) is written into as it is, since
// renaming over it would replace the device or link itself. Every failed write or close makes
// it false (logged).
bool WriteFileOrDevice(const std::filesystem::path& file, std::span<const uint8_t> bytes);

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);

// Opens `file` as open(2) would with `flags` (and `mode` for a new one), but takes nothing except
// a plain file and never waits to do so: it is opened with O_NONBLOCK, so a named pipe or a
// device put in its place cannot hold the game up, and checked with fstat before use. The
// descriptor (close-on-exec, blocking again) is returned; -1 when it cannot be had, with `why`
// saying so ("a named pipe is in its place", or the system's words) and `missing` true when
// nothing is there. Logs nothing: the caller says what the file was for.
int OpenRegularFile(const std::filesystem::path& file, int flags, std::string& why,
                    bool* missing = nullptr, unsigned mode = 0644);
// For a file that another library opens by name (the store's database): empty when nothing is
// there or a plain file is (links followed), else what is in its place. Looks without opening.
std::string NotARegularFile(const std::filesystem::path& file);

// True for a file (or a link to one); false for folders and for anything that is not there.
bool FileExists(const std::filesystem::path& file);

// Makes a rename or a new entry in `folder` survive a power cut.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace hexfit
