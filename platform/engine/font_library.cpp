/*
 * Chooses a regular and a bold font file and opens them on demand, keeping one open font for each
 * pixel size and weight. The library owns the fonts it hands out and closes them when the faces
 * change or it is destroyed.
 */
#include "platform/engine/font_library.h"

#include <cstdlib>

#include "platform/services/log.h"

namespace hexfit {
namespace {

std::filesystem::path FirstExisting(std::initializer_list<const char*> candidates) {
  for (const char* c : candidates) {
    // The error_code form does not throw, so a path that cannot be examined just counts as absent.
    std::error_code ec;
    if (std::filesystem::is_regular_file(c, ec)) return c;
  }
  return {};
}

}  // namespace

std::filesystem::path FontLibrary::DefaultRegular() {
  // The environment setting wins and is not checked here; a path that cannot be opened is reported
  // by Get.
  if (const char* env = std::getenv("HEXFIT_FONT")) return env;
  return FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                        "/usr/share/fonts/TTF/DejaVuSans.ttf",
                        "/usr/share/fonts/dejavu/DejaVuSans.ttf"});
}

std::filesystem::path FontLibrary::DefaultBold() {
  if (const char* env = std::getenv("HEXFIT_FONT_BOLD")) return env;
  return FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"});
}

FontLibrary::FontLibrary() {
  // SDL_ttf may already be running, in which case it is not initialised again.
  ttfReady_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ttfReady_) LogError(std::string("font system unavailable: ") + TTF_GetError());
  regular_ = DefaultRegular();
  bold_ = DefaultBold();
  // Without a bold file, bold text is drawn with the regular face.
  if (bold_.empty()) bold_ = regular_;
  if (regular_.empty()) LogError("no TrueType font found; texts will not be drawn");
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
}

bool FontLibrary::SetFaces(const std::filesystem::path& regular,
                           const std::filesystem::path& bold) {
  std::error_code ec;
  // Both paths are checked before anything changes, so a failure leaves the faces and open fonts
  // as they were.
  for (const auto& p : {regular, bold}) {
    if (!p.empty() && !std::filesystem::is_regular_file(p, ec)) {
      LogError("font file not found: " + p.string());
      return false;
    }
  }
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  // The key holds no path, so old entries would go on serving the former face. Pointers obtained
  // from Get before this are no longer valid.
  open_.clear();
  if (!regular.empty()) regular_ = regular;
  if (!bold.empty()) bold_ = bold;
  return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  if (!ttfReady_ || regular_.empty()) return nullptr;
  // Clamped before the key is made, so sizes 600 and 900 share the entry for 512.
  pixelSize = std::max(4, std::min(pixelSize, 512));
  auto key = std::make_pair(pixelSize, bold);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const auto& path = bold ? bold_ : regular_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) LogError("cannot open font " + path.string() + ": " + TTF_GetError());
  // A failed open is stored as nullptr too, so it is neither retried nor logged again for this
  // size and weight until SetFaces clears the map.
  open_[key] = font;
  return font;
}

}  // namespace hexfit
