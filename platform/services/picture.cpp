#include "platform/services/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/log.h"
#include "platform/services/png_file.h"

namespace hexfit {
namespace {

void InitDecoders() {
  static std::once_flag once;
  std::call_once(once, [] {
    int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
      LogWarning(std::string("Picture decoders not all available: ") + IMG_GetError());
    }
  });
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<Picture> LoadPicture(const std::filesystem::path& file) {
  InitDecoders();
  SurfacePtr loaded(IMG_Load(file.c_str()));
  if (!loaded) {
    LogError("Could not load picture " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 names the byte order R, G, B, A whatever the machine's endianness.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    LogError("Could not convert picture " + file.string() + ": " + SDL_GetError());
    return std::nullopt;
  }
  Picture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  picture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                pixels + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                rowBytes);
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return picture;
}

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() !=
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
    LogError("Not saving " + file.string() + ": picture of " + std::to_string(picture.width) +
             " x " + std::to_string(picture.height) + " has " +
             std::to_string(picture.rgba.size()) + " bytes of pixels");
    return false;
  }
  InitDecoders();
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    LogError("Not saving " + file.string() + ": " + SDL_GetError());
    return false;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(pixels + static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(y),
                picture.rgba.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  }
  return SaveSurfacePng(surface.get(), file);
}

}  // namespace hexfit
