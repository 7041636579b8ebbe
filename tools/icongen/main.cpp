// icongen: the desktop icon, drawn from the game's own logo at build time so that no picture
// has to be kept in the repository.
//   icongen OUT_DIR SIZE...   writes OUT_DIR/hexfit-<SIZE>.png, a SIZE × SIZE icon for each
#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "layout/art/ui_image_set.h"
#include "platform/services/png_file.h"

namespace hexfit {
namespace {

constexpr int kLargestSize = 1024;

// One axis of an area-weighted reduction: each output sample is the mean of the source span it
// covers, partly covered source samples counted by the share that falls inside.
std::vector<float> Reduce(const std::vector<float>& from, int fromLength, int toLength, int stride,
                          int lines) {
  std::vector<float> to(static_cast<size_t>(toLength) * lines * 4, 0.0f);
  const double scale = static_cast<double>(fromLength) / toLength;
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < toLength; ++i) {
      double begin = i * scale, end = (i + 1) * scale;
      float sum[4] = {0, 0, 0, 0};
      for (int k = static_cast<int>(begin); k < std::min<double>(end, fromLength); ++k) {
        float weight =
            static_cast<float>(std::min<double>(end, k + 1) - std::max<double>(begin, k));
        const float* px = &from[(static_cast<size_t>(line) * stride + k) * 4];
        for (int ch = 0; ch < 4; ++ch) sum[ch] += px[ch] * weight;
      }
      float* out = &to[(static_cast<size_t>(line) * toLength + i) * 4];
      for (int ch = 0; ch < 4; ++ch) out[ch] = sum[ch] / static_cast<float>(scale);
    }
  }
  return to;
}

// Rows and columns swapped, so that the second pass can run along rows too.
std::vector<float> Transposed(const std::vector<float>& from, int width, int height) {
  std::vector<float> to(from.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      std::copy_n(&from[(static_cast<size_t>(y) * width + x) * 4], 4,
                  &to[(static_cast<size_t>(x) * height + y) * 4]);
  return to;
}

// The picture at `size` × `size`. Filtered premultiplied, so the transparent surroundings do not
// darken the edges, and turned back into straight alpha for the file.
std::vector<uint8_t> Resized(const ArtImage& image, int size) {
  std::vector<float> px(static_cast<size_t>(image.width) * image.height * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    float a = image.rgba[i + 3] / 255.0f;
    for (int ch = 0; ch < 3; ++ch) px[i + ch] = image.rgba[i + ch] / 255.0f * a;
    px[i + 3] = a;
  }
  std::vector<float> rows = Reduce(px, image.width, size, image.width, image.height);
  std::vector<float> columns =
      Reduce(Transposed(rows, size, image.height), image.height, size, image.height, size);
  std::vector<float> done = Transposed(columns, size, size);
  std::vector<uint8_t> rgba(done.size());
  auto byte = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (size_t i = 0; i < done.size(); i += 4) {
    float a = done[i + 3];
    for (int ch = 0; ch < 3; ++ch) rgba[i + ch] = byte(a > 0 ? done[i + ch] / a : 0.0f);
    rgba[i + 3] = byte(a);
  }
  return rgba;
}

bool WriteIcon(const ArtImage& logo, int size, const std::filesystem::path& file) {
  std::vector<uint8_t> rgba = Resized(logo, size);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size, size, 32, size * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    std::fprintf(stderr, "icongen: %s\n", SDL_GetError());
    return false;
  }
  bool ok = SaveSurfacePng(surface, file);
  SDL_FreeSurface(surface);
  if (!ok) std::fprintf(stderr, "icongen: could not write %s\n", file.c_str());
  return ok;
}

int Run(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icongen OUT_DIR SIZE...\n");
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    std::string text = argv[i];
    int size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > kLargestSize) {
      std::fprintf(stderr, "icongen: not a size from 1 to %d: '%s'\n", kLargestSize, argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  std::vector<ArtImage> images = BuildUiImageSet();
  auto logo = std::find_if(images.begin(), images.end(),
                           [](const ArtImage& image) { return image.name == "hex_logo"; });
  if (logo == images.end()) {
    std::fprintf(stderr, "icongen: the image set has no logo\n");
    return 1;
  }
  std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (int size : sizes) {
    if (!WriteIcon(*logo, size, folder / ("hexfit-" + std::to_string(size) + ".png"))) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace hexfit

int main(int argc, char** argv) {
  return hexfit::Run(argc, argv);
}
