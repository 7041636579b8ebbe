// The padlock, shared by the locked board cell and the lock icon.
#pragma once

#include "layout/art/canvas.h"

namespace hexfit::art {

struct PadlockLook {
  Color body;
  Color shackle;
  Color keyhole;
};

// A padlock about 36 × `scale` pixels tall whose bounding box is centred on `centre`.
void DrawPadlock(Canvas& canvas, Vec2 centre, float scale, const PadlockLook& look);

}  // namespace hexfit::art
