// Script files as a run is given them on the command line. A script is a page or two of
// commands; anything that is not (a device that never ends, such as /dev/zero, or a file of
// megabytes) is refused before it can fill memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace hexfit {

inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

// Why `file` cannot be a script, looking only at what it is (missing, unreadable, a folder, a
// device, too large); empty when it looks fine. For refusing a command line early.
std::string ScriptFileProblem(const std::filesystem::path& file);

// The whole text of a plain file (or a pipe) of at most kMaxScriptBytes; nothing, with the
// reason in `error` (one line naming the file), for anything else.
std::optional<std::string> ReadScriptFile(const std::filesystem::path& file, std::string& error);

}  // namespace hexfit
