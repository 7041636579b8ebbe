#include "platform/services/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <new>
#include <string>

#include "platform/services/files.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// An SDL stream that only grows a byte vector: the encoder writes into memory, where nothing
// but memory itself can fail, and the file is written afterwards where each failure is seen.
std::vector<uint8_t>& Bytes(SDL_RWops* stream) {
  return *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
}

Sint64 Size(SDL_RWops* stream) {
  return static_cast<Sint64>(Bytes(stream).size());
}

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
  // Only asking where the end is makes sense for a stream that is only appended to.
  if (offset != 0 || (whence != RW_SEEK_CUR && whence != RW_SEEK_END)) {
    return SDL_SetError("PNG memory stream cannot seek");
  }
  return Size(stream);
}

size_t Read(SDL_RWops*, void*, size_t, size_t) {
  SDL_SetError("PNG memory stream cannot be read");
  return 0;
}

size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  const auto* from = static_cast<const uint8_t*>(data);
  try {
    Bytes(stream).insert(Bytes(stream).end(), from, from + size * count);
  } catch (const std::bad_alloc&) {
    SDL_SetError("out of memory");
    return 0;
  }
  return count;
}

int Close(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodePng(SDL_Surface* surface) {
  std::vector<uint8_t> bytes;
  SDL_RWops* stream = surface == nullptr ? nullptr : SDL_AllocRW();
  if (stream == nullptr) {
    LogError(std::string("Could not encode a PNG: ") +
             (surface == nullptr ? "no picture" : SDL_GetError()));
    return std::nullopt;
  }
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = &Size;
  stream->seek = &Seek;
  stream->read = &Read;
  stream->write = &Write;
  stream->close = &Close;
  stream->hidden.unknown.data1 = &bytes;
  // Freed by the encoder (the last argument), whatever it answers.
  if (IMG_SavePNG_RW(surface, stream, 1) != 0 || bytes.empty()) {
    LogError(std::string("Could not encode a PNG: ") + IMG_GetError());
    return std::nullopt;
  }
  return bytes;
}

bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file) {
  std::optional<std::vector<uint8_t>> png = EncodePng(surface);
  if (!png) {
    LogError("Not writing " + file.string() + ": the picture could not be encoded");
    return false;
  }
  return WriteFileOrDevice(file, *png);
}

}  // namespace hexfit
