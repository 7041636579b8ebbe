#include "layout/art/ui_image_set.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"

namespace hexfit {

std::vector<ArtImage> BuildUiImageSet() {
  using Group = void (*)(std::vector<ArtImage>&);
  // In the order the set lists them; each group draws on its own canvases, so they are drawn
  // side by side on as many threads as there are cores (a first start waits for the set), and
  // put together in this order: the same set, picture for picture.
  static constexpr Group kGroups[] = {
      art::AddCellImages,    art::AddPanelImages, art::AddIconImages, art::AddBackgroundImages,
      art::AddChapterImages, art::AddStateImages, art::AddAdTagImages, art::AddNoticeImages};
  constexpr size_t kCount = std::size(kGroups);
  std::vector<std::vector<ArtImage>> drawn(kCount);
#ifdef __EMSCRIPTEN__
  // A browser's threads are workers from a small pool that a waiting main thread cannot add
  // to: drawn on the calling thread alone.
  const size_t threads = 1;
#else
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kCount);
#endif
  // Each worker takes the next group still to draw; the calling thread is one of them.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < kCount; i = next++) kGroups[i](drawn[i]);
    art::ReleaseSpareCanvases();
  };
  std::vector<std::future<void>> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.push_back(std::async(std::launch::async, work));
  work();
  for (auto& h : helpers) h.get();
  std::vector<ArtImage> images;
  images.reserve(50);
  for (auto& group : drawn) {
    for (ArtImage& image : group) images.push_back(std::move(image));
  }
  return images;
}

}  // namespace hexfit
