// Cross-promotion's pictures on the way to the screen. The full-screen pictures are decoded on
// a thread of their own (PictureWorker), so the frame that shows one only takes its pixels
// over; a picture shown once is kept, and shows at once the next time.
//
//   PictureLoad load;
//   co_await LoadPromotionPicture(image, path, load);   // a routine on the dialog
//   if (load.ok) ...                                     // the image shows the picture
#pragma once

#include <string>

#include "platform/engine/routine.h"

namespace hexfit {

class Context;
class Image;
class PictureWorker;

// The run's picture thread, made on first use and joined when the world goes.
PictureWorker& PromotionPictureWorker(Context& context);

struct PictureLoad {
  bool ok = false;
  std::string error;  // why the picture could not be shown
};

// Loads the picture at `file` (a local path or a "file:///" address) into `image`'s sprite,
// checking each frame until it is decoded. A file that does not decode is not shown; when it is
// one of the download cache's, it is removed too, so the next run fetches it again. The image
// is left alone if it goes away meanwhile.
Routine LoadPromotionPicture(Image* image, std::string file, PictureLoad& result);

}  // namespace hexfit
