#include "app/app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder_lock.h"
#include "app/device_run.h"
#include "app/script_preparation.h"
#include "layout/demo_scene.h"
#include "layout/image_set.h"
#include "layout/scenes.h"
#include "layout/sound_library.h"
#include "layout/test_card.h"
#include "model/promotion/self_ad_define.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/content_folder.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/frontend/front_end.h"
#include "platform/headless/headless_frontend.h"
#include "platform/script/script.h"
#include "platform/script/script_file.h"
#include "platform/services/data_folder.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "screens/puzzle/level_solver.h"
#include "screens/shell/ui_control.h"
#ifdef __EMSCRIPTEN__
#include "app/web_page_queries.h"
#include "platform/web/synced_preference_store.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_front_end.h"
#include "platform/web/web_page.h"
#else
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window_frontend.h"
#endif

namespace hexfit {
namespace {

std::unique_ptr<ScriptRunner> LoadScript(Context& ctx, const std::string& file,
                                         std::string& error) {
  std::optional<std::string> text = ReadScriptFile(file, error);
  if (!text) return nullptr;
  ScriptParse parsed = ParseScript(*text);
  if (!parsed.error.empty()) {
    error = parsed.error;
    return nullptr;
  }
  return std::make_unique<ScriptRunner>(ctx, std::move(parsed.commands));
}

#ifdef __EMSCRIPTEN__
// In a browser there is only the page: the canvas, and the browser's sound when it has any.
// The page is the size the browser gives it, so no window size is kept.
std::unique_ptr<FrontEnd> OpenFrontEnd(Context& ctx, FontLibrary& fonts, const Options&,
                                       const std::optional<std::filesystem::path>&, bool& sound) {
  sound = false;
  std::string error;
  std::unique_ptr<web::WebFrontEnd> page = web::WebFrontEnd::Open(ctx, fonts, error);
  if (!page) {
    std::fprintf(stderr, "hexfit: the page gives nothing to draw on (%s)\n", error.c_str());
    return nullptr;
  }
  std::unique_ptr<AudioDevice> audio = web::WebAudio::Open();
  sound = audio != nullptr;
  ctx.SetAudio(std::move(audio));
  return page;
}

// The page's files lie beside the program at the root of its file system; the data folder is
// the browser's storage for the page, when the browser keeps any.
std::filesystem::path ProgramPlace() {
  return "/";
}
std::optional<std::filesystem::path> DataFolder(const Options& opts) {
  if (!web::StorageReady()) return std::nullopt;
  return EnsureDataFolder(opts.dataDir.empty() ? web::kDataFolder : opts.dataDir);
}
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& file) {
  return std::make_unique<web::SyncedPreferenceStore>(OpenPreferenceStore(file));
}
#else
// The window unless a headless run was asked for or no window can be had; then headless.
// nullptr when neither can draw. `sound` tells whether anything will be heard.
std::unique_ptr<FrontEnd> OpenFrontEnd(Context& ctx, FontLibrary& fonts, const Options& opts,
                                       const std::optional<std::filesystem::path>& folder,
                                       bool& sound) {
  sound = false;
  if (!opts.headless) {
    std::string error;
    if (std::unique_ptr<WindowFrontEnd> window =
            WindowFrontEnd::Open(ctx, fonts, opts.windowScale, error,
                                 folder ? *folder / "window-size.txt" : std::filesystem::path())) {
      // Sound only with a window that has a sound device: otherwise the run stays silent (and
      // loads no sound).
      std::unique_ptr<AudioDevice> audio = SdlAudio::Open();
      sound = audio != nullptr;
      ctx.SetAudio(std::move(audio));
      return window;
    }
    std::fprintf(stderr, "hexfit: no display (%s); running headless\n", error.c_str());
  }
  // Without a script a headless run shows a few seconds of the game and ends.
  auto headless =
      std::make_unique<HeadlessFrontEnd>(ctx, fonts, opts.frames >= 0 ? opts.frames : 180);
  if (!headless->ready()) return nullptr;
  // Tests of the limit itself set a shorter one than a script's five minutes.
  if (const char* limit = std::getenv("HEXFIT_SCRIPT_SECONDS")) {
    const int seconds = std::atoi(limit);
    if (seconds > 0) headless->maxScriptTime = std::chrono::seconds(seconds);
  }
  return headless;
}

std::filesystem::path ProgramPlace() {
  return ProgramFolder();
}
std::optional<std::filesystem::path> DataFolder(const Options& opts) {
  return EnsureDataFolder(opts.dataDir);
}
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& file) {
  return OpenPreferenceStore(file);
}
#endif

// Without its levels the game would open on empty chapter lists; better to stop and say where it
// looked.
void ReportMissingContent(const ContentSearch& search) {
  std::string places;
  for (const std::filesystem::path& place : search.tried)
    places += (places.empty() ? "" : ", ") + place.string();
  if (places.empty()) places = "nowhere: the program cannot tell where it is";
  std::fprintf(stderr,
               "hexfit: the game's levels are missing (looked in %s); the installation is "
               "incomplete, reinstall the game\n",
               OneLine(places).c_str());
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

// However the run ends, the workers are done before the program's end takes down what they
// draw and synthesize with.
struct WorkersSettled {
  ~WorkersSettled() {
    WaitForUiImages();
    WaitForSounds();
  }
};

// What the command line asks for, with everything it names checked before anything starts.
struct RunPlan {
  Options opts;
  std::optional<DeviceProfile> profile;
  std::filesystem::path content;
  std::string promoServer;  // the cross-promotion's server: the command line's, else the profile's
};

// The exit status when the run stops before it starts (help, or a bad argument, said at once);
// otherwise nothing, and `plan` is filled in.
std::optional<int> PlanRun(int argc, char** argv, RunPlan& plan) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hexfit: %s (see --help)\n", OneLine(parsed.error).c_str());
    return 2;
  }
  plan.opts = std::move(parsed.options);
  const Options& opts = plan.opts;
  if (opts.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  // A profile that cannot be read is a bad argument: said at once, before anything starts.
  if (!opts.device.empty()) {
    std::string error;
    plan.profile = ReadDeviceProfile(opts.device, error);
    if (!plan.profile) {
      std::fprintf(stderr, "hexfit: %s (see --help)\n", OneLine(error).c_str());
      return 2;
    }
  }
  ContentSearch content = FindContentFolder(ProgramPlace());
  if (!content.folder) {
    ReportMissingContent(content);
    return 1;
  }
  plan.content = *content.folder;
  plan.promoServer = !opts.promoServer.empty() ? opts.promoServer
                     : plan.profile            ? plan.profile->promoServer
                                               : "";
  if (!plan.promoServer.empty()) {
    std::string error;
    if (!SelfAdDefine::NormalizeServer(plan.promoServer, error)) {
      std::fprintf(stderr, "hexfit: %s: %s (see --help)\n", OneLine(plan.promoServer).c_str(),
                   error.c_str());
      return 2;
    }
  }
  return std::nullopt;
}

// The context as the command line sets it up: content, seed, clock, stored preferences (or a
// stand-in without a data folder) and where the game starts.
void SetUpContext(Context& ctx, const RunPlan& plan,
                  const std::optional<std::filesystem::path>& folder) {
  const Options& opts = plan.opts;
  ctx.resources().contentRoot = plan.content;
  if (opts.seed) ctx.SetRandomSeed(*opts.seed);
  if (opts.clock) ctx.SetClock(MakeFixedClock(*opts.clock));
  if (folder) {
    ctx.dataFolder = *folder;
    ctx.SetPreferences(OpenStore(*folder / "prefs.sqlite"));
  } else {
    // The game plays on, and the player is told that nothing of it is kept.
    ctx.SetPreferences(MakeStandInPreferenceStore());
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
  UIControl::SetStartEditor(ctx, opts.editor);
  SelfAdDefine::SetServer(ctx, plan.promoServer);
}

// The script to run with the game's ways of solving a level and preparing stored progress;
// nullptr after saying why it cannot be run.
std::unique_ptr<ScriptRunner> OpenScript(Context& ctx, const std::string& file) {
  std::string error;
  std::unique_ptr<ScriptRunner> script = LoadScript(ctx, file, error);
  if (!script) {
    // A script line is echoed in the error; it stays one line whatever the file holds.
    std::fprintf(stderr, "hexfit: %s\n", OneLine(error).c_str());
    return nullptr;
  }
  // `solve` plays the current level through the same input a player gives.
  InstallLevelSolver(*script);
  InstallStorePreparation(*script);
  return script;
}

// The art, the sounds (silent ones when nothing will be heard) and the scenes.
void LoadGame(Context& ctx, const std::filesystem::path& cache, bool sound) {
  LoadUiImageSet(ctx.resources(), cache);
  if (sound) {
    LoadSounds(ctx.resources());
  } else {
    LoadSilentSounds(ctx.resources());
  }
  RegisterDemoScene(ctx);
  RegisterTestCard(ctx);
  RegisterGameScenes(ctx);
}

// A second copy on a folder the first one uses: one line, and in a window a message box too,
// since a player who started it from the menu sees no terminal.
void SayAlreadyRunning(const Options& opts) {
  std::fprintf(stderr, "%s\n", DataFolderLock::kAlreadyRunning);
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (!opts.headless && display) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Hexfit", DataFolderLock::kAlreadyRunning,
                             nullptr);
  }
}

}  // namespace

int RunApp(int argc, char** argv) {
  RunPlan plan;
  if (std::optional<int> stop = PlanRun(argc, argv, plan)) return *stop;
  const Options& opts = plan.opts;
  // Without a data folder the game still runs; it only cannot keep anything on disk.
  std::optional<std::filesystem::path> folder = DataFolder(opts);
  std::optional<DataFolderLock> lock;
  if (folder) lock.emplace(*folder);
  if (lock && lock->state() == DataFolderLock::State::HeldElsewhere) {
    SayAlreadyRunning(opts);
    return 1;
  }
  if (folder) log::OpenFile(*folder / "hexfit.log");

  SdlSession sdl;
  if (!sdl.ok) {
    std::fprintf(stderr, "hexfit: SDL failed to start: %s\n", SDL_GetError());
    return 1;
  }
  // What the game draws and synthesizes for itself is kept there, so a later start only reads
  // it. Sound is made only where it can be heard; it overlaps the opening of the window.
  const std::filesystem::path cache = folder ? UsableCacheFolder(*folder) : std::filesystem::path();
  WorkersSettled workersSettled;
  PrepareUiImages(cache);
  if (!opts.headless) PrepareSounds(cache);
  Context ctx;
  SetUpContext(ctx, plan, folder);
  FontLibrary fonts;
  std::unique_ptr<ScriptRunner> script;
  if (!opts.script.empty() && !(script = OpenScript(ctx, opts.script))) return 2;

  // The front end installs its way of sending the app to the background in the context and
  // removes it when it goes, so it is gone before the log closes.
  bool sound = false;
  std::unique_ptr<FrontEnd> frontEnd = OpenFrontEnd(ctx, fonts, opts, folder, sound);
  if (!frontEnd) return 1;
  LoadGame(ctx, cache, sound);
  // The image set is in place, so the test ads and the debugger can be drawn with it.
  std::shared_ptr<SimulatedDevice> device;
  if (plan.profile) device = StartDeviceRun(ctx, std::move(*plan.profile));
  if (device && script) InstallDeviceCommands(*script, device);
  ctx.sceneManager().LoadScene(opts.testCard ? kTestCardScene
                               : opts.demo   ? kDemoScene
                                             : kLoadingScene);
#ifdef __EMSCRIPTEN__
  SetPageQueryContext(&ctx);
#endif
  int status = frontEnd->Run(script.get());
  if (!opts.screenshot.empty() && !frontEnd->Screenshot(opts.screenshot))
    status = status ? status : 1;
  frontEnd.reset();
  log::CloseFile();
  return status;
}

}  // namespace hexfit
