// The play screen of a twelve-piece level (two tray rows): one frame while a piece is dragged
// over the board, with and without a software render, one frame while nobody touches it (as a
// window steps it: the frame's logic and the look at whether its picture changed), a drawn
// frame beside a bare loop of the same blits, the level start, and the drag frame again with the
// whole ad layer running on a simulated device (every network started, a test banner showing).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/bench_main_scene.h"
#include "bench/support/software_target.h"
#include "layout/image_set.h"
#include "layout/main_scene.h"
#include "layout/sound_library.h"
#include "model/levels/data_level_csv.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/play_state.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/engine/visual_version.h"
#include "screens/puzzle/level_solver.h"
#include "screens/puzzle/ui_block_container.h"
#include "screens/puzzle/ui_game.h"
#include "screens/shell/ui_control.h"

namespace hexfit {
namespace {

constexpr int kChapter = 25;
constexpr int kLevel = 76;  // twelve pieces

// The start-up check's server for the runs with ads: answers 0 on a free port of 127.0.0.1.
struct CheckServer {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  CheckServer() {
    server.Get("/check", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("0", "text/plain");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~CheckServer() {
    server.stop();
    thread.join();
  }
};

DeviceProfile AdsEverywhere(int port) {
  DeviceProfile p;
  const std::string check = "http://127.0.0.1:" + std::to_string(port) + "/check";
  p.params = {{"ad_provider", "admob=1;fb=1;ironsrc=1;vg=1;sld=1;own=1"},
              {"ad_opts", "banner_on=1;full_on=1;video_on=1;rewardedvideo_on=1"},
              {"full_opts_extra", "times=3;video_cap=5;video_menu=10"},
              {"banner_opts", "admob_b=70;fb_b=30"},
              {"full_opts", "admob_f=50;fb_f=50"},
              {"video_opts", "vg_v=50;sld_v=50"},
              {"admob_ids", "admob_b=bench-banner;admob_f=bench-interstitial"},
              {"fb_ids", "fb_b=bench-fb;fb_f=bench-fb-f"},
              {"ironsrc_ids", "ironsrc_b=bench-key"},
              {"ip_filter", "exe=1;check=" + check}};
  return p;
}

struct PlayScene {
  Context ctx;
  UIGame* game = nullptr;
  std::unique_ptr<CheckServer> server;
  std::shared_ptr<SimulatedDevice> device;

  explicit PlayScene(bool withAds = false) {
    if (withAds) {
      server = std::make_unique<CheckServer>();
      LoadUiImageSet(ctx.resources());
      device = SimulatedDevice::Install(ctx, AdsEverywhere(server->port));
    }
    // The play screen alone, as the level list leaves it.
    UIControl& control = bench::BuildBareMainScene(ctx, 1);
    game = control.uigame;
    PlayState::Current()->gameMode = Define::GameMode::normal;
    PlayState::Current()->mPresentMode = *DataGameProgress::Instance()->GetGameModeData(kChapter);
    PlayState::Current()->mPresentLevelId = kLevel;
    if (game->IsShow()) {
      game->StartNewGame();
    } else {
      game->Show(false, nullptr, nullptr);
    }
    for (int i = 0; i < 30; ++i) ctx.Step(1.0 / 60);
    if (withAds) {
      // Until the gate has let the networks in and a banner shows (the check goes over a real
      // socket, so real time passes too).
      AdSdk* sdk = AdSdk::Instance();
      for (int i = 0; i < 60 * 30 && !(sdk->adList.size() == 6 && sdk->currentBanner); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ctx.Step(1.0 / 60);
      }
      if (!sdk->currentBanner) std::fprintf(stderr, "play_bench: the ad layer did not start\n");
    }
  }

