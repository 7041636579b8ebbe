#include "platform/services/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/png_file.h"

namespace hexfit {
namespace {

// Runs once per process even when the main thread and a worker ask together. A missing decoder is
// only a warning here, since the other format may still work.
void InitDecoders() {
  static std::once_flag once;
  std::call_once(once, [] {
    int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init answers with the set of decoders that are ready, so having just one of the two must
    // also count as incomplete.
    if ((IMG_Init(wanted) & wanted) != wanted) {
      LogWarning(std::string("Picture decoders not all available: ") + IMG_GetError());
    }
  });
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What a PNG or JPEG header claims, without decoding; nothing for anything else.
struct ClaimedSize {
  int64_t width = 0;
  int64_t height = 0;
  bool png = false;  // else JPEG
};

// The bytes are widened before shifting because a plain byte promotes to int, where 0x80 << 24
// would reach the sign bit. 00 00 04 00 gives 1024.
uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

std::optional<ClaimedSize> HeaderSize(std::span<const uint8_t> b) {
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() >= 24 && std::memcmp(b.data(), kPng, sizeof kPng) == 0 &&
      std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
    return ClaimedSize{BigEndian32(b.data() + 16), BigEndian32(b.data() + 20), true};
  }
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  // JPEG: segments follow the start marker; the frame header (SOF0..SOF15 but the DHT, JPG and
  // DAC markers C4, C8, CC) holds the height and width.
  size_t at = 2;
  while (at + 9 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill bytes
      ++at;
      continue;
    }
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      return ClaimedSize{(int64_t{b[at + 7]} << 8) | b[at + 8], (int64_t{b[at + 5]} << 8) | b[at + 6]};
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or scan data: no frame
    const size_t length = (size_t{b[at + 2]} << 8) | b[at + 3];
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

// Only borrows `loaded`; the caller still frees it. Failures go into `error` unlogged, so that
// both the logging and the silent callers can use it.
std::optional<Picture> FromSurface(SDL_Surface* loaded, std::string& error) {
  // RGBA32 names the byte order R, G, B, A whatever the machine's endianness.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    error = std::string("cannot convert it: ") + SDL_GetError();
    return std::nullopt;
  }
  Picture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  picture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  // Copied row by row because a surface may pad its rows (pitch), while Picture has none: a row 3
  // pixels wide takes exactly 12 bytes.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                pixels + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                rowBytes);
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return picture;
}

}  // namespace

std::optional<Picture> LoadPicture(const std::filesystem::path& file) {
  // Read as a plain file (a named pipe in its place must not hold the game up), and decoded as
  // what its first bytes say it is.
  std::string error;
  std::optional<Picture> picture = DecodePictureFile(file, error);
  if (!picture) LogError("Could not load picture " + file.string() + ": " + error);
  return picture;
}

std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, std::string& error,
                                     int mostSide) {
  std::optional<ClaimedSize> size = HeaderSize(bytes);
  if (!size) {
    error = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  const int64_t side = std::min(mostSide, kMostPictureSide);
  if (size->width <= 0 || size->height <= 0 || size->width > side || size->height > side ||
      size->width * size->height > kMostPicturePixels) {
    error = "a picture of " + std::to_string(size->width) + " x " + std::to_string(size->height) +
            " pixels is larger than the game takes";
    return std::nullopt;
  }
  InitDecoders();
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The decoder the bytes' own header names: the image library's guess would take other
  // formats too (a vector drawing behind a JPEG's first bytes, say) and draw them at any size.
  SurfacePtr loaded(!in ? nullptr : size->png ? IMG_LoadPNG_RW(in) : IMG_LoadJPG_RW(in));
  if (in) SDL_RWclose(in);
  if (!loaded) {
    error = std::string("cannot decode it: ") + IMG_GetError();
    return std::nullopt;
  }
  return FromSurface(loaded.get(), error);
}

std::optional<Picture> DecodePictureFile(const std::filesystem::path& file, std::string& error,
                                         int mostSide) {
  std::string why;
  int fd = OpenRegularFile(file, O_RDONLY, why);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + why;
    return std::nullopt;
  }
  // Only a file of a picture's size is read at all.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > static_cast<off_t>(kMostPictureFileBytes)) {
    ::close(fd);
    error = file.string() + " is larger than a picture the game takes";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      if (n == 0) break;
      error = "cannot read " + file.string();
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return DecodePicture(bytes, error, mostSide);
}

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  // The row copies below trust these sizes, so a mismatch would read outside the vector. A 2 x 2
  // picture must have exactly 16 bytes.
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
