/*
 * Runs the game from the browser's animation frames. Open makes the window and renderer, and Run
 * registers Frame, which takes the pending input, fits the view to the page, ticks a script if
 * there is one, steps the context and presents. Pointer positions pass through the letterbox of
 * the last fit, so input arrives in layout coordinates. The mouse and finger handlers share
 * mouseDown_, fingers_ and lastTouchMs_ to keep a gesture to one kind of pointer. The browser and
 * the context hold this object's address, so it must outlive their calls.
 */
#include "platform/web/web_front_end.h"

#include <SDL_image.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "platform/script/script.h"
#include "platform/services/log.h"
#include "platform/services/process_time.h"
#include "platform/services/url_opener.h"
#include "platform/web/web_page.h"

// Gets 1 and the failure text, or 0 and an empty text; the text is only lent for the call.
extern "C" void hexfit_script_ended(int failed, const char* message);

namespace hexfit::web {
namespace {

// A browser follows a touch with mouse events of its own for pages that do not take the touch;
// any such event this soon after a touch belongs to it.
constexpr double kTouchEchoMs = 800;

}  // namespace

std::unique_ptr<WebFrontEnd> WebFrontEnd::Open(Context& context, FontLibrary& fonts,
                                               std::string& error) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Touches stay touches: SDL would also report each as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Textures take their filtering from this hint when they are created, so it is set before there
  // is a renderer.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  StageSize stage = Stage();
  int w = std::max(1, static_cast<int>(stage.width)),
      h = std::max(1, static_cast<int>(stage.height));
  SDL_Window* window = SDL_CreateWindow("Hexfit", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        w, h, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    LogWarning(std::string("web: no WebGL (") + SDL_GetError() + "); drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<WebFrontEnd>(new WebFrontEnd(context, window, renderer, fonts));
}

WebFrontEnd::WebFrontEnd(Context& context, SDL_Window* window, SDL_Renderer* renderer,
                         FontLibrary& fonts)
    : context_(context), window_(window), renderer_(renderer) {
  // Must come before FollowStage, which ends by setting the viewport on the scene renderer.
  sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_, fonts);
  SDL_StartTextInput();
  FollowStage();
  context_.SetMoveToBack([this] { MoveToBack(); });
  // Links open in a new tab; the page never starts programs.
  urlHandler_ = SetUrlHandler([](const std::string& url) {
    if (!OpenAddress(url)) LogWarning("web: the browser blocked opening \"" + url + "\"");
    // The address counts as taken even when the tab was blocked.
    return true;
  });
}

WebFrontEnd::~WebFrontEnd() {
  // The context's callback captures this object, so it is withdrawn first. The scene renderer
  // draws through renderer_, and that belongs to the window, so they go in this order.
  ClearUrlHandler(urlHandler_);
  context_.SetMoveToBack(nullptr);
  sceneRenderer_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WebFrontEnd::FollowStage() {
  StageSize stage = Stage();
  // The ratio can change alone, for example when the window moves to a denser screen, and the
  // output's pixel count changes with it. The stored values begin at 0, so the constructor's call
  // gets past this test.
  if (stage.width == stageWidth_ && stage.height == stageHeight_ &&
      stage.pixelRatio == pixelRatio_) {
    return;
  }
  stageWidth_ = stage.width;
  stageHeight_ = stage.height;
  pixelRatio_ = stage.pixelRatio;
  // SDL sizes the canvas's pixels by the device's ratio and its CSS box by the window's size.
  SDL_SetWindowSize(window_, std::max(1, static_cast<int>(stage.width)),
                    std::max(1, static_cast<int>(stage.height)));
  UpdateViewport();
}

// The output is in device pixels and the window in CSS pixels: at a ratio of 2, a 400-wide window
// has an 800-wide output. Fit takes both because box_ serves drawing, done in output pixels, as
// well as pointer positions, given in window units.
void WebFrontEnd::UpdateViewport() {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_GetWindowSize(window_, &winW, &winH);
  box_ = Letterbox::Fit(outW, outH, winW, context_.mainCamera().screenSize);
  sceneRenderer_->SetViewport(box_.scale, box_.offsetX, box_.offsetY);
}

Vec2 WebFrontEnd::WindowToScreen(float x, float y) const {
  return box_.ToScreen(x, y);
}

void WebFrontEnd::MoveToBack() {
  LogInfo("web: leaving the page");
  LeavePage();
}

void WebFrontEnd::Pause(bool paused) {
  // The context hears of changes only; a second hidden event in a row stops here.
  if (paused == paused_) return;
  paused_ = paused;
  context_.SendApplicationPause(paused);
}

void WebFrontEnd::OnMouseButton(const SDL_MouseButtonEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  Input& in = context_.input();
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    // After a touch event at 5000 ms, a press at 5300 is dropped and one at 5800 is taken, since
    // the gap must be under 800. A dropped press leaves mouseDown_ false, so its release is
    // dropped too.
    if (!fingers_.empty() || emscripten_get_now() - lastTouchMs_ < kTouchEchoMs) return;
    mouseDown_ = true;
    in.FeedMouseDown(WindowToScreen(e.x, e.y));
  } else if (mouseDown_) {
    mouseDown_ = false;
    in.FeedMouseUp(WindowToScreen(e.x, e.y));
  }
}

void WebFrontEnd::OnFinger(const SDL_TouchFingerEvent& e) {
  lastTouchMs_ = emscripten_get_now();
  if (e.type == SDL_FINGERDOWN) {
    // The finger is not remembered, so its moves and its lift are ignored as well, even once the
    // mouse button is up.
    if (mouseDown_) return;  // the mouse's gesture goes on alone
    fingers_.insert(e.fingerId);
  } else if (!fingers_.count(e.fingerId)) {
    return;
  }
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  // SDL gives finger positions as fractions of the window: 0.5 on a 400-wide window is 200.
  Vec2 p = WindowToScreen(e.x * winW, e.y * winH);
  const int id = TouchIdOfFinger(e.fingerId);
  Input& in = context_.input();
  if (e.type == SDL_FINGERDOWN) in.FeedTouchDown(id, p);
  if (e.type == SDL_FINGERMOTION) in.FeedTouchMove(id, p);
  if (e.type == SDL_FINGERUP) {
    in.FeedTouchUp(id, p);
    fingers_.erase(e.fingerId);
  }
}

void WebFrontEnd::PumpEvents() {
  Input& in = context_.input();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN) Pause(true);
        if (e.window.event == SDL_WINDOWEVENT_SHOWN) Pause(false);
        if (e.window.event == SDL_WINDOWEVENT_RESIZED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // A width of 0 makes the comparison in FollowStage fail, and Frame calls that right
          // after the events.
          stageWidth_ = 0;  // looked at again below
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnMouseButton(e.button);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && fingers_.empty())
          in.FeedMouseMove(WindowToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(e.tfinger);
        break;
      case SDL_KEYDOWN:
        // A held key counts once; typed text arrives as SDL_TEXTINPUT and is not affected.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
          in.FeedKey(Key::Back);
        if (e.key.keysym.sym == SDLK_BACKSPACE) in.FeedKey(Key::Backspace);
        if (e.key.keysym.sym == SDLK_F9) in.FeedKey(Key::F9);
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
          in.FeedKey(Key::Enter);
        break;
      case SDL_TEXTINPUT:
        in.FeedText(e.text.text);
        break;
      default:
        break;
    }
  }
  // The page counts back presses itself; two since the last frame become two Back keys, after the
  // queued events.
  for (int n = TakeBackPresses(); n > 0; --n) in.FeedKey(Key::Back);
}

