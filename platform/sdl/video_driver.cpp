/*
 * Decides whether SDL's current driver may host a window. RefuseInvisibleDriver returns an empty
 * string for a usable driver and a reason otherwise, using the other two checks to let an
 * invisible driver through when it was requested by name.
 */
#include "platform/sdl/video_driver.h"

#include <algorithm>
#include <cctype>

namespace hexfit {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // Sizes are compared first because this form of std::equal reads as many characters from b as a
  // holds.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

bool IsInvisibleVideoDriver(std::string_view driver) {
  return SameName(driver, "offscreen") || SameName(driver, "dummy");
}

bool VideoDriverRequested(std::string_view driver, const char* requested) {
  if (!requested) return false;
  std::string_view list(requested);
  while (!list.empty()) {
    // For "dummy, Offscreen" the comma is at 5; cutting 6 characters leaves " Offscreen", which is
    // trimmed and, with no further comma, tried last.
    size_t comma = list.find(',');
    if (SameName(Trim(list.substr(0, comma)), driver)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

std::string RefuseInvisibleDriver(const char* current, const char* requested) {
  std::string_view driver = current ? current : "";
  if (driver.empty()) return "SDL has no video driver";
  if (!IsInvisibleVideoDriver(driver) || VideoDriverRequested(driver, requested)) return {};
  return "only SDL's invisible '" + std::string(driver) +
         "' video driver is available; SDL_VIDEODRIVER=" + std::string(driver) + " asks for it";
}

}  // namespace hexfit
