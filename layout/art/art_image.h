// One picture of the image set, as the engine uploads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hexfit {

struct ArtImage {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, row-major, top row first
  // Nine-slice insets in pixels; 0 on both sides of an axis stretches that axis whole.
  int sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;
};

}  // namespace hexfit