  // Picks up the last piece and holds it over the board; frames then sway it between two
  // points near its place, so every frame moves it and tests the match.
  Vec2 a, b;
  void PickUp() {
    UIBlockContainer& piece = *game->blockContainerList.back();
    Vec2 press = *LevelSolver::PressPoint(ctx, piece);
    a = LevelSolver::DropPoint(ctx, piece, game->blockCombinationInBoardList[piece.id - 1]);
    b = a + Vec2{40, 25};
    ctx.input().FeedMouseDown(press);
    ctx.Step(1.0 / 60);
    ctx.input().FeedMouseMove(a);
    ctx.Step(1.0 / 60);
  }
  int64_t frame = 0;
  void DragFrame() {
    ctx.input().FeedMouseMove(++frame % 2 ? b : a);
    ctx.Step(1.0 / 60);
  }
};

void BM_DragFrameUpdate(benchmark::State& state) {
  PlayScene scene;
  scene.PickUp();
  for (auto _ : state) scene.DragFrame();
}
BENCHMARK(BM_DragFrameUpdate)->Unit(benchmark::kMicrosecond);

// `changed_frames` counts the frames whose picture moved all the same (it should not). The
// hint button's pulse after 20 idle seconds is a change of its own, so it is put off here.
void BM_IdleFrame(benchmark::State& state) {
  PlayScene scene;
  for (int i = 0; i < 60; ++i) scene.ctx.Step(1.0 / 60);
  scene.game->tipCountDownTime = 1e9f;
  VisualVersion version;
  const uint64_t settled = version.Read(scene.ctx);
  for (auto _ : state) {
    scene.ctx.Step(1.0 / 60);
    benchmark::DoNotOptimize(version.Read(scene.ctx));
  }
  state.counters["changed_frames"] = static_cast<double>(version.value() - settled);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_DragFrameUpdateWithAds(benchmark::State& state) {
  PlayScene scene(true);
  scene.PickUp();
  for (auto _ : state) scene.DragFrame();
  state.counters["networks"] = static_cast<double>(AdSdk::Instance()->adList.size());
}
BENCHMARK(BM_DragFrameUpdateWithAds)->Unit(benchmark::kMicrosecond);

void BM_DragFrameUpdateAndSoftwareRender(benchmark::State& state) {
  PlayScene scene;
  SoftwareFrames frames(scene.ctx);
  scene.PickUp();
  for (auto _ : state) scene.DragFrame();
  state.counters["draw_calls"] = frames.renderer().drawCalls();
}
BENCHMARK(BM_DragFrameUpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

// A drawn frame of the play screen with nothing moving, beside its floor: a bare SDL loop that
// makes the same copies with every sprite, text and part already at its drawn size, colour and
// alpha (made once from the frame's own copies), one plain blit each.
void BM_DrawnPlayFrame(benchmark::State& state) {
  PlayScene scene;
  SoftwareTarget target;
  FontLibrary fonts;
  SceneRenderer sceneRenderer(target.renderer, fonts);
  sceneRenderer.RenderFrame(scene.ctx);
  for (auto _ : state) sceneRenderer.RenderFrame(scene.ctx);
  state.counters["draw_calls"] = sceneRenderer.drawCalls();
  state.counters["pieces"] = static_cast<double>(scene.game->blockContainerList.size());
}
BENCHMARK(BM_DrawnPlayFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameFloor(benchmark::State& state) {
  PlayScene scene;
  SoftwareTarget target;
  FontLibrary fonts;
  SceneRenderer sceneRenderer(target.renderer, fonts);
  std::vector<SceneRenderer::Blit> blits;
  sceneRenderer.RenderFrame(scene.ctx);
  sceneRenderer.RecordBlits(&blits);
  sceneRenderer.RenderFrame(scene.ctx);
  sceneRenderer.RecordBlits(nullptr);
  // Each copy made once into a texture of its drawn size, its colour and alpha baked in.
  // A plain rectangle stays the blended fill it is.
  struct Ready {
    SDL_Texture* texture;
    SDL_Rect at;
    SDL_Color fill;
  };
  std::vector<Ready> ready;
  for (const SceneRenderer::Blit& b : blits) {
    const int w = static_cast<int>(b.dst.w), h = static_cast<int>(b.dst.h);
    if (w <= 0 || h <= 0) continue;
    if (!b.texture) {
      ready.push_back({nullptr, {static_cast<int>(b.dst.x), static_cast<int>(b.dst.y), w, h},
                       {b.r, b.g, b.b, b.a}});
      continue;
    }
    SDL_Texture* t = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(target.renderer, t);
    SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 0);
    SDL_RenderClear(target.renderer);
    SDL_SetTextureColorMod(b.texture, b.r, b.g, b.b);
    SDL_SetTextureAlphaMod(b.texture, b.a);
    SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_NONE);
    const SDL_FRect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
    const SDL_Rect* src = b.src.w > 0 ? &b.src : nullptr;
    SDL_RenderCopyExF(target.renderer, b.texture, src, &whole, b.angle,
                      b.hasPivot ? &b.pivot : nullptr, b.flip);
    SDL_SetTextureBlendMode(b.texture, b.blend);
    SDL_SetRenderTarget(target.renderer, nullptr);
    SDL_SetTextureBlendMode(
        t, b.blend == SDL_BLENDMODE_NONE && b.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ready.push_back({t, {static_cast<int>(b.dst.x), static_cast<int>(b.dst.y), w, h}, {}});
  }
  const SDL_Rect screen{0, 0, 720, 1280};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(target.renderer, 11, 21, 51, 255);
    SDL_RenderFillRect(target.renderer, &screen);
    for (const Ready& r : ready) {
      if (r.texture) {
        SDL_RenderCopy(target.renderer, r.texture, nullptr, &r.at);
        continue;
      }
      SDL_SetRenderDrawColor(target.renderer, r.fill.r, r.fill.g, r.fill.b, r.fill.a);
      SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
      SDL_RenderFillRect(target.renderer, &r.at);
      SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
    }
  }
  state.counters["draw_calls"] = static_cast<double>(ready.size());
  for (const Ready& r : ready) {
    if (r.texture) SDL_DestroyTexture(r.texture);
  }
}
BENCHMARK(BM_PlayFrameFloor)->Unit(benchmark::kMicrosecond);

// The level start itself, and the removal of the previous level's pieces that it causes at
// the end of the frame.
void BM_StartNewGame(benchmark::State& state) {
  PlayScene scene;
  for (auto _ : state) {
    scene.game->StartNewGame();
    scene.ctx.FlushDestroys();
  }
  state.counters["pieces"] = static_cast<double>(scene.game->blockContainerList.size());
}
BENCHMARK(BM_StartNewGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfit
