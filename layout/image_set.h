// Puts the procedural image set "UI" into the resources, once per world.
#pragma once

namespace hexfit {

class Resources;

inline constexpr const char* kUiImageSet = "UI";

void LoadUiImageSet(Resources& resources);

}  // namespace hexfit
