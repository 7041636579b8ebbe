#include "app/app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/script_preparation.h"
#include "layout/demo_scene.h"
#include "layout/image_set.h"
#include "layout/scenes.h"
#include "layout/sound_library.h"
#include "layout/test_card.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_manager.h"
#include "platform/headless/headless_frontend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window_frontend.h"
#include "platform/services/data_folder.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "puzzle/level_solver.h"
#include "shell/ui_control.h"
#include "shell/ui_quit_window.h"

namespace hexfit {
namespace {

std::unique_ptr<ScriptRunner> LoadScript(Context& ctx, const std::string& file,
                                         std::string& error) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  ScriptParse parsed = ParseScript(text.str());
  if (!parsed.error.empty()) {
    error = parsed.error;
    return nullptr;
  }
  return std::make_unique<ScriptRunner>(ctx, std::move(parsed.commands));
}

// SDL's own start-up, once per process; the subsystems a front end needs are added by it.
struct SdlSession {
  SdlSession() {
    SDL_SetMainReady();
    ok = SDL_Init(SDL_INIT_EVENTS) == 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  }
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  bool ok = false;
};

}  // namespace

int RunApp(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hexfit: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }
  const Options& opts = parsed.options;
  if (opts.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }

  // Without a data folder the game still runs; it only cannot keep anything on disk.
  std::optional<std::filesystem::path> folder = EnsureDataFolder(opts.dataDir);
  if (folder) log::OpenFile(*folder / "hexfit.log");

  SdlSession sdl;
  if (!sdl.ok) {
    std::fprintf(stderr, "hexfit: SDL failed to start: %s\n", SDL_GetError());
    return 1;
  }
  PrepareSounds();
  Context ctx;
  if (opts.seed) ctx.SetRandomSeed(*opts.seed);
  if (opts.clock) ctx.SetClock(MakeFixedClock(*opts.clock));
  if (folder) {
    ctx.dataFolder = *folder;
    ctx.SetPreferences(OpenPreferenceStore(*folder / "prefs.sqlite"));
  }
  if (opts.level) {
    // A developer's shortcut: the controller opens the play screen on this level.
    UIControl::StartLevel start;
    start.mode = opts.level->mode == "rotate"  ? Define::GameMode::rotate
                 : opts.level->mode == "daily" ? Define::GameMode::daily
                                               : Define::GameMode::normal;
    start.chapter = opts.level->chapter;
    start.level = opts.level->level;
    UIControl::SetStartLevel(ctx, start);
  }
  LoadUiImageSet(ctx.resources());
  LoadSounds(ctx.resources());
  RegisterDemoScene(ctx);
  RegisterTestCard(ctx);
  RegisterGameScenes(ctx);
  FontLibrary fonts;

  std::unique_ptr<ScriptRunner> script;
  if (!opts.script.empty()) {
    std::string error;
    script = LoadScript(ctx, opts.script, error);
    if (!script) {
      std::fprintf(stderr, "hexfit: %s\n", error.c_str());
      return 2;
    }
    // `solve` plays the current level through the same input a player gives.
    InstallLevelSolver(*script);
    InstallStorePreparation(*script);
  }

  ctx.sceneManager().LoadScene(opts.testCard ? kTestCardScene
                               : opts.demo   ? kDemoScene
                                             : kLoadingScene);
  std::unique_ptr<WindowFrontEnd> window;
  if (!opts.headless) {
    std::string error;
    window = WindowFrontEnd::Open(ctx, fonts, opts.windowScale, error);
    if (!window) {
      std::fprintf(stderr, "hexfit: no display (%s); running headless\n", error.c_str());
    }
  }
  int status = 0;
  if (window) {
    // Sound only with a window: a headless run stays silent (and fast).
    ctx.SetAudio(SdlAudio::Open());
    // Without an Android bridge, "send the app to the background" minimises the window.
    UIQuitWindow::sendToBackground = [w = window.get()] { w->MoveToBack(); };
    status = window->Run(script.get());
    if (!opts.screenshot.empty() && !window->Screenshot(opts.screenshot))
      status = status ? status : 1;
  } else {
    HeadlessFrontEnd headless(ctx, fonts);
    if (!headless.ready()) return 1;
    // Without a script a headless run shows a few seconds of the game and ends.
    int frames = opts.frames >= 0 ? opts.frames : 180;
    status = headless.Run(script.get(), frames);
    if (!opts.screenshot.empty() && !headless.Screenshot(opts.screenshot))
      status = status ? status : 1;
  }
  UIQuitWindow::sendToBackground = nullptr;
  log::CloseFile();
  return status;
}

}  // namespace hexfit
