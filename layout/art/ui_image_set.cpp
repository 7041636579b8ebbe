#include "layout/art/ui_image_set.h"

#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"

namespace hexfit {

std::vector<ArtImage> BuildUiImageSet() {
  std::vector<ArtImage> images;
  images.reserve(50);
  art::AddCellImages(images);
  art::AddPanelImages(images);
  art::AddIconImages(images);
  art::AddBackgroundImages(images);
  art::AddChapterImages(images);
  art::AddStateImages(images);
  art::AddAdTagImages(images);
  art::AddNoticeImages(images);
  art::ReleaseSpareCanvases();
  return images;
}

}  // namespace hexfit
