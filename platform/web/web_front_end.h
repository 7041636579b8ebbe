// The browser's front end: the game on the page's canvas, a frame on each of the browser's
// animation frames (the browser calls us; nothing loops or blocks), the 720 × 1280 layout
// letterboxed into whatever the page is, drawn at the device's pixel density so it stays sharp
// on phones. A touch is a touch and a mouse is the mouse (reported as the first touch too, as on
// the desktop), one of them per gesture: the mouse event a browser or SDL makes up from a touch
// is dropped, and so is the other kind while one kind is down. The browser's back button and
// Escape are the back key; a hidden page pauses the app. Run never returns: the page goes on
// calling frames until it is closed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/frontend/front_end.h"
#include "platform/frontend/letterbox.h"

namespace hexfit::web {

class WebFrontEnd : public FrontEnd {
 public:
  // Nullptr with `error` set when the page gives no canvas to draw on.
  static std::unique_ptr<WebFrontEnd> Open(Context& context, FontLibrary& fonts,
                                           std::string& error);
  ~WebFrontEnd() override;
  WebFrontEnd(const WebFrontEnd&) = delete;
  WebFrontEnd& operator=(const WebFrontEnd&) = delete;

  // Hands the frames to the browser and does not come back. A script's end is reported to the
  // page (the game plays on after it).
  int Run(ScriptRunner* script) override;
  bool Screenshot(const std::filesystem::path& file) override;
  // A page cannot hide itself: the player leaves it, as with the browser's back button.
  void MoveToBack() override;

 private:
  WebFrontEnd(Context& context, SDL_Window* window, SDL_Renderer* renderer, FontLibrary& fonts);
  static void FrameCallback(void* self);
  void Frame();
  void TickScript();
  void PumpEvents();
  void FollowStage();
  void UpdateViewport();
  Vec2 WindowToScreen(float x, float y) const;
  void OnMouseButton(const SDL_MouseButtonEvent& e);
  void OnFinger(const SDL_TouchFingerEvent& e);
  void Pause(bool paused);

  Context& context_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  ScriptRunner* script_ = nullptr;
  uint64_t urlHandler_ = 0;
  double stageWidth_ = 0, stageHeight_ = 0, pixelRatio_ = 0;
  Letterbox box_;  // where the layout sits in the output
  double lastFrameMs_ = 0;
  bool presented_ = false;
  bool paused_ = false;
  // The gesture going on: the mouse's button, or the fingers that went down.
  bool mouseDown_ = false;
  std::set<SDL_FingerID> fingers_;
  double lastTouchMs_ = -1e9;
};

}  // namespace hexfit::web
