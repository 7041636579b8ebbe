// Showing each screen of the main scene, from Show to the end of its show animation: how many
// frames it takes and the work of its costliest frame (the card and row refreshes are spread
// over frames so that no frame of a show does much).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "bench/support/bench_main_scene.h"
#include "bench/support/software_target.h"
#include "layout/image_set.h"
#include "layout/main_scene.h"
#include "layout/sound_library.h"
#include "model/levels/data_level_csv.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/engine/visual_version.h"
#include "screens/rewards/ui_achievement.h"
#include "screens/rewards/ui_daily.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_level.h"
#include "screens/shell/ui_menu_vertical.h"

namespace hexfit {
namespace {

struct MainScene {
  Context ctx;
  UIControl* control = nullptr;

  MainScene() {
    // Past the home's first show and the login gift, then every panel hidden again.
    control = &bench::BuildBareMainScene(ctx, 600);
    ctx.Step(1.0 / 60);
    PlayState::Current()->mPresentMode = *DataGameProgress::Instance()->GetGameModeData(25);  // 100 levels
  }

  // One show of `panel`: `frames` is the number of frames until its show animation has ended,
  // `worstMs` the costliest frame seen so far.
  void ShowOnce(UIDialog& panel, benchmark::State& state, double& worstMs, int& frames) {
    bool shown = false;
    frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    panel.Show(true, nullptr, [&] { shown = true; });
    // Show runs the screen's before-show work at once; it counts towards the first frame.
    // At least 20 frames: the achievement rows fill over 16, maybe past the animation.
    int showFrames = 0;
    while ((!shown || frames < 20) && frames < 600) {
      if (!shown) ++showFrames;
      ctx.Step(1.0 / 60);
      auto t1 = std::chrono::steady_clock::now();
      worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(t1 - t0).count());
      t0 = t1;
      ++frames;
    }
    frames = showFrames;
    state.PauseTiming();
    panel.Close(false, false, nullptr);
    ctx.Step(1.0 / 60);
    state.ResumeTiming();
  }
};

void ShowScreen(benchmark::State& state, std::function<UIDialog*(UIControl&)> pick,
                Define::GameMode mode) {
  MainScene scene;
  PlayState::Current()->gameMode = mode;
  if (mode == Define::GameMode::rotate) {
    PlayState::Current()->mPresentMode = *DataGameProgress::Instance()->GetRotateGameModeData(25);
  }
  UIDialog* panel = pick(*scene.control);
  if (!panel) {
    state.SkipWithError("no such panel in the main scene");
    return;
  }
  double worst = 0;
  int frames = 0;
  for (auto _ : state) scene.ShowOnce(*panel, state, worst, frames);
  state.counters["frames"] = frames;
  state.counters["worst_frame_ms"] = worst;
}

void BM_ShowHome(benchmark::State& s) {
  ShowScreen(
      s, [](UIControl& c) -> UIDialog* { return c.uihome; }, Define::GameMode::normal);
}
void BM_ShowMenu(benchmark::State& s) {
  ShowScreen(
      s, [](UIControl& c) -> UIDialog* { return c.uimenu; }, Define::GameMode::normal);
}
void BM_ShowBrainMenu(benchmark::State& s) {
  ShowScreen(
      s, [](UIControl& c) -> UIDialog* { return c.uiBrainMenu; }, Define::GameMode::rotate);
}
void BM_ShowLevel(benchmark::State& s) {
  ShowScreen(
      s, [](UIControl& c) -> UIDialog* { return c.uilevel; }, Define::GameMode::normal);
}
void BM_ShowBrainLevel(benchmark::State& s) {
  ShowScreen(
      s, [](UIControl& c) -> UIDialog* { return c.uiBrainLevel; }, Define::GameMode::rotate);
}
void BM_ShowDaily(benchmark::State& s) {
  ShowScreen(
      s, [](UIControl& c) -> UIDialog* { return c.uiDaily; }, Define::GameMode::daily);
}
void BM_ShowAchievement(benchmark::State& s) {
  ShowScreen(
      s, [](UIControl& c) -> UIDialog* { return c.uiAchievement; }, Define::GameMode::normal);
}
// Shows the panel `pick` names at once and steps `frames` frames, so it has appeared and
// settled; false (the benchmark skipped) when the scene has no such panel.
bool ShowSettled(benchmark::State& state, MainScene& scene,
                 const std::function<UIDialog*(UIControl&)>& pick, int frames) {
  UIDialog* panel = pick(*scene.control);
  if (!panel) {
    state.SkipWithError("no such panel in the main scene");
    return false;
  }
  panel->Show(false, nullptr, nullptr);
  for (int i = 0; i < frames; ++i) scene.ctx.Step(1.0 / 60);
  return true;
}

// A frame of a screen once it has appeared, drawn by the software renderer (the headless
// screenshots' and a window's fallback path).
void DrawnFrame(benchmark::State& state, std::function<UIDialog*(UIControl&)> pick) {
  MainScene scene;
  if (!ShowSettled(state, scene, pick, 30)) return;
  SoftwareFrames frames(scene.ctx);
  for (auto _ : state) scene.ctx.Step(1.0 / 60);
  state.counters["draw_calls"] = frames.renderer().drawCalls();
}

// A frame of a screen that has appeared and settled, as a window steps it: the frame's logic
// and the look at whether its picture changed, which it has not, so nothing is drawn.
// `changed_frames` counts the frames whose picture did move all the same.
void IdleFrame(benchmark::State& state, std::function<UIDialog*(UIControl&)> pick) {
  MainScene scene;
  if (!ShowSettled(state, scene, pick, 60)) return;
  VisualVersion version;
  const uint64_t settled = version.Read(scene.ctx);
  for (auto _ : state) {
    scene.ctx.Step(1.0 / 60);
    benchmark::DoNotOptimize(version.Read(scene.ctx));
  }
  state.counters["changed_frames"] = static_cast<double>(version.value() - settled);
}

void BM_IdleFrameHome(benchmark::State& s) {
  IdleFrame(s, [](UIControl& c) -> UIDialog* { return c.uihome; });
}
void BM_IdleFrameLevelList(benchmark::State& s) {
  IdleFrame(s, [](UIControl& c) -> UIDialog* { return c.uilevel; });
}
void BM_IdleFrameAchievements(benchmark::State& s) {
  IdleFrame(s, [](UIControl& c) -> UIDialog* { return c.uiAchievement; });
}

void BM_DrawnFrameHome(benchmark::State& s) {
  DrawnFrame(s, [](UIControl& c) -> UIDialog* { return c.uihome; });
}
void BM_DrawnFrameMenu(benchmark::State& s) {
  DrawnFrame(s, [](UIControl& c) -> UIDialog* { return c.uimenu; });
}
void BM_DrawnFrameLevelList(benchmark::State& s) {
  DrawnFrame(s, [](UIControl& c) -> UIDialog* { return c.uilevel; });
}
void BM_DrawnFrameAchievements(benchmark::State& s) {
  DrawnFrame(s, [](UIControl& c) -> UIDialog* { return c.uiAchievement; });
}
BENCHMARK(BM_IdleFrameHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrameLevelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrameAchievements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnFrameHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnFrameMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnFrameLevelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnFrameAchievements)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ShowHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowBrainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowBrainLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowDaily)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAchievement)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfit
