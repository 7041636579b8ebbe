// Which of SDL's video drivers stand for a real display. Without one SDL falls back on its own
// "offscreen" driver (or "dummy"), whose windows nobody can see: a game that opened one would
// run unseen for ever, so such a driver counts as no display unless it was asked for by name
// (SDL_VIDEODRIVER=dummy, as tests and capture tools do).
#pragma once

#include <string>
#include <string_view>

namespace hexfit {

// True for the drivers whose windows show nothing.
bool IsInvisibleVideoDriver(std::string_view driver);
// Whether `requested` (SDL_VIDEODRIVER: one name or a comma-separated list, any case; nullptr
// when unset) names `driver`.
bool VideoDriverRequested(std::string_view driver, const char* requested);
// Empty when SDL's current video driver may be used for a window; otherwise why not.
std::string RefuseInvisibleDriver(const char* current, const char* requested);

}  // namespace hexfit
