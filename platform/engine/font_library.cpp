#include "platform/engine/font_library.h"

#include <cstdlib>

#include "platform/services/log.h"

namespace hexfit {
namespace {

std::filesystem::path FirstExisting(std::initializer_list<const char*> candidates) {
  for (const char* c : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(c, ec)) return c;
  }
  return {};
}

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

size_t Index(FontFace face) {
  return face == FontFace::Display ? 1 : 0;
}

}  // namespace

// Lato reads well in sentences and is narrow enough that the longer lines of the pop-ups fit
// at a fixed size; DejaVu stays as the face every Debian system has.
std::filesystem::path FontLibrary::DefaultRegular() {
  if (auto env = FromEnvironment("HEXFIT_FONT"); !env.empty()) return env;
  return FirstExisting({"/usr/share/fonts/truetype/lato/Lato-Medium.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                        "/usr/share/fonts/TTF/DejaVuSans.ttf",
                        "/usr/share/fonts/dejavu/DejaVuSans.ttf"});
}

std::filesystem::path FontLibrary::DefaultBold() {
  if (auto env = FromEnvironment("HEXFIT_FONT_BOLD"); !env.empty()) return env;
  return FirstExisting({"/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"});
}

// Quicksand's round ends suit the hexagons and the soft buttons; its bold is heavy enough for
// white labels on coloured faces.
std::filesystem::path FontLibrary::DefaultDisplayRegular() {
  if (auto env = FromEnvironment("HEXFIT_FONT_DISPLAY"); !env.empty()) return env;
  return FirstExisting({"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                        "/usr/share/fonts/TTF/Quicksand-Medium.ttf"});
}

std::filesystem::path FontLibrary::DefaultDisplayBold() {
  if (auto env = FromEnvironment("HEXFIT_FONT_DISPLAY_BOLD"); !env.empty()) return env;
  return FirstExisting({"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                        "/usr/share/fonts/TTF/Quicksand-Bold.ttf"});
}

FontLibrary::FontLibrary() {
  ttfReady_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ttfReady_) LogError(std::string("font system unavailable: ") + TTF_GetError());
  files_[0] = {DefaultRegular(), DefaultBold()};
  files_[1] = {DefaultDisplayRegular(), DefaultDisplayBold()};
  if (files_[0].bold.empty()) files_[0].bold = files_[0].regular;
  if (files_[0].regular.empty()) LogError("no TrueType font found; texts will not be drawn");
}

FontLibrary::~FontLibrary() {
  CloseAll();
}

void FontLibrary::CloseAll() {
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  open_.clear();
}

bool FontLibrary::SetFaces(const std::filesystem::path& regular,
                           const std::filesystem::path& bold) {
  return SetFaces(FontFace::Body, regular, bold);
}

bool FontLibrary::SetFaces(FontFace face, const std::filesystem::path& regular,
                           const std::filesystem::path& bold) {
  std::error_code ec;
  for (const auto& p : {regular, bold}) {
    if (!p.empty() && !std::filesystem::is_regular_file(p, ec)) {
      LogError("font file not found: " + p.string());
      return false;
    }
  }
  CloseAll();
  Files& files = files_[Index(face)];
  if (!regular.empty()) files.regular = regular;
  if (!bold.empty()) files.bold = bold;
  return true;
}

const std::filesystem::path& FontLibrary::FileOf(FontFace face, bool bold) const {
  const Files& own = files_[Index(face)];
  const Files& body = files_[0];
  if (bold) {
    if (!own.bold.empty()) return own.bold;
    if (!own.regular.empty()) return own.regular;
    return body.bold.empty() ? body.regular : body.bold;
  }
  return own.regular.empty() ? body.regular : own.regular;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, FontFace face) {
  if (!ttfReady_ || !available()) return nullptr;
  pixelSize = std::max(4, std::min(pixelSize, 512));
  auto key = std::make_tuple(pixelSize, bold, static_cast<int>(Index(face)));
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const auto& path = FileOf(face, bold);
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) LogError("cannot open font " + path.string() + ": " + TTF_GetError());
  open_[key] = font;
  return font;
}

}  // namespace hexfit
