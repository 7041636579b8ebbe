// The main scene for benchmarks: its content loaded as the loading scene leaves it, built,
// run for `frames` frames (the home's first show, and the login gift when frames allow it to
// appear), then every panel put away, so each benchmark shows only the screen it measures.
#pragma once

#include "layout/image_set.h"
#include "layout/main_scene.h"
#include "layout/sound_library.h"
#include "model/levels/data_level_csv.h"
#include "platform/engine/context.h"
#include "screens/shell/ui_control.h"

namespace hexfit::bench {

inline UIControl& BuildBareMainScene(Context& ctx, int frames) {
  LoadUiImageSet(ctx.resources());
  LoadSounds(ctx.resources());
  DataLevelCsv* levels = DataLevelCsv::Instance();
  levels->InitPartOne();
  levels->InitPartTwo();
  levels->InitPartThree();
  UIControl& control = BuildMainScene(ctx.SceneRoot());
  for (int i = 0; i < frames; ++i) ctx.Step(1.0 / 60);
  for (UIDialog* d : ctx.SceneRoot().GetComponentsInChildren<UIDialog>()) {
    if (d->IsShow()) d->Close(false, false, nullptr);
  }
  ctx.FlushDestroys();
  return control;
}

}  // namespace hexfit::bench
