#include "platform/engine/font_library.h"

#include <algorithm>
#include <cstdlib>

#if HEXFIT_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

// The file of a system face that has `codepoint`, as fontconfig finds it; empty when none has
// it (or the system has no fontconfig).
#if HEXFIT_HAS_FONTCONFIG
// The system's font configuration, read on the first look-up and let go of at the end.
struct FontConfig {
  FcConfig* config = FcInitLoadConfigAndFonts();
  ~FontConfig() {
    if (config) FcConfigDestroy(config);
    FcFini();
  }
};
#endif

std::string FindFaceFor(uint32_t codepoint, bool bold) {
#if HEXFIT_HAS_FONTCONFIG
  static FontConfig system;
  FcConfig* config = system.config;
  if (!config) return "";
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, codepoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  FcCharSet* has = nullptr;
  FcChar8* path = nullptr;
  // The best match need not have the character: only one that has it will do.
  if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
      FcCharSetHasChar(has, codepoint) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file = reinterpret_cast<const char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return file;
#else
  (void)codepoint;
  (void)bold;
  return "";
#endif
}

}  // namespace

std::filesystem::path FontLibrary::DefaultRegular() {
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
  ttfReady_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ttfReady_) LogError(std::string("font system unavailable: ") + TTF_GetError());
  regular_ = DefaultRegular();
  bold_ = DefaultBold();
  if (bold_.empty()) bold_ = regular_;
  if (regular_.empty()) LogError("no TrueType font found; texts will not be drawn");
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  for (auto& [key, font] : fallbackOpen_) {
    if (font) TTF_CloseFont(font);
  }
}

bool FontLibrary::SetFaces(const std::filesystem::path& regular,
                           const std::filesystem::path& bold) {
  std::error_code ec;
  for (const auto& p : {regular, bold}) {
    if (!p.empty() && !std::filesystem::is_regular_file(p, ec)) {
      LogError("font file not found: " + p.string());
      return false;
    }
  }
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  open_.clear();
  if (!regular.empty()) regular_ = regular;
  if (!bold.empty()) bold_ = bold;
  return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  if (!ttfReady_ || regular_.empty()) return nullptr;
  pixelSize = std::max(4, std::min(pixelSize, 512));
  auto key = std::make_pair(pixelSize, bold);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const auto& path = bold ? bold_ : regular_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) LogError("cannot open font " + path.string() + ": " + TTF_GetError());
  open_[key] = font;
  return font;
}

FontFace FontLibrary::Face(int pixelSize, bool bold) {
  return FontFace(Get(pixelSize, bold), [this, pixelSize, bold](uint32_t codepoint) {
    return Fallback(codepoint, pixelSize, bold);
  });
}

TTF_Font* FontLibrary::Fallback(uint32_t codepoint, int pixelSize, bool bold) {
  if (!ttfReady_) return nullptr;
  pixelSize = std::max(4, std::min(pixelSize, 512));
  auto open = [&](const std::string& file) -> TTF_Font* {
    auto key = std::make_tuple(file, pixelSize, bold);
    auto it = fallbackOpen_.find(key);
    if (it != fallbackOpen_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) LogWarning("cannot open the font " + file + ": " + TTF_GetError());
    fallbackOpen_[key] = font;
    return font;
  };
  // A face found already for other characters often has this one too (a whole title in one
  // script): asking the system for every character would cost far more.
  for (const std::string& file : fallbackFiles_) {
    TTF_Font* font = open(file);
    if (font && TTF_GlyphIsProvided32(font, codepoint)) return font;
  }
  auto known = fallbackFor_.find({codepoint, bold});
  if (known == fallbackFor_.end()) {
    known =
        fallbackFor_.emplace(std::make_pair(codepoint, bold), FindFaceFor(codepoint, bold)).first;
    const std::string& file = known->second;
    if (!file.empty() &&
        std::find(fallbackFiles_.begin(), fallbackFiles_.end(), file) == fallbackFiles_.end()) {
      LogInfo("texts: characters the game's face lacks are drawn in " + file);
      fallbackFiles_.push_back(file);
    }
  }
  if (known->second.empty()) return nullptr;
  TTF_Font* font = open(known->second);
  return font && TTF_GlyphIsProvided32(font, codepoint) ? font : nullptr;
}

}  // namespace hexfit
