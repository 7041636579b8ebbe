// One frame of a scene the size of the game's main scene: 4,000 objects, 300 of them active
// (one screen shown, the other panels hidden), with and without a full software render.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/software_target.h"
#include "layout/image_set.h"
#include "layout/widgets.h"
#include "platform/engine/context.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/scene_renderer.h"
#include "platform/engine/tween.h"

namespace hexfit {
namespace {

// Stands in for a game behaviour with a little work every frame.
class Pulse : public Component {
  HEXFIT_COMPONENT(Pulse)
 public:
  void LateUpdate() override {
    phase += 0.05f;
    if (auto* g = gameObject().GetComponent<Image>())
      g->color.a = 0.75f + 0.25f * (phase - static_cast<int>(phase));
  }
  float phase = 0;
};

void BuildScene(Context& ctx) {
  LoadUiImageSet(ctx.resources());
  GameObject& canvas = ui::MakeCanvas(ctx.SceneRoot());
  int made = 1;
  // The shown screen: background, a 9 × 6 board with its two background pieces per place,
  // texts and pieces in the tray.
  GameObject& game = ui::AddStretched(canvas, "UIGame");
  ++made;
  ui::AddImage(game, "Background", "background", {0, 0}, {720, 1280});
  ++made;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 6; ++r) {
      Vec2 p{(c - 4) * 70.2f, 200 - r * 81.9f + (c % 2 == 0 ? 20.7f : -20.7f)};
      ui::AddImage(game, "Below", "g_board_bg_below", p, {115, 104});
      ui::AddImage(game, "Center", "g_board_bg_center", p, {97, 85});
      Image& cell = ui::AddImage(game, "Block", "g_block_green_medium", p, {94, 82});
      cell.gameObject().AddComponent<CircleHitArea>(2.0f);
      if ((c + r) % 3 == 0) cell.gameObject().AddComponent<Pulse>();
      made += 3;
    }
  }
  for (int i = 0; made < 290; ++i) {
    Image& piece = ui::AddImage(game, "Piece", "g_block_red_medium",
                                {-300.0f + (i % 12) * 52, -420.0f - (i / 12) * 46}, {52, 45});
    piece.gameObject().AddComponent<CircleHitArea>(0.0f);
    ++made;
  }
  for (int i = 0; made < 300; ++i) {
    ui::AddText(game, "Label", "Level " + std::to_string(i + 1), {0, 560.0f - i * 30}, {400, 40},
                28);
    ++made;
  }
  // The hidden panels hold the rest.
  for (int p = 0; made < 4000; ++p) {
    GameObject& panel = ui::AddStretched(canvas, "Panel" + std::to_string(p));
    panel.SetActive(false);
    ++made;
    for (int i = 0; i < 185 && made < 4000; ++i) {
      ui::AddImage(panel, "Item", "card", {0, 0}, {600, 120});
      ++made;
    }
  }
}

void BM_FrameUpdate(benchmark::State& state) {
  Context ctx;
  BuildScene(ctx);
  ctx.Step(1.0 / 60);
  for (auto _ : state) ctx.Step(1.0 / 60);
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMillisecond);

void BM_FrameUpdateAndSoftwareRender(benchmark::State& state) {
  Context ctx;
  BuildScene(ctx);
  SoftwareFrames frames(ctx);
  ctx.Step(1.0 / 60);
  for (auto _ : state) ctx.Step(1.0 / 60);
  state.counters["draw_calls"] = frames.renderer().drawCalls();
}
BENCHMARK(BM_FrameUpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfit
