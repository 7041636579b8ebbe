// Where the layout's screen sits in a window's output: scaled to fit whole, centred, the rest
// left as bars; and a window point (SDL's mouse and finger coordinates, in points) mapped back
// onto the screen, whose y runs upwards. The window and the browser's canvas both use it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/math.h"

namespace hexfit {

struct Letterbox {
  float scale = 1, offsetX = 0, offsetY = 0;  // output pixels
  float pointsToPixels = 1;                   // output pixels per window point
  float screenHeight = 0;                     // layout units

  // The fit of a `screen` sized layout into `outW` x `outH` output pixels of a window `winW`
  // points wide. An output with no room (a window folded to nothing) keeps the scale at 1, so
  // points still map somewhere finite.
  static Letterbox Fit(int outW, int outH, int winW, Vec2 screen) {
    Letterbox box;
    box.pointsToPixels = winW > 0 ? static_cast<float>(outW) / winW : 1.0f;
    box.scale = std::min(outW / screen.x, outH / screen.y);
    if (!(box.scale > 0)) box.scale = 1;
    box.offsetX = (outW - screen.x * box.scale) * 0.5f;
    box.offsetY = (outH - screen.y * box.scale) * 0.5f;
    box.screenHeight = screen.y;
    return box;
  }

  Vec2 ToScreen(float x, float y) const {
    const float sx = (x * pointsToPixels - offsetX) / scale;
    const float sy = (y * pointsToPixels - offsetY) / scale;
    return {sx, screenHeight - sy};
  }
};

// The input's touch id of an SDL finger: from 1 up, so it never clashes with the mouse's 0.
inline int TouchIdOfFinger(int64_t fingerId) {
  return static_cast<int>(fingerId % 1000000) + 1;
}

}  // namespace hexfit
