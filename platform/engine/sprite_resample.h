// A sprite's pixels made ready for the software renderer: at the size it is drawn at, with its
// tint multiplied in, as the ARGB that SDL's software target holds. Scaling and tinting while
// blending are the slowest paths of SDL's software blitter, so the renderer does both once per
// size and tint and then only copies.
#pragma once

#include <cstdint>
#include <vector>

namespace hexfit {

struct Texture;

struct SizedPixels {
  std::vector<uint32_t> argb;  // width × height, top row first
  bool opaque = true;          // every pixel's alpha is 255
};

// Resamples with an area filter that weights colour by alpha, so transparent pixels do not
// darken the edges (shrinking averages the covered pixels by their share, growing averages the
// one to four pixels an output pixel touches); then tints with `tint` (0xRRGGBB, rounded).
SizedPixels SizeAndTint(const Texture& src, int width, int height, uint32_t tint);
// The same written straight into `out` (a texture's or surface's pixels, rows `pitch` pixels
// apart), which spares a picture-sized buffer and a copy; true when every pixel is opaque.
bool SizeAndTintInto(const Texture& src, int width, int height, uint32_t tint, uint32_t* out,
                     int pitch);

}  // namespace hexfit
