// The least a window can cost: a loop that clears and presents with vsync and does nothing
// else. bench/app/idle_cpu.py measures it beside the game, so the game's idle screens can be held
// against what merely keeping a window open costs on the same display.
//
//   vsync_floor [WIDTH HEIGHT]   (runs until the window is closed or the process is stopped)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  int width = argc > 2 ? std::atoi(argv[1]) : 465;
  int height = argc > 2 ? std::atoi(argv[2]) : 828;
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "vsync_floor: %s\n", SDL_GetError());
    return 1;
  }
  // The same window the game opens, with the renderer a window asks for first (a graphics
  // driver, vsync on).
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "vsync_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  std::fprintf(stderr, "vsync_floor: %s renderer, vsync %s\n", info.name, vsync ? "on" : "off");
  const Uint64 freq = SDL_GetPerformanceFrequency();
  for (bool quit = false; !quit;) {
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 11, 21, 51, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Without vsync the same 60 frames a second cap as the game's.
    if (!vsync) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
      if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
