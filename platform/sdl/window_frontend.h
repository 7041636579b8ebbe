// The desktop front end: a resizable, high-DPI aware window that shows the 720 × 1280 layout
// letterboxed, at 60 frames a second (vsync where the driver has it). It opens within the
// desktop's usable area at the size the player left it, F11 switches it to full screen and
// back, and its size is kept for the next start (window_placement.h). The mouse is the first
// touch, real touches are touches, Escape and the Android back key are the back key, and
// minimising or SDL's background events pause the app. A frame whose picture would not change
// is stepped but not drawn (see redraw_gate.h), and one that changes little redraws only that
// (SceneRenderer::RedrawChangedOnly; window_renderer.h says what it draws with). Without a display
// there is no window: SDL's invisible drivers count as none unless SDL_VIDEODRIVER names them.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/frontend/front_end.h"
#include "platform/frontend/letterbox.h"
#include "platform/sdl/redraw_gate.h"

namespace hexfit {

class WindowFrontEnd : public FrontEnd {
 public:
  // nullptr with `error` set when no window can be had (no display, say). `sizeFile` keeps
  // the window's size between starts (none: fit the desktop every time); a `windowScale`
  // above 0 asks for that share of the layout instead.
  static std::unique_ptr<WindowFrontEnd> Open(Context& context, FontLibrary& fonts,
                                              float windowScale, std::string& error,
                                              const std::filesystem::path& sizeFile = {});
  ~WindowFrontEnd() override;
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Runs until the window is closed or the script ends.
  int Run(ScriptRunner* script) override;
  bool Screenshot(const std::filesystem::path& file) override;
  // On the desktop the window is minimised (which pauses the app until it is restored).
  void MoveToBack() override;
  void RequestQuit() { quit_ = true; }
  // Frames drawn and presented so far (the others were stepped only).
  int64_t framesDrawn() const { return gate_->framesDrawn(); }
  SDL_Window* window() const { return window_; }
  // Full screen on the desktop's own mode, or back to the window it was.
  void ToggleFullscreen();
  bool fullscreen() const;

 private:
  WindowFrontEnd(Context& context, SDL_Window* window, SDL_Renderer* renderer, bool intoSurface,
                 FontLibrary& fonts);
  // Shows the frame just drawn: the renderer's present, or the changed parts of the window's
  // surface when drawing into it.
  void Present();
  // Every waiting SDL event, each asking for a redraw when it may change what is shown.
  void PumpEvents();
  void HandleEvent(const SDL_Event& e);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void SetPaused(bool paused);
  void FeedFinger(const SDL_TouchFingerEvent& e);
  void FeedKey(const SDL_KeyboardEvent& e);
  void UpdateViewport();
  Vec2 WindowToScreen(float x, float y) const;  // window points to layout screen points
  // Waits until `deadline` (performance counter), for the 60 frames a second cap.
  static void SleepUntil(Uint64 deadline);

  Context& context_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool intoSurface_ = false;  // see window_renderer.h
  bool presentWhole_ = true;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  std::unique_ptr<RedrawGate> gate_;
  int outputW_ = 0, outputH_ = 0;  // output pixels the viewport was worked out for
  bool vsync_ = false;
  bool quit_ = false;
  bool paused_ = false;
  bool presented_ = false;
  Letterbox box_;  // where the layout sits in the output
  std::filesystem::path sizeFile_;
  bool resizedByPlayer_ = false;
};

}  // namespace hexfit
