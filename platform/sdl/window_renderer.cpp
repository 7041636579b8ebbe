#include "platform/sdl/window_renderer.h"

#include <cstring>

#include "platform/services/log.h"

namespace hexfit {

bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (std::strstr(name, software)) return true;
  }
  return false;
}

WindowRenderer CreateWindowRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer && DrawsOnTheProcessor(renderer)) {
    LogInfo(
        "window: the graphics driver draws on the processor; drawing into the window's "
        "surface instead");
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (renderer) return {renderer, false};
  // The window's own pixels, handed to the display as they are (on X11 a shared-memory image):
  // otherwise SDL puts the surface into a texture of a GL renderer and presents all of it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return {renderer, renderer != nullptr};
}

}  // namespace hexfit
