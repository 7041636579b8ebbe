/*
 * Turns a role, weight and pixel size into an open SDL_ttf font, and finds substitutes for single
 * characters through fontconfig. The constructor settles one file per role and weight, FileOf
 * fills the gaps between them, and Get opens the result on first use and keeps the handle in a
 * map. Faces pairs such a font with a callback into Fallback, which has its own caches of files,
 * answers and handles. The library owns every handle it gives out: SetFaces and the destructor
 * close them all, so a pointer must not be kept across either.
 */
#include "platform/engine/font_library.h"

#include <algorithm>
#include <cstdlib>

#if HEXFIT_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "platform/services/log.h"

namespace hexfit {
namespace {

// The order of the list is the order of preference. The error_code overload makes a path that
// cannot be examined count as absent instead of throwing.
std::filesystem::path FirstExisting(std::initializer_list<const char*> candidates) {
  for (const char* c : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(c, ec)) return c;
  }
  return {};
}

// A variable that is set but empty counts as unset, so the built-in candidates are still tried.
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

size_t Index(FontFace face) {
  return face == FontFace::Display ? 1 : 0;
}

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

// The file of a system face that has `codepoint`, as fontconfig finds it; empty when none has
// it (or the system has no fontconfig).
std::string FindFaceFor(uint32_t codepoint, bool bold) {
#if HEXFIT_HAS_FONTCONFIG
  static FontConfig system;
  FcConfig* config = system.config;
  if (!config) return "";
  // Fontconfig expects both substitution calls below before FcFontMatch. The family and weight are
  // only preferences there, so the match may differ from either.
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
    // The path belongs to the match, so it is copied before the match is destroyed.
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

// Lato reads well in sentences and is narrow enough that the longer lines of the pop-ups fit
// at a fixed size; DejaVu stays as the face every Debian system has.
std::filesystem::path FontLibrary::DefaultRegular() {
  // A path from the environment is returned without a look at the disk; a file that cannot be
  // opened shows up only in Get.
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
  // Only the body needs this. An empty display slot stays empty, and FileOf resolves it at each
  // request.
  if (files_[0].bold.empty()) files_[0].bold = files_[0].regular;
  // available() checks this one path, so without it Get returns nullptr for the display role too,
  // even if its files were found.
  if (files_[0].regular.empty()) LogError("no TrueType font found; texts will not be drawn");
}

FontLibrary::~FontLibrary() {
  CloseAll();
}

void FontLibrary::CloseAll() {
  for (auto& [key, font] : open_) {
    // A null entry records a file that failed to open, so there is nothing to close.
    if (font) TTF_CloseFont(font);
  }
  open_.clear();
  for (auto& [key, font] : fallbackOpen_) {
    if (font) TTF_CloseFont(font);
  }
  fallbackOpen_.clear();
}

bool FontLibrary::SetFaces(const std::filesystem::path& regular,
                           const std::filesystem::path& bold) {
  return SetFaces(FontFace::Body, regular, bold);
}

// Both paths are checked before anything changes, so a refused call leaves files and open fonts as
// they were.
bool FontLibrary::SetFaces(FontFace face, const std::filesystem::path& regular,
                           const std::filesystem::path& bold) {
  std::error_code ec;
  for (const auto& p : {regular, bold}) {
    if (!p.empty() && !std::filesystem::is_regular_file(p, ec)) {
      LogError("font file not found: " + p.string());
      return false;
    }
  }
  // The keys of open_ hold size, weight and role but no path; without this, Get would go on
  // returning fonts of the replaced file.
  CloseAll();
  Files& files = files_[Index(face)];
  if (!regular.empty()) files.regular = regular;
  if (!bold.empty()) files.bold = bold;
  return true;
}

// A role's own regular file comes before the body's bold: with only Quicksand-Medium found, bold
// display text keeps that face and loses the weight. The body's files are used only when the role
// has neither.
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
  // Clamped before the key is built, so requests for 600 and 512 share one entry, as do 2 and 4.
  pixelSize = std::max(4, std::min(pixelSize, 512));
  auto key = std::make_tuple(pixelSize, bold, static_cast<int>(Index(face)));
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const auto& path = FileOf(face, bold);
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) LogError("cannot open font " + path.string() + ": " + TTF_GetError());
  // A failure is stored as null too, so a bad file is tried and logged once per key rather than at
  // every request.
  open_[key] = font;
  return font;
}

TextFaces FontLibrary::Faces(int pixelSize, bool bold, FontFace face) {
  // The callback captures this library by pointer, so the result must not outlive it. The size is
  // passed on unclamped, since Fallback applies the same limits itself.
  return TextFaces(Get(pixelSize, bold, face), [this, pixelSize, bold](uint32_t codepoint) {
    return Fallback(codepoint, pixelSize, bold);
  });
}

TTF_Font* FontLibrary::Fallback(uint32_t codepoint, int pixelSize, bool bold) {
  if (!ttfReady_) return nullptr;
  pixelSize = std::max(4, std::min(pixelSize, 512));
  // Opens a file at the current size and weight once; as in Get, a null result is remembered.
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
    // Files are tried in the order they were found, whatever weight they were found for: one found
    // for regular text can serve bold text as well.
    TTF_Font* font = open(file);
    if (font && TTF_GlyphIsProvided32(font, codepoint)) return font;
  }
  // Empty answers are kept as well, so a character that no system face has costs one search per
  // weight, not one per drawing.
  auto known = fallbackFor_.find({codepoint, bold});
  if (known == fallbackFor_.end()) {
    known =
        fallbackFor_.emplace(std::make_pair(codepoint, bold), FindFaceFor(codepoint, bold)).first;
    const std::string& file = known->second;
    // The file may be listed already, for instance when it could not be opened in the loop above;
    // the check keeps the list free of duplicates and the log to one line per file.
    if (!file.empty() &&
        std::find(fallbackFiles_.begin(), fallbackFiles_.end(), file) == fallbackFiles_.end()) {
      LogInfo("texts: characters the game's face lacks are drawn in " + file);
      fallbackFiles_.push_back(file);
    }
  }
  if (known->second.empty()) return nullptr;
  TTF_Font* font = open(known->second);
  // Asked again of the opened font, because only the file name was kept from the match: in a
  // collection, TTF_OpenFont takes the first face, which need not be the one fontconfig meant.
  return font && TTF_GlyphIsProvided32(font, codepoint) ? font : nullptr;
}

}  // namespace hexfit
