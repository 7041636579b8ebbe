// Pictures from local files (downloaded promotion art, screenshots) as plain RGBA pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace hexfit {

// Straight (not premultiplied) alpha, rows top to bottom, 4 bytes a pixel in R, G, B, A order.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

// PNG or JPEG, recognised by content rather than by name. Nothing (logged) for a missing,
// unreadable or undecodable file.
std::optional<Picture> LoadPicture(const std::filesystem::path& file);

// False (logged) when the picture is malformed (sizes not matching its pixels) or the file
// cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace hexfit
