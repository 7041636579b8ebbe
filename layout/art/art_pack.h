// The image set as bytes, for the cache file that spares drawing it at every start.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "layout/art/art_image.h"

namespace hexfit {

// `extra` bytes of room are left at the end, for the caller to append to without a copy.
std::vector<uint8_t> PackArtImages(const std::vector<ArtImage>& images, size_t extra = 0);
// Nothing when the bytes are not a whole pack (a cut, a size that does not match its pixels).
std::optional<std::vector<ArtImage>> UnpackArtImages(std::span<const uint8_t> bytes);

}  // namespace hexfit
