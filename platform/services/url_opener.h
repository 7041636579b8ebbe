// Opening a web or store address with the desktop's handler (xdg-open). The address comes from
// outside (the promotion configuration, for one), so it is handed over as a single argument of
// a directly started program and never passes through a shell.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hexfit {

// The program started to open addresses, looked up on PATH unless it contains a "/".
// "xdg-open" by default; tests point it at a script of their own.
void SetUrlOpenerProgram(std::string program);
std::string UrlOpenerProgram();

// Starts the opener with `url` as its only argument and returns at once; the finished child is
// reaped in the background. False (logged) when it could not be started, and for an address the
// opener would take for one of its options (leading "-") or that cannot be an argument at all
// (empty, or containing a zero byte).
bool OpenUrl(std::string_view url);

// The part of OpenUrl that starts the child, for callers (tests) that wait for it themselves.
std::optional<pid_t> StartUrlOpener(std::string_view url);

// For addresses that come from outside (a promoted app's store link): only the schemes a store
// page or a web page can have, http://, https:// and the store's market://, are opened; any
// other (file:, javascript:, intent:, a local program's own scheme ...) is refused and logged.
bool IsOutsideAddressAllowed(std::string_view url);
bool OpenOutsideUrl(std::string_view url);

// Where the device itself opens addresses (a simulated Android device, which records them), a
// handler that takes them instead of the opener program; it answers whether it took the
// address. An empty handler gives them back to the program. Process-wide, like the program.
using UrlHandler = std::function<bool(const std::string& url)>;
// Returns a number that ClearUrlHandler takes, so an owner only ever removes its own handler.
uint64_t SetUrlHandler(UrlHandler handler);
void ClearUrlHandler(uint64_t id);

}  // namespace hexfit
