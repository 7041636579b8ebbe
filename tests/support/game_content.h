// What the loading scene leaves in place for the main scene: the image set, the sounds and the
// chapters' levels (normal and rotate). Worlds that build the whole main scene start with it.
#pragma once

#include "layout/image_set.h"
#include "layout/sound_library.h"
#include "platform/engine/context.h"
#include "puzzle/data_level_csv.h"

namespace hexfit::testing {

inline void LoadGameContent(Context& ctx) {
  LoadUiImageSet(ctx.resources());
  LoadSounds(ctx.resources());
  DataLevelCsv* levels = DataLevelCsv::Instance();
  levels->InitPartOne();
  levels->InitPartTwo();
  levels->InitPartThree();
}

}  // namespace hexfit::testing
