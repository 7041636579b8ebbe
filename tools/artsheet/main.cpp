// artsheet: draws the image set (and times it, with the sounds) so the art can be looked at
// without starting the game.
//   artsheet OUT.png      contact sheet: every image, a mock board, stretched frames
//   artsheet --zoom OUT.png NAME...   the named images at four times their size, pixel by pixel
//   artsheet --board OUT.png          a mock board over the background, at its real size
//   artsheet --sounds OUT.png         the waveform of every sound, one row each
//   artsheet --time N     build the set and the sounds N times, print the fastest and median
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "layout/art/ui_image_set.h"
#include "layout/sounds/sound_set.h"
#include "platform/engine/math.h"

namespace hexfit {
namespace {

// The sheet is composed the way the engine draws: bilinear sampling, tint multiplied in,
// straight-alpha blending.
class Sheet {
 public:
  // Three floats per pixel and no alpha: the sheet is opaque from the start, so the alpha of
  // `fill` is ignored.
  Sheet(int w, int h, Color fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 3) {
    for (size_t i = 0; i < px_.size(); i += 3) {
      px_[i] = fill.r;
      px_[i + 1] = fill.g;
      px_[i + 2] = fill.b;
    }
  }

  void Draw(const ArtImage& img, float x, float y, float w, float h, Color tint = Color::White()) {
    DrawRegion(img, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), x, y, w, h,
               tint);
  }

  // Nine-slice drawing: corners keep their size and the middle takes up the rest. A 48-wide image
  // with side slices of 16, drawn 300 wide, stretches its middle 16 texels over 268 pixels. If the
  // target is narrower than both slices, the middle size is not positive and DrawRegion skips it.
  void DrawSliced(const ArtImage& img, float x, float y, float w, float h) {
    float sx[4] = {0, static_cast<float>(img.sliceLeft),
                   static_cast<float>(img.width - img.sliceRight), static_cast<float>(img.width)};
    float sy[4] = {0, static_cast<float>(img.sliceTop),
                   static_cast<float>(img.height - img.sliceBottom),
                   static_cast<float>(img.height)};
    float dx[4] = {x, x + img.sliceLeft, x + w - img.sliceRight, x + w};
    float dy[4] = {y, y + img.sliceTop, y + h - img.sliceBottom, y + h};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        // A slice of 0 gives an empty source strip, skipped here; with all four at 0 the whole
        // image falls into the middle part.
        if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j]) continue;
        DrawRegion(img, sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j], dx[i], dy[j],
                   dx[i + 1] - dx[i], dy[j + 1] - dy[j], Color::White());
      }
    }
  }

  // Edges are truncated to whole pixels and the far edge is excluded: y = 10.6 with h = 1 fills
  // row 10. Clamping the loop bounds keeps the rectangle on the sheet.
  void Rect(float x, float y, float w, float h, Color c) {
    for (int py = std::max(0, static_cast<int>(y)); py < std::min(h_, static_cast<int>(y + h));
         ++py)
      for (int px = std::max(0, static_cast<int>(x)); px < std::min(w_, static_cast<int>(x + w));
           ++px)
        Put(px, py, c, c.a);
  }

  bool Save(const char* path) const {
    std::vector<uint8_t> bytes(px_.size());
    // Adding 0.5 before the cast rounds to the nearest byte, so 0.5 becomes 128 rather than 127.
    for (size_t i = 0; i < px_.size(); ++i)
      bytes[i] = static_cast<uint8_t>(std::clamp(px_[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    // The surface borrows the pixels without copying them, so `bytes` must live until
    // SDL_FreeSurface. Rows are packed, hence the pitch of w_ * 3.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), w_, h_, 24, w_ * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path) == 0;
    SDL_FreeSurface(s);
    return ok;
  }

 private:
  // Blends over an opaque pixel, so no resulting alpha is kept; the colour's own alpha is ignored
  // in favour of `a`. The bounds test lets callers draw partly off the sheet.
  void Put(int x, int y, Color c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 3];
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
  }

  // Bilinear lookup at (u, v) in texels: u = 0.5 gives texel 0 exactly, u = 1 an even mix of
  // texels 0 and 1. It clamps to the whole image, not to the region being drawn, so samples near a
  // slice line also take in the texel beyond it.
  Color Sample(const ArtImage& img, float u, float v) const {
    // Texel centres at +0.5; clamp to the edge like a clamped texture.
    u = std::clamp(u - 0.5f, 0.0f, static_cast<float>(img.width - 1));
    v = std::clamp(v - 0.5f, 0.0f, static_cast<float>(img.height - 1));
    int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
    // On the last column or row the neighbour is the texel itself, which keeps the read inside the
    // image.
    int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
    float fx = u - x0, fy = v - y0;
    auto at = [&](int x, int y, int ch) {
      return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + ch] / 255.0f;
    };
    Color c;
    float* out[4] = {&c.r, &c.g, &c.b, &c.a};
    for (int ch = 0; ch < 4; ++ch) {
      float top = at(x0, y0, ch) * (1 - fx) + at(x1, y0, ch) * fx;
      float bot = at(x0, y1, ch) * (1 - fx) + at(x1, y1, ch) * fx;
      *out[ch] = top * (1 - fy) + bot * fy;
    }
    return c;
  }

  // Goes over the target pixels and maps each centre back into the source rectangle. At half size,
  // the first centre, 0.5 pixels in, reads 1 texel in. Shrinking does not average: at a quarter of
  // the size most texels are never read.
  void DrawRegion(const ArtImage& img, float sx, float sy, float sw, float sh, float x, float y,
                  float w, float h, Color tint) {
    if (w <= 0 || h <= 0) return;
    for (int py = static_cast<int>(std::floor(y)); py < static_cast<int>(std::ceil(y + h)); ++py) {
      for (int px = static_cast<int>(std::floor(x)); px < static_cast<int>(std::ceil(x + w));
           ++px) {
        float cx = px + 0.5f, cy = py + 0.5f;
        // A pixel belongs to the region holding its centre, with the far edge excluded, so
        // adjoining slices do not blend the same pixel twice. From x = 10.4 with w = 5, pixels 10
        // to 14 are drawn.
        if (cx < x || cy < y || cx >= x + w || cy >= y + h) continue;
        Color c = Sample(img, sx + (cx - x) / w * sw, sy + (cy - y) / h * sh);
        Put(px, py, {c.r * tint.r, c.g * tint.g, c.b * tint.b, 1}, c.a * tint.a);
      }
    }
  }

  int w_, h_;
  std::vector<float> px_;
};

// Looks images up with at(), which throws std::out_of_range for a name the set lacks.
void MockBoard(Sheet& sheet, const std::map<std::string, const ArtImage*>& set, float ox,
               float oy) {
  // Board cells at scale 0.9: columns 70.2 apart, rows 81.9, odd columns 41.4 higher.
  const char* colours[] = {"pink",   "yellow",     "darkblue", "green",      "brown", "blue",
                           "purple", "lightgreen", "orange",   "purpleblue", "red",   "cyan"};
  constexpr float kScale = 0.9f;
  auto centre = [&](int c, int r) {
    // y grows downwards, so subtracting 41.4 lifts the odd columns: column 1, row 0 is centred at
    // (ox + 70.2, oy - 41.4).
    return Vec2{ox + c * 70.2f, oy + r * 81.9f - (c % 2 ? 41.4f : 0.0f)};
  };
  // Takes unscaled image sizes and a centre that already includes the scale; kScale must not be
  // applied to the positions again.
  auto drawCentred = [&](const ArtImage& img, Vec2 at, float w, float h, Color tint) {
    sheet.Draw(img, at.x - w * kScale / 2, at.y - h * kScale / 2, w * kScale, h * kScale, tint);
  };
  const int cols = 7, rows = 5;
  // Each layer is finished for the whole board before the next begins, so the lower picture of one
  // cell cannot cover the centre or block of its neighbour.
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      const ArtImage& b = *set.at("g_board_bg_below");
      drawCentred(b, centre(c, r), b.width, b.height, Color::White());
    }
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      const ArtImage& b = *set.at("g_board_bg_center");
      drawCentred(b, centre(c, r), b.width, b.height, Color::White());
    }
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      // A fixed pattern that mixes blocks, locks and empty places the same way on each run. Column
      // 1, row 0 gives 5, a blue block; column 2, row 1 gives 13, a lock; column 0, row 0 gives 0
      // but stays empty because c + r divides by 3.
      int k = (c * 5 + r * 3) % 17;
      Vec2 at = centre(c, r);
      if (k < 12 && (c + r) % 3 != 0) {
        drawCentred(*set.at(std::string("g_block_") + colours[k] + "_medium"), at, 104, 91,
                    Color::White());
      } else if (k == 13) {
        drawCentred(*set.at("g_block_lock_medium"), at, 104, 91, Color::White());
      } else {
        drawCentred(*set.at("g_block_border_medium"), at, 104, 91, {0.024f, 0.046f, 0.11f, 1});
      }
    }
  // A lifted three-cell piece beside the board: white outline copies first, then the cells.
  Vec2 p0{ox + cols * 70.2f + 90, oy + 60};
  Vec2 cells[] = {p0, {p0.x, p0.y + 81.9f}, {p0.x + 70.2f, p0.y + 81.9f - 41.4f}};
  // Two loops are needed: a scaled outline is 86.4 high but rows are 81.9 apart, so outlining cell
  // by cell would paint over the edge of a cell already drawn.
  for (Vec2 at : cells) drawCentred(*set.at("g_block_border_medium"), at, 106, 96, Color::White());
  for (Vec2 at : cells) drawCentred(*set.at("g_block_orange_medium"), at, 104, 91, Color::White());
  // The hover shadow look: a piece colour at 0.65 alpha on an empty place.
  Vec2 hover{p0.x + 35, p0.y + 250};
  drawCentred(*set.at("g_board_bg_center"), hover, 108, 95, Color::White());
  drawCentred(*set.at("g_block_border_medium"), hover, 104, 91, {0.024f, 0.046f, 0.11f, 1});
  drawCentred(*set.at("g_block_blue_medium"), hover, 104, 91, {1, 1, 1, 0.65f});
}

