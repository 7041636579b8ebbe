// A small RGBA drawing surface. Pixels are kept premultiplied in floats so that layers compose
// without fringes; ToImage turns them into the straight-alpha bytes the engine uploads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "layout/art/art_image.h"
#include "layout/art/paint.h"
#include "layout/art/shape.h"

namespace hexfit::art {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  void Fill(const Shape& shape, Color colour) { Fill(shape, Paint::Solid(colour)); }

  // The colour of each covered pixel from its centre and its distance to the edge (negative
  // inside), for bevels and lighting that a plain gradient cannot give.
  using ShadeFn = std::function<Color(Vec2 p, float distance)>;
  void Shade(const Shape& shape, const ShadeFn& shade);

  // A soft copy of `shape`, moved by `offset` and blurred by about `sigma` pixels; drawn first,
  // it is a drop shadow, with no offset and a light colour it is a glow.
  void Shadow(const Shape& shape, Vec2 offset, float sigma, Color colour);

  // Source-over of one pixel; `coverage` scales the colour's alpha.
  void Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    float* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    float keep = 1.0f - a;
    px[0] = c.r * a + px[0] * keep;
    px[1] = c.g * a + px[1] * keep;
    px[2] = c.b * a + px[2] * keep;
    px[3] = a + px[3] * keep;
  }
  // The straight colour of one pixel (transparent black outside the canvas).
  Color At(int x, int y) const;

  // Transparent pixels take the colour of their visible neighbours so that a filtered, scaled
  // draw does not pull a dark fringe in from the transparent black around the shape.
  ArtImage ToImage(std::string name) const;

 private:
  int width_;
  int height_;
  std::vector<float> pixels_;  // premultiplied r, g, b, a
};

// Canvases hand their memory on to the next one drawn; this gives it back once a batch of
// drawing is done.
void ReleaseSpareCanvases();

}  // namespace hexfit::art
