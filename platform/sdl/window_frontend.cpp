#include "platform/sdl/window_frontend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/script/script.h"
#include "platform/sdl/video_driver.h"
#include "platform/sdl/window_placement.h"
#include "platform/sdl/window_renderer.h"
#include "platform/services/log.h"
#include "platform/services/process_time.h"

namespace hexfit {

namespace {

WindowRect UsableBounds(int display) {
  SDL_Rect usable{0, 0, 720, 1280};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    if (SDL_GetDisplayBounds(display, &usable) != 0) usable = {0, 0, 720, 1280};
  }
  return {usable.x, usable.y, usable.w, usable.h};
}

}  // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(Context& context, FontLibrary& fonts,
                                                     float windowScale, std::string& error,
                                                     const std::filesystem::path& sizeFile) {
  const bool initHere = !SDL_WasInit(SDL_INIT_VIDEO);
  if (initHere && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL falls back on a driver that shows nothing when it finds no display; a window there
  // would leave the game running unseen, at full speed, until someone kills it.
  error = RefuseInvisibleDriver(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER));
  if (!error.empty()) {
    if (initHere) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const Camera& cam = context.mainCamera();
  // A size asked for on the command line wins over the one the player left.
  std::optional<WindowSize> remembered;
  if (windowScale <= 0 && !sizeFile.empty()) remembered = ReadWindowSize(sizeFile);
  const WindowRect usable = UsableBounds(0);
  WindowRect at = PlaceWindow(usable, cam.screenSize.x, cam.screenSize.y, windowScale, remembered);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_Window* window = SDL_CreateWindow("Hexfit", at.x, at.y, at.w, at.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  // Only now are the decorations known: the window and its title bar fit the usable area.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    at = PlaceWindow(UsableBounds(display), cam.screenSize.x, cam.screenSize.y, windowScale,
                     remembered, top, bottom);
    SDL_SetWindowSize(window, at.w, at.h);
    SDL_SetWindowPosition(window, at.x, at.y);
  }
  WindowRenderer made = CreateWindowRenderer(window);
  if (!made.renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  auto front = std::unique_ptr<WindowFrontEnd>(
      new WindowFrontEnd(context, window, made.renderer, made.intoSurface, fonts));
  front->sizeFile_ = sizeFile;
  return front;
}

WindowFrontEnd::WindowFrontEnd(Context& context, SDL_Window* window, SDL_Renderer* renderer,
                               bool intoSurface, FontLibrary& fonts)
    : context_(context), window_(window), renderer_(renderer), intoSurface_(intoSurface) {
  SDL_RendererInfo info{};
  // A window's surface is presented as soon as it is handed over, whatever the renderer says.
  if (!intoSurface_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_, fonts);
  sceneRenderer_->RedrawChangedOnly(true, intoSurface_);
  gate_ = std::make_unique<RedrawGate>(*sceneRenderer_);
  // The frame the gate draws in case a change went unseen is drawn whole, for the same reason.
  gate_->onSafetyFrame = [this] { sceneRenderer_->RedrawAllNextFrame(); };
  SDL_StartTextInput();
  UpdateViewport();
  context_.SetMoveToBack([this] { MoveToBack(); });
}

WindowFrontEnd::~WindowFrontEnd() {
  context_.SetMoveToBack(nullptr);
  if (resizedByPlayer_ && !sizeFile_.empty()) {
    if (fullscreen()) SDL_SetWindowFullscreen(window_, 0);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (h >= kLeastWindowHeight) WriteWindowSize(sizeFile_, {w, h});
  }
  sceneRenderer_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WindowFrontEnd::UpdateViewport() {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_GetWindowSize(window_, &winW, &winH);
  outputW_ = outW;
  outputH_ = outH;
  gate_->Invalidate();
  box_ = Letterbox::Fit(outW, outH, winW, context_.mainCamera().screenSize);
  sceneRenderer_->SetViewport(box_.scale, box_.offsetX, box_.offsetY);
}

Vec2 WindowFrontEnd::WindowToScreen(float x, float y) const {
  return box_.ToScreen(x, y);
}

void WindowFrontEnd::MoveToBack() {
  SDL_MinimizeWindow(window_);
}

namespace {

// What is shown could have been lost (exposed, resized, restored), or a press or key may change
// it in ways worth showing at once: the next frame is drawn either way.
bool MayChangeWhatIsShown(Uint32 type) {
  switch (type) {
    case SDL_WINDOWEVENT:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_APP_DIDENTERFOREGROUND:
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return true;
    default:
      return false;
  }
}

}  // namespace

void WindowFrontEnd::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (MayChangeWhatIsShown(e.type)) gate_->Invalidate();
    // Exposed, resized, restored: what the window showed may be gone.
    if (e.type == SDL_WINDOWEVENT) presentWhole_ = true;
    // The kept picture is a render target, whose pixels these lose.
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      sceneRenderer_->RedrawAllNextFrame();
    }
    HandleEvent(e);
  }
}

void WindowFrontEnd::HandleEvent(const SDL_Event& e) {
  Input& in = context_.input();
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    // A touch also arrives as a synthetic mouse event; only the touch one counts.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        in.FeedMouseDown(WindowToScreen(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        in.FeedMouseUp(WindowToScreen(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        in.FeedMouseMove(WindowToScreen(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedFinger(e.tfinger);
      break;
    case SDL_KEYDOWN:
      FeedKey(e.key);
      break;
    case SDL_TEXTINPUT:
      in.FeedText(e.text.text);
      break;
    default:
      break;
  }
}

