// One frame of SceneRenderer as its drawing code passes it along (scene_renderer.cpp, and the
// kept picture's parts in kept_frame.cpp).
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/changed_area.h"
#include "platform/engine/context.h"
#include "platform/engine/scene_renderer.h"

namespace hexfit {

struct SceneRenderer::Frame {
  Context& context;
  const Camera& camera;
  std::vector<SDL_Rect> clips;  // the screen, then each mask's within the one before
  SDL_Rect screen;
  int outW, outH;
  bool letterboxed;
  Frame(Context& c, const Camera& cam, std::vector<SDL_Rect> clipList, SDL_Rect screenRect, int w,
        int h, bool bars)
      : context(c),
        camera(cam),
        clips(std::move(clipList)),
        screen(screenRect),
        outW(w),
        outH(h),
        letterboxed(bars) {}
  // Redrawing a part of a kept picture: only pixels in here change.
  std::optional<SDL_Rect> part;
  // Noting each object's look and pixels (DrawnObject), and whether the copies are made too
  // or only noted.
  std::vector<DrawnObject>* noted = nullptr;
  bool drawing = true;
  std::optional<size_t> noting;  // the object whose copies are being noted
};

}  // namespace hexfit
