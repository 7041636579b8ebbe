// TrueType faces by role and pixel size. Two roles: the body face for sentences and the
// display face for titles, buttons and numbers, each with a regular and a bold file. By
// default the body is Lato and the display Quicksand, from Debian's font packages; a role
// whose files are missing falls back to the body face, and the body to DejaVu, so a system
// with only DejaVu still draws every text. Environment settings name other files.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/engine/font_face.h"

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
};

}  // namespace hexfit
