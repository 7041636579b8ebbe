// Frames drawn the way headless screenshots and a window without a graphics card draw them:
// SDL's software renderer into a 720 × 1280 picture in memory.
#pragma once

#include <SDL.h>

#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"

namespace hexfit {

// The picture and the SDL renderer drawing into it.
struct SoftwareTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SoftwareTarget() = default;
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// The game's scene renderer on a software target, drawing every step of `ctx` while it lives.
class SoftwareFrames {
 public:
  explicit SoftwareFrames(Context& ctx) : ctx_(ctx), scene_(target_.renderer, fonts_) {
    ctx_.SetRenderer(&scene_);
  }
  SoftwareFrames(const SoftwareFrames&) = delete;
  SoftwareFrames& operator=(const SoftwareFrames&) = delete;
  ~SoftwareFrames() { ctx_.SetRenderer(nullptr); }
  SceneRenderer& renderer() { return scene_; }

 private:
  Context& ctx_;
  SoftwareTarget target_;
  FontLibrary fonts_;
  SceneRenderer scene_;
};

}  // namespace hexfit
