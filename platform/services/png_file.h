// PNG files of drawn surfaces: screenshots and saved pictures. The picture is encoded in memory
// and then written with every write checked, so a full disk or a device that takes no bytes is
// reported instead of leaving a short file behind a success.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace hexfit {

// The surface as PNG bytes; nothing (logged) when it cannot be encoded.
std::optional<std::vector<uint8_t>> EncodePng(SDL_Surface* surface);

// Encodes and writes through WriteFileOrDevice. False (logged, naming the file) on any failure.
bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace hexfit
