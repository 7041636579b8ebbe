// The least a start of the game can cost, one part at a time, as bare programs that do only what
// no start can skip. bench/app/startup.py times each as a whole process beside the game. One source,
// four programs: each is built with only its parts (FLOOR_FRAME, FLOOR_STORE, FLOOR_LEVELS) and
// linked only with the libraries those parts use, so no floor pays for another's.
//
//   floor_frame FONT                 SDL up, a 720 × 1280 software frame with a text drawn in the
//                                    font, presented (the least a headless first frame needs)
//   floor_store FILE                 the SQLite preference store opened and every record read
//   floor_levels FOLDER              every level file of the folder read into memory
//   floor_all FONT FILE FOLDER       the three in one process, for the memory floor
//
// Each part prints one line of what it did, so a part that quietly did nothing shows.
#if FLOOR_FRAME
#include <SDL.h>
#include <SDL_ttf.h>
#endif
#if FLOOR_STORE
#include <sqlite3.h>
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

#if FLOOR_FRAME
bool DrawFrame(const char* fontFile) {
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return false;
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  TTF_Font* font = TTF_OpenFont(fontFile, 40);
  bool ok = renderer && font;
  if (ok) {
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Hexfit", white);
    SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    SDL_SetRenderDrawColor(renderer, 11, 21, 51, 255);
    SDL_RenderClear(renderer);
    if (texture) {
      SDL_Rect at{(720 - text->w) / 2, 600, text->w, text->h};
      SDL_RenderCopy(renderer, texture, nullptr, &at);
      SDL_DestroyTexture(texture);
    }
    SDL_RenderPresent(renderer);
    ok = texture != nullptr;
    if (text) SDL_FreeSurface(text);
  }
  if (!ok) std::fprintf(stderr, "startup_floor: no frame: %s\n", SDL_GetError());
  std::printf("sdl: frame %s\n", ok ? "drawn" : "missing");
  if (font) TTF_CloseFont(font);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  return ok;
}
#endif

#if FLOOR_STORE
bool ReadStore(const char* file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "startup_floor: %s: %s\n", file, sqlite3_errmsg(db));
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* all = nullptr;
  size_t records = 0, bytes = 0;
  bool ok = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &all, nullptr) == SQLITE_OK;
  while (ok && sqlite3_step(all) == SQLITE_ROW) {
    ++records;
    bytes += static_cast<size_t>(sqlite3_column_bytes(all, 1));
  }
  sqlite3_finalize(all);
  sqlite3_close(db);
  std::printf("store: %zu records, %zu bytes\n", records, bytes);
  return ok && records > 0;
}
#endif

#if FLOOR_LEVELS
bool ReadLevels(const char* folder) {
  std::vector<std::string> texts;
  size_t lines = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    for (char c : texts.back()) lines += c == '\n';
  }
  std::printf("levels: %zu files, %zu lines\n", texts.size(), lines);
  return !texts.empty();
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> args(argv + 1, argv + argc);
  const size_t wanted = FLOOR_FRAME + FLOOR_STORE + FLOOR_LEVELS;
  if (args.size() != wanted) {
    std::fprintf(stderr, "usage: %s%s%s%s\n", argv[0], FLOOR_FRAME ? " FONT" : "",
                 FLOOR_STORE ? " STORE" : "", FLOOR_LEVELS ? " LEVEL_FOLDER" : "");
    return 2;
  }
  bool ok = true;
  size_t next = 0;
#if FLOOR_FRAME
  ok = DrawFrame(args[next++]) && ok;
#endif
#if FLOOR_STORE
  ok = ReadStore(args[next++]) && ok;
#endif
#if FLOOR_LEVELS
  ok = ReadLevels(args[next++]) && ok;
#endif
  return ok ? 0 : 1;
}
