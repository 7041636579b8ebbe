// The renderer a window draws with. A graphics card's driver where there is one; where the only
// graphics driver rasterizes on the processor (Mesa's llvmpipe or softpipe: a virtual display,
// a machine without a graphics card), SDL's software renderer drawing into the window's own
// surface instead. That surface keeps its pixels from frame to frame, so a frame in which
// little changed redraws and presents only that little (SDL_UpdateWindowSurfaceRects), where a
// graphics driver must present the whole window every time, and a processor-bound one pays for
// every pixel of it.
#pragma once

#include <SDL.h>

namespace hexfit {

struct WindowRenderer {
  SDL_Renderer* renderer = nullptr;  // nullptr: none could be made (SDL_GetError says why)
  // Drawing into the window's surface: present with SDL_UpdateWindowSurface(Rects), not
  // SDL_RenderPresent.
  bool intoSurface = false;
};

WindowRenderer CreateWindowRenderer(SDL_Window* window);

// Whether a renderer's driver draws on the processor (the software renderer, or a GL driver
// that names itself as a software rasterizer).
bool DrawsOnTheProcessor(SDL_Renderer* renderer);

}  // namespace hexfit
