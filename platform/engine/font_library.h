// TrueType faces by pixel size. The regular and bold files come from settings; by default the
// DejaVu faces of the system.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>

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
  bool available() const { return !regular_.empty(); }

  static std::filesystem::path DefaultRegular();
  static std::filesystem::path DefaultBold();

 private:
  std::filesystem::path regular_;
  std::filesystem::path bold_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
  bool ttfReady_ = false;
};

}  // namespace hexfit