void WebFrontEnd::TickScript() {
  if (!script_) return;
  ScriptRunner::Status s = script_->Tick();
  if (s == ScriptRunner::Status::Running) return;
  const bool failed = s == ScriptRunner::Status::Failed;
  if (failed) {
    std::fprintf(stderr, "%s\n", script_->failure().c_str());
    LogError(script_->failure());
  } else {
    LogInfo("script finished " + std::to_string(MillisecondsSinceStart()) + " ms after start");
  }
  hexfit_script_ended(failed ? 1 : 0, failed ? script_->failure().c_str() : "");
  // Cleared last, because the report above reads the script's failure text. From the next frame
  // on, Frame measures its steps.
  script_ = nullptr;
}

void WebFrontEnd::FrameCallback(void* self) {
  static_cast<WebFrontEnd*>(self)->Frame();
}

void WebFrontEnd::Frame() {
  PumpEvents();
  FollowStage();
  // The step is chosen before the script ticks, so the frame in which a script ends still takes
  // 1/60 s. A measured gap of 5 s becomes 0.1 s.
  const double now = emscripten_get_now();
  // Scripted runs take fixed steps, as everywhere; a person's frames are measured, and a long
  // stall (a hidden tab) must not make the game leap ahead.
  double dt = script_ ? 1.0 / 60.0 : std::clamp((now - lastFrameMs_) / 1000.0, 0.0, 0.1);
  // Kept up in scripted frames too, so the first measured step after a script covers one frame and
  // not the whole run.
  lastFrameMs_ = now;
  TickScript();
  context_.SetRenderer(sceneRenderer_.get());
  context_.Step(dt);
  SDL_RenderPresent(renderer_);
  if (!presented_) {
    presented_ = true;
    PageStarted();
    LogInfo("first frame presented " + std::to_string(MillisecondsSinceStart()) +
            " ms after start");
  }
}

int WebFrontEnd::Run(ScriptRunner* script) {
  script_ = script;
  if (script) script->screenshot = [this](const std::filesystem::path& f) { return Screenshot(f); };
  // Left at 0, this would make the first measured step count the loading time, up to the 0.1 s
  // cap.
  lastFrameMs_ = emscripten_get_now();
  // The browser's animation frames drive the game from here on; what the caller holds on its
  // stack stays, since this never returns to it.
  emscripten_set_main_loop_arg(&WebFrontEnd::FrameCallback, this, 0, 1);
  return 0;
}

bool WebFrontEnd::Screenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The back buffer need not keep its picture after a present, so the scene is drawn again just
  // before its pixels are read.
  sceneRenderer_->RenderFrame(context_);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                 s->pitch) == 0 &&
            IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) LogError("cannot write screenshot " + file.string());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace hexfit::web
