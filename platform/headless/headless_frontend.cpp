/*
 * Plays the game without a window: a frame is one context step of fixed length, and drawing goes
 * into an SDL surface in memory. Run alternates script ticks with Step, so input fed by a tick is
 * there for the frame that follows it. The script's screenshot hook leads back to Screenshot,
 * which draws the scene as the last step left it. Surface, software renderer and scene renderer
 * are built in that order, each on the one before; if SDL cannot make the first two, frames still
 * run but screenshots fail.
 */
#include "platform/headless/headless_frontend.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/script/script.h"
#include "platform/services/log.h"
#include "platform/services/png_file.h"
#include "platform/services/process_time.h"

namespace hexfit {

HeadlessFrontEnd::HeadlessFrontEnd(Context& context, FontLibrary& fonts, int frames)
    : frames_(frames), context_(context) {
  // The callback captures `this`, so the destructor has to take it back from the context.
  context_.SetMoveToBack([this] { MoveToBack(); });
  const Camera& cam = context.mainCamera();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(cam.screenSize.x),
                                            static_cast<int>(cam.screenSize.y), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    LogError(std::string("software renderer unavailable: ") + SDL_GetError());
    return;
  }
  // SDL reads this hint when a texture is created, so it is set before the scene renderer can make
  // one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_, fonts);
}

HeadlessFrontEnd::~HeadlessFrontEnd() {
  context_.SetMoveToBack(nullptr);
  // Taken down in the reverse order of building: the scene renderer draws through renderer_, which
  // draws into surface_.
  sceneRenderer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessFrontEnd::Screenshot(const std::filesystem::path& file) {
  if (!sceneRenderer_) return false;
  sceneRenderer_->RenderFrame(context_);
  // SDL may queue draw calls; unless they are flushed, the surface could be saved without the last
  // of them.
  SDL_RenderFlush(renderer_);
  // Frames are drawn only now and then here: their textures are not kept between them.
  sceneRenderer_->ReleaseTextures();
  if (!SaveSurfacePng(surface_, file)) {
    LogError("cannot write screenshot " + file.string());
    return false;
  }
  return true;
}

void HeadlessFrontEnd::MoveToBack() {
  ++movedToBack_;
  LogInfo("sent to the background (headless: nothing to hide, the frames go on)");
}

void HeadlessFrontEnd::Step(double dt) {
  // The first frame is drawn like a window's would be, so start-up can be timed to a
  // presented frame; later ones are drawn only for screenshots.
  if (!presented_ && sceneRenderer_) context_.SetRenderer(sceneRenderer_.get());
  context_.Step(dt);
  if (!presented_) {
    // From here on steps run with no renderer set, which keeps the later frames cheap.
    context_.SetRenderer(nullptr);
    if (sceneRenderer_) sceneRenderer_->ReleaseTextures();
    presented_ = true;
    LogInfo("first frame presented " + std::to_string(MillisecondsSinceStart()) +
            " ms after start");
  }
}

int HeadlessFrontEnd::Run(ScriptRunner* script) {
  const double dt = 1.0 / 60.0;
  if (script) {
    script->screenshot = [this](const std::filesystem::path& f) { return Screenshot(f); };
    const auto deadline = std::chrono::steady_clock::now() + maxScriptTime;
    // The limit is looked at between frames only, so a tick or step that blocks is not cut short.
    while (std::chrono::steady_clock::now() < deadline) {
      ScriptRunner::Status s = script->Tick();
      if (s == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "%s\n", script->failure().c_str());
        LogError(script->failure());
        return 1;
      }
      if (s == ScriptRunner::Status::Finished) {
        // The monotonic clock as well, finer than the start's clock ticks, for a timer that
        // noted it when it started the process.
        const double monotonicMs = std::chrono::duration<double, std::milli>(
                                       std::chrono::steady_clock::now().time_since_epoch())
                                       .count();
        LogInfo("script finished " + std::to_string(MillisecondsSinceStart()) +
                " ms after start (monotonic clock " + std::to_string(monotonicMs) + " ms)");
        return 0;
      }
      Step(dt);
    }
    const std::string limit = LogNumber(std::chrono::duration<double>(maxScriptTime).count());
    std::fprintf(stderr, "script did not finish within %s seconds\n", limit.c_str());
    LogError("script did not finish within " + limit + " seconds");
    return 1;
  }
  // With the default of 0 frames nothing is stepped and the run succeeds; 120 frames advance the
  // game by two seconds.
  for (int i = 0; i < frames_; ++i) Step(dt);
  return 0;
}

}  // namespace hexfit
