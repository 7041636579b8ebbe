// The least a start of the game can cost: one process that does only what no start can skip,
// timed as a whole process beside the game by bench/app/startup.py. It pays, once, what the
// game pays once: the process start and the loading of its libraries, SDL and TTF up with a
// text drawn into a 720 × 1280 software frame and presented, the preference store opened and
// every record read, every level file read, and the picture cache that every later start
// reads (its bytes, as a start takes them before unpacking).
//
//   floor_start FONT STORE LEVEL_FOLDER PICTURE_CACHE
//
// Each part prints one line of what it did, so a part that quietly did nothing shows; a part
// that fails makes the exit status 1.
#include <SDL.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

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

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ReadLevels(const char* folder) {
  std::vector<std::string> texts;
  size_t lines = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".txt") continue;
    texts.push_back(ReadWhole(entry.path()));
    for (char c : texts.back()) lines += c == '\n';
  }
  std::printf("levels: %zu files, %zu lines\n", texts.size(), lines);
  return !texts.empty();
}

bool ReadPictureCache(const char* file) {
  const std::string bytes = ReadWhole(file);
  // A byte sum, so the read cannot be left out.
  unsigned sum = 0;
  for (char c : bytes) sum += static_cast<unsigned char>(c);
  std::printf("picture cache: %zu bytes (sum %u)\n", bytes.size(), sum);
  return !bytes.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s FONT STORE LEVEL_FOLDER PICTURE_CACHE\n", argv[0]);
    return 2;
  }
  bool ok = DrawFrame(argv[1]);
  ok = ReadStore(argv[2]) && ok;
  ok = ReadLevels(argv[3]) && ok;
  ok = ReadPictureCache(argv[4]) && ok;
  return ok ? 0 : 1;
}
