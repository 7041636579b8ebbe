// A colour or alpha channel of 0 to 1 as the byte SDL takes: rounded to the nearest, and what
// lies outside clamped. Every drawing path turns channels into bytes this one way.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/math.h"

namespace hexfit {

inline uint8_t ColourByte(float v) {
  return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

}  // namespace hexfit
