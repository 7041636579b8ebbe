// Pictures from local files (downloaded promotion art, screenshots) as plain RGBA pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hexfit {

// Straight (not premultiplied) alpha, rows top to bottom, 4 bytes a pixel in R, G, B, A order.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

// PNG or JPEG, recognised by content rather than by name, and decoded only by the decoder
// its first bytes name. Nothing (logged) for a missing, unreadable or undecodable file, or one
// of another format.
std::optional<Picture> LoadPicture(const std::filesystem::path& file);

// The largest picture the decoders below accept. Pictures come from outside (downloads), and a
// small compressed file can claim a size whose pixels would not fit in memory; its header is
// read first and such a file refused before anything is allocated.
inline constexpr int kMostPictureSide = 8192;
inline constexpr int64_t kMostPicturePixels = 4096LL * 4096;
// ... and the largest file one is read from (as much as a download may bring).
inline constexpr size_t kMostPictureFileBytes = 16u * 1024 * 1024;

// The same from bytes in memory, and from a file, without logging (for threads other than the
// main one, whose callers say in their own words what went wrong): nothing, with the reason in
// `error`, for bytes that are not a picture of an accepted size.
// `mostSide` takes a smaller cap for pictures that are shown small (icons).
std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, std::string& error,
                                     int mostSide = kMostPictureSide);
std::optional<Picture> DecodePictureFile(const std::filesystem::path& file, std::string& error,
                                         int mostSide = kMostPictureSide);

// False (logged) when the picture is malformed (sizes not matching its pixels) or the file
// cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace hexfit
