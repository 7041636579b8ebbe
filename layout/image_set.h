// Puts the procedural image set "UI" into the resources, once per world.
#pragma once

#include <filesystem>
#include <vector>

#include "layout/art/art_image.h"

namespace hexfit {

class Resources;

inline constexpr const char* kUiImageSet = "UI";
// The image set's file in a cache folder.
inline constexpr const char* kUiImageCacheFile = "ui-images.cache";

// Every world of a run shares the pictures of its first call. With a cache folder they are read
// from the file there that the same drawing code wrote, and drawn (and the file written) only
// when it is missing, made by other code or damaged; without one they are drawn in memory.
void LoadUiImageSet(Resources& resources, const std::filesystem::path& cacheFolder = {});
// Starts reading (or drawing) the pictures of the first LoadUiImageSet on a worker thread, so
// that they overlap the rest of the start-up; LoadUiImageSet then waits for them, whatever
// folder it is given. WaitForUiImages waits without loading: a run that started them must
// have them finished before it ends, since the drawing uses what the program's end takes down.
void PrepareUiImages(const std::filesystem::path& cacheFolder);
void WaitForUiImages();

// The pictures as LoadUiImageSet finds them, each call anew.
std::vector<ArtImage> ReadOrDrawUiImages(const std::filesystem::path& cacheFolder);

}  // namespace hexfit
