#include "layout/image_set.h"

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "layout/art/art_pack.h"
#include "layout/art/ui_image_set.h"
#include "platform/engine/resources.h"
#include "platform/services/cache_file.h"
#include "platform/services/log.h"

// A hash of the drawing code, from the build: pictures another version drew are never read.
#ifndef HEXFIT_ART_CODE_VERSION
#error "HEXFIT_ART_CODE_VERSION comes from the build (CMakeLists.txt)"
#endif

namespace hexfit {
namespace {

// The worker PrepareUiImages starts: it hands the pictures over as soon as it has them and
// keeps a drawn set in the cache after that, so the write is not waited for.
struct Worker {
  std::promise<std::vector<ArtImage>> images;
  std::future<std::vector<ArtImage>> ready;
  std::future<void> done;
};

std::optional<Worker>& Prepared() {
  static std::optional<Worker> prepared;
  return prepared;
}

std::optional<std::vector<ArtImage>> ReadUiImages(const std::filesystem::path& file) {
  std::optional<std::vector<uint8_t>> bytes = ReadCacheFile(file, HEXFIT_ART_CODE_VERSION);
  if (!bytes) return std::nullopt;
  std::optional<std::vector<ArtImage>> images = UnpackArtImages(*bytes);
  if (!images) LogWarning("cache " + file.string() + " does not hold an image set: drawn anew");
  return images;
}

void KeepInCache(const std::filesystem::path& file, const std::vector<ArtImage>& images) {
  std::vector<std::vector<uint8_t>> headers;
  WriteCacheFile(file, HEXFIT_ART_CODE_VERSION, ArtImagePieces(images, headers));
}

const std::vector<Sprite>& SharedSprites(const std::filesystem::path& cacheFolder) {
  static const std::vector<Sprite> sprites = [&] {
    std::vector<Sprite> out;
    std::optional<Worker>& prepared = Prepared();
    std::vector<ArtImage> images = prepared && prepared->ready.valid()
                                       ? prepared->ready.get()
                                       : ReadOrDrawUiImages(cacheFolder);
    for (ArtImage& art : images) {
      Sprite s;
      s.name = art.name;
      s.width = art.width;
      s.height = art.height;
      s.sliceLeft = art.sliceLeft;
      s.sliceTop = art.sliceTop;
      s.sliceRight = art.sliceRight;
      s.sliceBottom = art.sliceBottom;
      s.texture = Texture::Make(art.width, art.height, std::move(art.rgba));
      out.push_back(std::move(s));
    }
    return out;
  }();
  return sprites;
}

}  // namespace

std::vector<ArtImage> ReadOrDrawUiImages(const std::filesystem::path& cacheFolder) {
  if (cacheFolder.empty()) return BuildUiImageSet();
  const std::filesystem::path file = cacheFolder / kUiImageCacheFile;
  if (std::optional<std::vector<ArtImage>> images = ReadUiImages(file)) return std::move(*images);
  std::vector<ArtImage> images = BuildUiImageSet();
  KeepInCache(file, images);
  return images;
}

void PrepareUiImages(const std::filesystem::path& cacheFolder) {
  std::optional<Worker>& prepared = Prepared();
  if (prepared) return;
  prepared.emplace();
  prepared->ready = prepared->images.get_future();
  std::promise<std::vector<ArtImage>>& out = prepared->images;
  prepared->done = std::async(std::launch::async, [cacheFolder, &out] {
    if (cacheFolder.empty()) return out.set_value(BuildUiImageSet());
    const std::filesystem::path file = cacheFolder / kUiImageCacheFile;
    if (std::optional<std::vector<ArtImage>> images = ReadUiImages(file)) {
      return out.set_value(std::move(*images));
    }
    // Written before it is handed over, straight from the pictures: a packed copy beside the
    // set would make a first start's peak memory the set twice over.
    std::vector<ArtImage> images = BuildUiImageSet();
    KeepInCache(file, images);
    out.set_value(std::move(images));
  });
}

void WaitForUiImages() {
  std::optional<Worker>& prepared = Prepared();
  if (prepared && prepared->done.valid()) prepared->done.wait();
}

void LoadUiImageSet(Resources& resources, const std::filesystem::path& cacheFolder) {
  if (resources.LoadAll(kUiImageSet)) return;
  resources.AddImageSet(kUiImageSet, SharedSprites(cacheFolder));
}

}  // namespace hexfit