void WindowFrontEnd::HandleWindowEvent(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
  // A size the window manager reports is one the player chose; full screen is not a size.
  if (e.event == SDL_WINDOWEVENT_RESIZED && !fullscreen()) resizedByPlayer_ = true;
  if (e.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
  if (e.event == SDL_WINDOWEVENT_RESTORED || e.event == SDL_WINDOWEVENT_SHOWN) SetPaused(false);
}

// The game hears of a pause or a resume once, however many of SDL's events tell of it.
void WindowFrontEnd::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  context_.SendApplicationPause(paused);
}

void WindowFrontEnd::FeedFinger(const SDL_TouchFingerEvent& e) {
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  Vec2 p = WindowToScreen(e.x * winW, e.y * winH);
  const int id = TouchIdOfFinger(e.fingerId);
  Input& in = context_.input();
  if (e.type == SDL_FINGERDOWN) in.FeedTouchDown(id, p);
  if (e.type == SDL_FINGERMOTION) in.FeedTouchMove(id, p);
  if (e.type == SDL_FINGERUP) in.FeedTouchUp(id, p);
}

void WindowFrontEnd::FeedKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  Input& in = context_.input();
  const SDL_Keycode sym = e.keysym.sym;
  if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) in.FeedKey(Key::Back);
  if (sym == SDLK_BACKSPACE) in.FeedKey(Key::Backspace);
  if (sym == SDLK_F9) in.FeedKey(Key::F9);
  if (sym == SDLK_F11) ToggleFullscreen();
  if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) in.FeedKey(Key::Enter);
}

bool WindowFrontEnd::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowFrontEnd::ToggleFullscreen() {
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    LogWarning(std::string("full screen refused: ") + SDL_GetError());
  }
  UpdateViewport();
}

void WindowFrontEnd::SleepUntil(Uint64 deadline) {
  Uint64 now = SDL_GetPerformanceCounter();
  if (now >= deadline) return;
  // Whole milliseconds, rounded down: waking a little early costs nothing, since the deadline
  // of the next frame counts from this one's and not from when it woke.
  Uint64 ms = (deadline - now) * 1000 / SDL_GetPerformanceFrequency();
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

int WindowFrontEnd::Run(ScriptRunner* script) {
  const int64_t firstFrame = context_.frameCount(), firstDrawn = gate_->framesDrawn();
  // How much of the run was drawn says whether an idle screen really stays idle.
  struct Report {
    const WindowFrontEnd& window;
    int64_t frames, drawn;
    ~Report() {
      LogInfo("window: " + std::to_string(window.gate_->framesDrawn() - drawn) + " of " +
              std::to_string(window.context_.frameCount() - frames) + " frames drawn");
    }
  } report{*this, firstFrame, firstDrawn};
  if (script) script->screenshot = [this](const std::filesystem::path& f) { return Screenshot(f); };
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = freq / 60;
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 deadline = last;
  const double target = 1.0 / 60.0;
  gate_->Invalidate();
  while (!quit_) {
    PumpEvents();
    if (quit_) break;
    if (script) {
      ScriptRunner::Status s = script->Tick();
      if (s == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "%s\n", script->failure().c_str());
        context_.SetRenderer(nullptr);
        return 1;
      }
      if (s == ScriptRunner::Status::Finished) {
        context_.SetRenderer(nullptr);
        return 0;
      }
    }
    // A size change can come without its event (high-DPI moves between screens).
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (outW != outputW_ || outH != outputH_) UpdateViewport();
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / freq;
    last = now;
    // A long stall (dragging the window, a debugger) must not make the game leap ahead.
    dt = std::clamp(dt, 0.0, 0.1);
    context_.SetRenderer(gate_.get());
    context_.Step(script ? target : dt);
    const bool drew = gate_->drewLastFrame();
    if (drew) {
      Present();
      if (!presented_) {
        presented_ = true;
        LogInfo("first frame presented " + std::to_string(MillisecondsSinceStart()) +
                " ms after start");
      }
    }
    // A presented frame under vsync has waited for the display already; any other frame waits
    // for its turn here, so an unchanged screen costs the frame's logic and nothing more.
    Uint64 after = SDL_GetPerformanceCounter();
    if (drew && vsync_ && !paused_) {
      deadline = after;
    } else {
      deadline += period;
      // Far behind (a stall, a slow frame): start counting again instead of racing to catch up.
      if (after > deadline + period) deadline = after;
      SleepUntil(deadline);
    }
  }
  context_.SetRenderer(nullptr);
  return 0;
}

void WindowFrontEnd::Present() {
  if (!intoSurface_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_RenderFlush(renderer_);
  const std::vector<SDL_Rect>& changed = sceneRenderer_->lastChanged();
  if (presentWhole_) {
    SDL_UpdateWindowSurface(window_);
  } else if (!changed.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }
  presentWhole_ = false;
}

bool WindowFrontEnd::Screenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  sceneRenderer_->RenderFrame(context_);
  // What this frame changed is not presented with the next one.
  presentWhole_ = true;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                 s->pitch) == 0 &&
            IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) LogError("cannot write screenshot " + file.string());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace hexfit
