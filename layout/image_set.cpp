#include "layout/image_set.h"

#include <memory>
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

const std::vector<Sprite>& SharedSprites(const std::filesystem::path& cacheFolder) {
  static const std::vector<Sprite> sprites = [&] {
    std::vector<Sprite> out;
    for (ArtImage& art : ReadOrDrawUiImages(cacheFolder)) {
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
  if (std::optional<std::vector<uint8_t>> bytes = ReadCacheFile(file, HEXFIT_ART_CODE_VERSION)) {
    if (std::optional<std::vector<ArtImage>> images = UnpackArtImages(*bytes)) {
      return std::move(*images);
    }
    LogWarning("cache " + file.string() + " does not hold an image set: drawn anew");
  }
  std::vector<ArtImage> images = BuildUiImageSet();
  WriteCacheFile(file, HEXFIT_ART_CODE_VERSION, PackArtImages(images, kCacheFileExtraBytes));
  return images;
}

void LoadUiImageSet(Resources& resources, const std::filesystem::path& cacheFolder) {
  if (resources.LoadAll(kUiImageSet)) return;
  resources.AddImageSet(kUiImageSet, SharedSprites(cacheFolder));
}

}  // namespace hexfit
