// The front end without a display: fixed 1/60 s frames as fast as the machine allows, input from
// a script, and PNG screenshots drawn by SDL's software renderer through the same scene
// renderer as the window.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/headless/script.h"

namespace hexfit {

class HeadlessFrontEnd {
 public:
  HeadlessFrontEnd(Context& context, FontLibrary& fonts);
  ~HeadlessFrontEnd();
  HeadlessFrontEnd(const HeadlessFrontEnd&) = delete;
  HeadlessFrontEnd& operator=(const HeadlessFrontEnd&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  // Runs the script to its end (or `frames` frames when there is none). Returns the exit
  // status: 0 done, 1 a script line failed (message on stderr).
  int Run(ScriptRunner* script, int frames, int maxFrames = 60 * 60 * 30);
  // Draws the world as it stands and writes it as a PNG.
  bool Screenshot(const std::filesystem::path& file);
  SceneRenderer& sceneRenderer() { return *sceneRenderer_; }

 private:
  void Step(double dt);
  bool presented_ = false;
  Context& context_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
};

}  // namespace hexfit