int WriteSheet(const char* path) {
  std::vector<ArtImage> images = BuildUiImageSet();
  std::map<std::string, const ArtImage*> set;
  // The map points into `images`, so the vector must outlive it and must not be resized.
  for (const ArtImage& img : images) set[img.name] = &img;

  Sheet sheet(1500, 1500, Color::FromHex(0x0B1533));
  // Row of every image at its own size (the background at a quarter), wrapping.
  float x = 16, y = 16, rowH = 0;
  for (const ArtImage& img : images) {
    float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    if (img.name == "background") {
      w /= 4;
      h /= 4;
    }
    // 1484 is the sheet width less the 16 margin. The next row starts below the tallest image of
    // this one, which is why rowH is reset.
    if (x + w > 1484) {
      x = 16;
      y += rowH + 16;
      rowH = 0;
    }
    sheet.Draw(img, x, y, w, h);
    x += w + 16;
    rowH = std::max(rowH, h);
  }
  float top = y + rowH + 40;
  sheet.Draw(*set.at("background"), 0, top, 720, 1500 - top);
  MockBoard(sheet, set, 70, top + 100);
  // Stretched frames on the right.
  float fx = 760;
  // Order matters from here on: the dark panel, card and ribbon lie over the panel, and the
  // progress fill over its background, 260 of 420 wide.
  sheet.DrawSliced(*set.at("panel"), fx, top, 700, 330);
  sheet.DrawSliced(*set.at("panel_dark"), fx + 30, top + 110, 300, 190);
  sheet.DrawSliced(*set.at("card"), fx + 360, top + 110, 150, 200);
  sheet.DrawSliced(*set.at("ribbon"), fx + 100, top - 30, 500, 104);
  float by = top + 360;
  sheet.DrawSliced(*set.at("button_green"), fx, by, 300, 110);
  sheet.DrawSliced(*set.at("button_blue"), fx + 340, by, 220, 96);
  sheet.DrawSliced(*set.at("button_orange"), fx, by + 130, 220, 66);
  sheet.DrawSliced(*set.at("button_grey"), fx + 340, by + 130, 300, 96);
  sheet.DrawSliced(*set.at("progress_bar_bg"), fx, by + 260, 420, 32);
  sheet.DrawSliced(*set.at("progress_bar_fill"), fx, by + 260, 260, 32);
  sheet.Draw(*set.at("star"), fx + 440, by + 240, 80, 80);
  sheet.Draw(*set.at("star"), fx + 520, by + 240, 80, 80);
  sheet.Draw(*set.at("star_empty"), fx + 600, by + 240, 80, 80);
  sheet.Draw(*set.at("hex_logo"), fx + 200, by + 320, 256, 256);

  if (!sheet.Save(path)) {
    std::fprintf(stderr, "artsheet: cannot write %s: %s\n", path, SDL_GetError());
    return 1;
  }
  std::printf("%s\n", path);
  return 0;
}

int WriteBoard(const char* path) {
  std::vector<ArtImage> images = BuildUiImageSet();
  std::map<std::string, const ArtImage*> set;
  for (const ArtImage& img : images) set[img.name] = &img;
  Sheet sheet(820, 560, Color::FromHex(0x0B1533));
  // Starts 300 above the sheet, so rows 300 to 859 of the stretched background show and Put drops
  // the rest.
  sheet.Draw(*set.at("background"), 0, -300, 820, 1458);
  MockBoard(sheet, set, 60, 110);
  return sheet.Save(path) ? 0 : 1;
}

