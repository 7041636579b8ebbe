// TrueType faces by pixel size. The regular and bold files come from settings; by default the
// DejaVu faces of the system. A character those lack (a title in Chinese, say) is drawn in a
// face of the system that has it, found through fontconfig where the system has it.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/text_layout.h"

namespace hexfit {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Replaces the faces; empty keeps the current one. False (and an error line) when a file
  // cannot be opened, keeping the face it had.
  bool SetFaces(const std::filesystem::path& regular, const std::filesystem::path& bold);
  // nullptr when no face could be opened at all: texts are then skipped, never a crash.
  TTF_Font* Get(int pixelSize, bool bold);
  // The face of that size with its fallback: a system face that has a character it lacks.
  FontFace Face(int pixelSize, bool bold);
  // A face of the system at `pixelSize` that has `codepoint`; nullptr when there is none.
  TTF_Font* Fallback(uint32_t codepoint, int pixelSize, bool bold);
  bool available() const { return !regular_.empty(); }

  static std::filesystem::path DefaultRegular();
  static std::filesystem::path DefaultBold();

 private:
  std::filesystem::path regular_;
  std::filesystem::path bold_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
  bool ttfReady_ = false;
  // Faces found for characters, by file; the file found for each character asked about (empty:
  // none has it); the faces opened from them, by file, size and weight.
  std::vector<std::string> fallbackFiles_;
  std::map<std::pair<uint32_t, bool>, std::string> fallbackFor_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fallbackOpen_;
};

}  // namespace hexfit
