// The image set as bytes, for the cache file that spares drawing it at every start.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "layout/art/art_image.h"

namespace hexfit {

// The packed bytes as pieces in order: small headers, held in `headers`, and the pictures' own
// pixels, pointed at in `images`. Both must outlive the pieces. A first start writes its cache
// from these, so the set is never held twice.
std::vector<std::span<const uint8_t>> ArtImagePieces(const std::vector<ArtImage>& images,
                                                     std::vector<std::vector<uint8_t>>& headers);
// The pieces in one buffer; `extra` bytes of room are left at the end.
std::vector<uint8_t> PackArtImages(const std::vector<ArtImage>& images, size_t extra = 0);
// Nothing when the bytes are not a whole pack (a cut, a size that does not match its pixels).
std::optional<std::vector<ArtImage>> UnpackArtImages(std::span<const uint8_t> bytes);

}  // namespace hexfit
