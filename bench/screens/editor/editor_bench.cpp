// The level editor on the largest twelve-piece level: one frame while the designer paints (a
// stroke every frame, with and without a software render), and the time from a stroke until
// the readout shows both solution counts, over every twelve-piece level of the last chapter
// and of its rotate variant (counted with turns as well).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/bench_main_scene.h"
#include "bench/support/software_target.h"
#include "model/levels/data_level_csv.h"
#include "model/levels/level_readout.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/font_library.h"
#include "platform/engine/graphic.h"
#include "platform/engine/scene_renderer.h"
#include "screens/editor/ui_block_editor.h"
#include "screens/shell/ui_control.h"

namespace hexfit {
namespace {

constexpr int kChapter = 25;
constexpr int kPieces = 12;

struct EditorScene {
  Context ctx;
  UIBlockEditor* editor = nullptr;

  EditorScene() {
    UIControl& control = bench::BuildBareMainScene(ctx, 1);
    DataLevelCsv::Instance()->InitPartFour();
    DataLevelCsv::Instance()->InitPartFive();
    editor = control.uiBlockEditor;
    editor->Show(false, nullptr, nullptr);
    ctx.Step(1.0 / 60);
  }

  void Draw(const std::string& line) {
    editor->uiTextInput->SetText(line);
    editor->Draw();
  }
  bool Counting() const {
    return editor->uiSolutionsTranslate->text == "counting…" ||
           editor->uiSolutionsTurn->text == "counting…";
  }
};

// The twelve-piece lines of a chapter.
std::vector<std::string> TwelvePieceLevels(const std::vector<std::string>& chapter) {
  std::vector<std::string> out;
  for (const std::string& line : chapter) {
    LevelGrid grid;
    if (!DataLevelCsv::ParseLevelLine(line, grid)) continue;
    if (ReadShape(grid).check.pieces == kPieces) out.push_back(line);
  }
  return out;
}

// The twelve-piece level with the most cells.
std::string LargestLevel() {
  std::string best;
  int cells = -1;
  for (const std::string& line :
       TwelvePieceLevels(DataLevelCsv::Instance()->allLevelData[kChapter - 1])) {
    LevelGrid grid;
    DataLevelCsv::ParseLevelLine(line, grid);
    int n = ReadShape(grid).check.boardCells;
    if (n > cells) {
      cells = n;
      best = line;
    }
  }
  return best;
}

// Strokes that keep the level a level: one place changes back and forth between its own piece
// and the piece of a neighbouring place, so every frame has a new grid to judge and count.
struct Stroke {
  int column = 0, row = 0, own = 0, other = 0;
};

Stroke FindStroke(UIBlockEditor& editor) {
  for (int c = 1; c <= editor.x; ++c) {
    for (int r = 1; r < editor.y; ++r) {
      int a = std::stoi(editor.blocks[c - 1][r - 1]->GetComponent<Text>()->text);
      int b = std::stoi(editor.blocks[c - 1][r]->GetComponent<Text>()->text);
      if (a > 0 && b > 0 && a != b) return {c, r, a, b};
    }
  }
  return {};
}

void PaintFrames(benchmark::State& state, EditorScene& scene) {
  scene.Draw(LargestLevel());
  Stroke s = FindStroke(*scene.editor);
  int64_t frame = 0;
  for (auto _ : state) {
    scene.editor->ChooseColor((++frame % 2 ? s.other : s.own) + 1);
    scene.editor->PaintPlace(s.column, s.row);
    scene.ctx.Step(1.0 / 60);
  }
}

void BM_EditorPaintFrame(benchmark::State& state) {
  EditorScene scene;
  PaintFrames(state, scene);
}
BENCHMARK(BM_EditorPaintFrame)->Unit(benchmark::kMicrosecond);

void BM_EditorPaintFrameAndSoftwareRender(benchmark::State& state) {
  EditorScene scene;
  SoftwareFrames frames(scene.ctx);
  PaintFrames(state, scene);
}
BENCHMARK(BM_EditorPaintFrameAndSoftwareRender)->Unit(benchmark::kMillisecond);

// From the stroke (a Draw of the level) to the frame whose readout shows both counts: the
// frames run back to back, as fast as the counting thread lets the answer come.
void CountArrives(benchmark::State& state, bool rotate) {
  EditorScene scene;
  DataLevelCsv& levels = *DataLevelCsv::Instance();
  const std::vector<std::string> lines = TwelvePieceLevels(
      rotate ? levels.allRotateLevelData[kChapter - 1] : levels.allLevelData[kChapter - 1]);
  if (lines.empty()) {
    state.SkipWithError("no twelve-piece levels");
    return;
  }
  size_t i = 0;
  double worst = 0, total = 0;
  int64_t counted = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    scene.Draw(lines[i]);
    while (scene.Counting()) scene.ctx.Step(1.0 / 60);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    total += seconds;
    ++counted;
    i = (i + 1) % lines.size();
  }
  state.counters["levels"] = static_cast<double>(lines.size());
  state.counters["worst_ms"] = worst * 1000;
  state.counters["mean_ms"] = counted ? total / static_cast<double>(counted) * 1000 : 0;
}

void BM_EditorCountArrivesNormal12(benchmark::State& state) {
  CountArrives(state, false);
}
BENCHMARK(BM_EditorCountArrivesNormal12)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditorCountArrivesRotate12(benchmark::State& state) {
  CountArrives(state, true);
}
BENCHMARK(BM_EditorCountArrivesRotate12)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfit
