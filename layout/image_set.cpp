#include "layout/image_set.h"

#include <memory>
#include <vector>

#include "layout/art/ui_image_set.h"
#include "platform/engine/resources.h"

namespace hexfit {
namespace {

// Drawing the set takes a few tens of milliseconds; every world of a run shares one copy.
const std::vector<Sprite>& SharedSprites() {
  static const std::vector<Sprite> sprites = [] {
    std::vector<Sprite> out;
    for (ArtImage& art : BuildUiImageSet()) {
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

void LoadUiImageSet(Resources& resources) {
  if (resources.LoadAll(kUiImageSet)) return;
  resources.AddImageSet(kUiImageSet, SharedSprites());
}

}  // namespace hexfit
