// Step (8) of a window's frame: the world is drawn only when its picture may have changed.
// Drawing and presenting are nearly all a window's frame costs, and most frames of a puzzle
// game show exactly what the one before showed; the frame loop, its routines and its tweens
// still run every frame, they just do not pay for a picture nobody would see change.
//
// A frame is drawn when the world's visual version moved (anything the renderer reads), when
// the window asked for it (exposed, resized, a press or a key), and at the latest every
// `safetySeconds` of frame time, so a change the fingerprint cannot see still shows soon.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/context.h"
#include "platform/engine/visual_version.h"

namespace hexfit {

class RedrawGate final : public FrameRenderer {
 public:
  explicit RedrawGate(FrameRenderer& renderer, double safetySeconds = 2.0)
      : renderer_(renderer), safetySeconds_(safetySeconds) {}

  void RenderFrame(Context& context) override;
  // The next frame is drawn whatever the world says.
  void Invalidate() { invalid_ = true; }
  // Whether the frame just stepped drew a picture (which must then be presented).
  bool drewLastFrame() const { return drewLastFrame_; }
  int64_t framesDrawn() const { return framesDrawn_; }
  // Called before a frame drawn only because `safetySeconds` went by without one.
  std::function<void()> onSafetyFrame;

 private:
  FrameRenderer& renderer_;
  double safetySeconds_;
  VisualVersion version_;
  uint64_t drawnVersion_ = 0;
  double drawnAt_ = 0;
  bool invalid_ = true;
  bool drewLastFrame_ = false;
  int64_t framesDrawn_ = 0;
};

}  // namespace hexfit