int WriteSounds(const char* path) {
  std::vector<SoundClip> clips = BuildSoundClips();
  constexpr int kW = 1400, kRow = 110;
  Sheet sheet(kW, kRow * static_cast<int>(clips.size()), Color::FromHex(0x0B1533));
  for (size_t k = 0; k < clips.size(); ++k) {
    const SoundClip& c = clips[k];
    float mid = static_cast<float>(k * kRow + kRow / 2);
    sheet.Rect(0, mid, kW, 1, Color{1, 1, 1, 0.2f});
    size_t n = c.samples.size();
    for (int x = 0; x < kW; ++x) {
      // Column x covers samples n * x / kW up to the start of the next column; with 44100 samples,
      // column 0 takes 0 to 30 and column 1 takes 31 to 62. Multiplying first keeps the fraction,
      // and a + 1 gives a column one sample even when the clip has fewer than 1400.
      size_t a = n * static_cast<size_t>(x) / kW,
             b = std::max(a + 1, n * static_cast<size_t>(x + 1) / kW);
      // Starting both at 0 makes each bar touch the centre line, even where the samples lie on one
      // side of it.
      int lo = 0, hi = 0;
      for (size_t i = a; i < b && i < n; ++i) {
        lo = std::min<int>(lo, c.samples[i]);
        hi = std::max<int>(hi, c.samples[i]);
      }
      // Full scale reaches 51 pixels, leaving 4 free in the half row of 55; a peak of 16384 rises
      // 25.5. Silence still gets a bar one pixel high below.
      float top = mid - hi / 32768.0f * (kRow / 2 - 4),
            bottom = mid - lo / 32768.0f * (kRow / 2 - 4);
      sheet.Rect(static_cast<float>(x), top, 1, std::max(1.0f, bottom - top),
                 Color::FromHex(0x7CC4FF));
    }
  }
  return sheet.Save(path) ? 0 : 1;
}

int WriteZoom(const char* path, const std::vector<std::string>& names) {
  std::vector<ArtImage> images = BuildUiImageSet();
  constexpr int kZoom = 4;
  int w = 16, h = 0;
  std::vector<const ArtImage*> picked;
  for (const std::string& n : names) {
    for (const ArtImage& img : images) {
      // Images follow the order of the names, and a repeated name is drawn twice. Unknown names
      // are skipped without a message; the run fails only if none matches.
      if (img.name != n) continue;
      picked.push_back(&img);
      // One 104 × 91 image makes a sheet of 448 × 396: 416 + 16 + 16 wide and 364 + 32 high.
      w += img.width * kZoom + 16;
      h = std::max(h, img.height * kZoom + 32);
    }
  }
  if (picked.empty()) return 1;
  Sheet sheet(w, h, Color::FromHex(0x1B2A5C));
  float x = 16;
  for (const ArtImage* img : picked) {
    for (int y = 0; y < img->height; ++y)
      for (int px = 0; px < img->width; ++px) {
        const uint8_t* p = &img->rgba[(static_cast<size_t>(y) * img->width + px) * 4];
        // Each texel becomes a plain 4 × 4 block without interpolation, blended by its alpha over
        // the sheet colour.
        sheet.Rect(x + px * kZoom, 16 + y * kZoom, kZoom, kZoom,
                   {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
      }
    x += img->width * kZoom + 16;
  }
  return sheet.Save(path) ? 0 : 1;
}

// Needs runs of at least 1, since ms.front() is read at the end, and a result type with empty().
// The result is checked and destroyed after t1, so neither is timed. With an even count the median
// is the upper middle value: the third fastest of 4.
template <typename Fn>
void Time(const char* what, int runs, Fn fn) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    auto result = fn();
    auto t1 = std::chrono::steady_clock::now();
    if (result.empty()) std::printf("empty\n");
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-8s fastest %.2f ms, median %.2f ms over %d runs\n", what, ms.front(),
              ms[ms.size() / 2], runs);
}

}  // namespace
}  // namespace hexfit

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--time") {
    // atoi gives 0 for text that is not a number, so such input means one run.
    int runs = std::max(1, std::atoi(argv[2]));
    hexfit::Time("images", runs, [] { return hexfit::BuildUiImageSet(); });
    hexfit::Time("sounds", runs, [] { return hexfit::BuildSoundClips(); });
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--board") return hexfit::WriteBoard(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--sounds") return hexfit::WriteSounds(argv[2]);
  // Four arguments at least: the program, the option, the output path and one name.
  if (argc >= 4 && std::string(argv[1]) == "--zoom") {
    return hexfit::WriteZoom(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  }
  // Wrong usage exits with 2, a failed write with 1, so scripts can tell them apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: artsheet OUT.png | artsheet --time RUNS\n");
    return 2;
  }
  return hexfit::WriteSheet(argv[1]);
}
