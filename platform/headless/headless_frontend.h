// The front end without a display: fixed 1/60 s frames as fast as the machine allows, input from
// a script, and PNG screenshots drawn by SDL's software renderer through the same scene
// renderer as the window.
#pragma once

#include <chrono>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/frontend/front_end.h"

namespace hexfit {

class HeadlessFrontEnd : public FrontEnd {
 public:
  // Without a script, Run shows `frames` frames of the game and ends.
  HeadlessFrontEnd(Context& context, FontLibrary& fonts, int frames = 0);
  ~HeadlessFrontEnd() override;
  HeadlessFrontEnd(const HeadlessFrontEnd&) = delete;
  HeadlessFrontEnd& operator=(const HeadlessFrontEnd&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  // Runs the script to its end (or the frames given at construction when there is none); a
  // script still running after `maxScriptTime` of real time fails the run.
  int Run(ScriptRunner* script) override;
  bool Screenshot(const std::filesystem::path& file) override;
  // There is nothing to hide: the request is noted (and counted) and the frames go on, as an
  // app in the background keeps running.
  void MoveToBack() override;
  int movedToBack() const { return movedToBack_; }
  SceneRenderer& sceneRenderer() { return *sceneRenderer_; }

  // Real time, not frames: headless frames run as fast as the machine goes, so a count of them
  // would end a script that waits on a slow server sooner the faster the build.
  std::chrono::milliseconds maxScriptTime = std::chrono::minutes(5);

 private:
  void Step(double dt);
  int frames_;
  int movedToBack_ = 0;
  bool presented_ = false;
  Context& context_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
};

}  // namespace hexfit
