// What worlds that build the whole main scene share: the content the loading scene leaves in
// place (the image set, the sounds, the chapters' levels, normal and rotate), and playing the
// current level to its solution.
#pragma once

#include <string>

#include "layout/image_set.h"
#include "layout/sound_library.h"
#include "platform/engine/context.h"
#include "puzzle/data_level_csv.h"
#include "puzzle/level_solver.h"

namespace hexfit::testing {

inline void LoadGameContent(Context& ctx) {
  LoadUiImageSet(ctx.resources());
  LoadSounds(ctx.resources());
  DataLevelCsv* levels = DataLevelCsv::Instance();
  levels->InitPartOne();
  levels->InitPartTwo();
  levels->InitPartThree();
}

// Plays the level on the play screen to its solution through input, a frame at a time; false,
// with the reason in `error`, when it cannot.
inline bool SolveCurrentLevel(Context& ctx, std::string& error, int maxFrames = 60 * 120) {
  LevelSolver solver(ctx);
  if (!solver.Begin(error)) return false;
  for (int i = 0; i < maxFrames; ++i) {
    LevelSolver::Status s = solver.Tick(error);
    if (s == LevelSolver::Status::Done) return true;
    if (s == LevelSolver::Status::Failed) return false;
    ctx.Step(1.0 / 60.0);
  }
  error = "the solver did not finish";
  return false;
}

}  // namespace hexfit::testing
