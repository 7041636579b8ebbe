// The look every coloured hex shares: a flat face with a faint top-to-bottom shade, a bevelled
// rim lit from the top left, a thin dark edge and a soft gloss in the upper part. The lighting is
// worked out once per size; each colour is then only a blend, which keeps the twelve piece cells
// and the logo cheap to draw.
#pragma once

#include <vector>

#include "layout/art/canvas.h"

namespace hexfit::art {

class BevelHex {
 public:
  // A tile of `width` × `height` pixels with a hexagon of circumradius `radius` (corners rounded
  // by `cornerRadius`) at its centre, whose rim is `bevel` pixels wide.
  BevelHex(int width, int height, float radius, float cornerRadius, float bevel);

  int TileWidth() const { return width_; }
  int TileHeight() const { return height_; }

  // Draws the tile in `base` colour with its top left corner at pixel (left, top) of `canvas`.
  void Draw(Canvas& canvas, Color base, int left, int top) const;

 private:
  // Every step of the look (shading towards black or white, mixing in the rim, the gloss and
  // the edge line) is linear in the base colour, so each texel boils down to
  // colour = base × scale + offset, the same for all three channels.
  struct Texel {
    float cover = 0;  // edge coverage
    float scale = 0;
    float offset = 0;
  };
  int width_;
  int height_;
  std::vector<Texel> texels_;
};

}  // namespace hexfit::art
