/*
 * Computes the window's rectangle from the usable area, and keeps its size as two numbers in a
 * text file. What ReadWindowSize returns can go to PlaceWindow as `remembered`; both reject
 * heights below kLeastWindowHeight. WriteWindowSize stores what it is given, so its caller checks
 * first.
 */
#include "platform/sdl/window_placement.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/services/log.h"

namespace hexfit {

WindowRect PlaceWindow(WindowRect usable, float screenW, float screenH, float scale,
                       std::optional<WindowSize> remembered, int frameTop, int frameBottom) {
  const int roomW = std::max(1, usable.w);
  const int roomH = std::max(1, usable.h - frameTop - frameBottom);
  const float aspect = screenW / screenH;
  int w = 0, h = 0;
  if (remembered && remembered->h >= kLeastWindowHeight && remembered->w > 0) {
    // Each side is cut on its own, so the remembered proportions can change here.
    w = std::min(remembered->w, roomW);
    h = std::min(remembered->h, roomH);
  } else {
    float want = scale > 0 ? screenH * scale : static_cast<float>(roomH);
    // The last term is the height at which the width fills the room: a 720 × 1280 layout in 1920 ×
    // 1040 without decorations or scale takes min(1040, 1040, 3413), giving 585 × 1040.
    want = std::min({want, static_cast<float>(roomH), roomW / aspect});
    h = std::max(1, static_cast<int>(want));
    w = std::max(1, static_cast<int>(std::lround(h * aspect)));
  }
  WindowRect r;
  r.w = w;
  r.h = h;
  r.x = usable.x + (usable.w - w) / 2;
  // The decorations above the window's top stay on the screen too.
  r.y = usable.y + frameTop + (roomH - h) / 2;
  return r;
}

std::optional<WindowSize> ReadWindowSize(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream words(text);
  long w = 0, h = 0;
  std::string rest;
  // Extra text after the two numbers also disqualifies the file; the upper bounds keep the casts
  // to int in range.
  if (!(words >> w >> h) || (words >> rest) || w <= 0 || h < kLeastWindowHeight || w > 100000 ||
      h > 100000) {
    LogWarning("window size in " + file.string() + " is not a usable size; fitting the desktop");
    return std::nullopt;
  }
  return WindowSize{static_cast<int>(w), static_cast<int>(h)};
}

bool WriteWindowSize(const std::filesystem::path& file, WindowSize size) {
  const std::filesystem::path part = file.string() + ".part";
  {
    // Leaving this scope closes the stream, flushing it before the rename.
    std::ofstream out(part, std::ios::trunc);
    out << size.w << ' ' << size.h << '\n';
    if (!out) {
      LogWarning("cannot keep the window size in " + file.string());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) {
    LogWarning("cannot keep the window size in " + file.string() + ": " + ec.message());
    std::filesystem::remove(part, ec);
    return false;
  }
  return true;
}

}  // namespace hexfit
