// Cross-promotion's pictures on the way to the screen. Every picture, icon or not, is decoded on
// a thread of its own (PictureWorker), so the frame that shows one only takes its pixels over.
// Each file is decoded once and its pixels shared by everything that shows it (the gift icon,
// the list's rows, the promotion window), however often it is shown again.
//
//   PictureLoad load;
//   co_await LoadPromotionPicture(image, path, load);   // a routine on the dialog
//   if (load.ok) ...                                     // the image shows the picture
#pragma once

#include <string>

#include "platform/engine/routine.h"
#include "platform/services/picture.h"

namespace hexfit {

class Context;
class Image;
class PictureWorker;

// Icons are drawn at most a hundred units wide; a larger one is refused, fetched or cached.
inline constexpr int kMostIconSide = 512;

// The run's picture thread, made on first use and joined when the world goes.
PictureWorker& PromotionPictureWorker(Context& context);

struct PictureLoad {
  bool ok = false;
  std::string error;  // why the picture could not be shown
};

// Loads the picture at `file` (a local path or a "file:///" address) into `image`'s sprite,
// checking each frame until it is decoded; one with a side over `mostSide` is refused. A file
// that does not decode is not shown; when it is one of the download cache's, it is removed
// too, so that it is fetched again. The image is left alone if it goes away meanwhile.
Routine LoadPromotionPicture(Image* image, std::string file, PictureLoad& result,
                             int mostSide = kMostPictureSide);

// Forgets the pixels kept for `file` (it is about to change); images showing them keep them.
void ForgetPromotionPicture(Context& context, const std::string& file);

// How many decoded pictures the run keeps, and their bytes of pixels.
struct PromotionPicturesKept {
  size_t pictures = 0;
  size_t bytes = 0;
};
PromotionPicturesKept KeptPromotionPictures(Context& context);

}  // namespace hexfit
