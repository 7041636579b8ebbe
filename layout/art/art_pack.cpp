/*
 * Flattens a list of pictures into one byte stream and reads it back. The stream is a picture
 * count, then per picture its name, six 32-bit integers and its raw pixels, whose length is not
 * stored but follows from width and height. Packing gathers the stream as pieces and joins them,
 * while unpacking reads the same order and gives up at the first value that does not fit, so both
 * sides must change together.
 */
#include "layout/art/art_pack.h"

#include "platform/services/byte_pack.h"

namespace hexfit {
namespace {

// No picture of the set comes near this; a larger one is damage.
constexpr int kMaxSide = 4096;
constexpr size_t kMaxName = 256;

}  // namespace

std::vector<std::span<const uint8_t>> ArtImagePieces(const std::vector<ArtImage>& images,
                                                     std::vector<std::vector<uint8_t>>& headers) {
  headers.clear();
  headers.reserve(images.size() + 1);
  std::vector<std::span<const uint8_t>> pieces;
  pieces.reserve(2 * images.size() + 1);
  BytePacker count;
  count.Put(static_cast<uint32_t>(images.size()));
  headers.push_back(count.Take());
  // The span views the header's own bytes, so that header must not be changed afterwards.
  pieces.emplace_back(headers.back());
  for (const ArtImage& image : images) {
    BytePacker head(64 + image.name.size());
    head.PutText(image.name);
    for (int v : {image.width, image.height, image.sliceLeft, image.sliceTop, image.sliceRight,
                  image.sliceBottom}) {
      head.Put(static_cast<int32_t>(v));
    }
    headers.push_back(head.Take());
    pieces.emplace_back(headers.back());
    pieces.emplace_back(image.rgba);
  }
  return pieces;
}

std::vector<uint8_t> PackArtImages(const std::vector<ArtImage>& images, size_t extra) {
  std::vector<std::vector<uint8_t>> headers;
  const std::vector<std::span<const uint8_t>> pieces = ArtImagePieces(images, headers);
  size_t size = extra;
  for (std::span<const uint8_t> piece : pieces) size += piece.size();
  BytePacker out(size);
  for (std::span<const uint8_t> piece : pieces) out.PutBytes(piece.data(), piece.size());
  return out.Take();
}

std::optional<std::vector<ArtImage>> UnpackArtImages(std::span<const uint8_t> bytes) {
  ByteUnpacker in(bytes);
  const uint32_t count = in.Get<uint32_t>();
  // Every image takes at least its name's length and six numbers.
  if (!in.ok() || count > in.Left() / 28) return std::nullopt;
  // The bound above keeps a damaged count from sizing this list: 280 bytes left admit at most 10
  // pictures.
  std::vector<ArtImage> images(count);
  for (ArtImage& image : images) {
    image.name = in.GetText(kMaxName);
    int32_t v[6];
    for (int32_t& x : v) x = in.Get<int32_t>();
    // Insets may meet but not cross: at width 10, left 5 and right 5 pass, left 6 and right 5
    // fail.
    if (!in.ok() || v[0] <= 0 || v[1] <= 0 || v[0] > kMaxSide || v[1] > kMaxSide || v[2] < 0 ||
        v[4] < 0 || v[2] + v[4] > v[0] || v[3] < 0 || v[5] < 0 || v[3] + v[5] > v[1]) {
      return std::nullopt;
    }
    image.width = v[0];
    image.height = v[1];
    image.sliceLeft = v[2];
    image.sliceTop = v[3];
    image.sliceRight = v[4];
    image.sliceBottom = v[5];
    // With both sides capped at 4096 this is at most 64 MiB, and it is held against the bytes left
    // before the buffer grows.
    const size_t pixels = static_cast<size_t>(image.width) * image.height * 4;
    if (pixels > in.Left()) return std::nullopt;
    image.rgba.resize(pixels);
    in.GetBytes(image.rgba.data(), pixels);
  }
  if (!in.done()) return std::nullopt;
  return images;
}

}  // namespace hexfit
