// TrueType faces by role and pixel size. Two roles: the body face for sentences and the
// display face for titles, buttons and numbers, each with a regular and a bold file. By
// default the body is Lato and the display Quicksand, from Debian's font packages; a role
// whose files are missing falls back to the body face, and the body to DejaVu, so a system
// with only DejaVu still draws every text. Environment settings name other files. A character
// the faces lack (a title in Chinese, say) is drawn in a face of the system that has it, found
// through fontconfig where the system has it.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/font_face.h"
#include "platform/engine/text_layout.h"

namespace hexfit {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Replaces the body faces; empty keeps the current one. False (and an error line) when a
  // file cannot be opened, keeping the face it had.
  bool SetFaces(const std::filesystem::path& regular, const std::filesystem::path& bold);
  // The same for one role.
  bool SetFaces(FontFace face, const std::filesystem::path& regular,
                const std::filesystem::path& bold);
  // nullptr when no face could be opened at all: texts are then skipped, never a crash.
  TTF_Font* Get(int pixelSize, bool bold, FontFace face = FontFace::Body);
  // The face of that size with its fallback: a system face that has a character it lacks.
  TextFaces Faces(int pixelSize, bool bold, FontFace face = FontFace::Body);
  // A face of the system at `pixelSize` that has `codepoint`; nullptr when there is none.
  TTF_Font* Fallback(uint32_t codepoint, int pixelSize, bool bold);
  bool available() const { return !files_[0].regular.empty(); }
  // The file a role draws with, after the fallbacks.
  const std::filesystem::path& FileOf(FontFace face, bool bold) const;

  static std::filesystem::path DefaultRegular();
  static std::filesystem::path DefaultBold();
  static std::filesystem::path DefaultDisplayRegular();
  static std::filesystem::path DefaultDisplayBold();

 private:
  struct Files {
    std::filesystem::path regular;
    std::filesystem::path bold;
  };
  void CloseAll();
  std::array<Files, 2> files_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> open_;
  bool ttfReady_ = false;
  // Faces found for characters, by file; the file found for each character asked about (empty:
  // none has it); the faces opened from them, by file, size and weight.
  std::vector<std::string> fallbackFiles_;
  std::map<std::pair<uint32_t, bool>, std::string> fallbackFor_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fallbackOpen_;
};

}  // namespace hexfit
