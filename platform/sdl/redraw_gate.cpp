/*
 * Forwards a frame to the wrapped renderer or skips it; a skip leaves drawnAt_ alone, so the
 * safety interval runs from the last drawing.
 */
#include "platform/sdl/redraw_gate.h"

namespace hexfit {

void RedrawGate::RenderFrame(Context& context) {
  uint64_t version = version_.Read(context);
  double now = context.time();
  drewLastFrame_ = invalid_ || version != drawnVersion_ || now - drawnAt_ >= safetySeconds_;
  if (!drewLastFrame_) return;
  renderer_.RenderFrame(context);
  drawnVersion_ = version;
  drawnAt_ = now;
  invalid_ = false;
  ++framesDrawn_;
}

}  // namespace hexfit
