// Soft shadows and glows: a blur of a coverage mask that costs the same whatever its radius.
#pragma once

#include <vector>

namespace hexfit::art {

// Three box passes each way, which is close to a Gaussian of about `sigma` pixels. Values past
// the edges count as zero, so a shadow fades out at the border instead of smearing.
void BlurMask(std::vector<float>& values, int width, int height, float sigma);

}  // namespace hexfit::art
