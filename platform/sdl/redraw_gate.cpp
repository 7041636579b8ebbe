/*
 * Forwards a frame to the wrapped renderer or skips it, remembering what was last drawn.
 */
#include "platform/sdl/redraw_gate.h"

namespace hexfit {

void RedrawGate::RenderFrame(Context& context) {
  uint64_t version = version_.Read(context);
  double now = context.time();
  const bool changed = invalid_ || version != drawnVersion_;
  drewLastFrame_ = changed || now - drawnAt_ >= safetySeconds_;
  if (!drewLastFrame_) return;
  // Runs before the draw, so the callback can still affect this frame.
  if (!changed && onSafetyFrame) onSafetyFrame();
  renderer_.RenderFrame(context);
  drawnVersion_ = version;
  drawnAt_ = now;
  invalid_ = false;
  ++framesDrawn_;
}

}  // namespace hexfit
