// The main camera: orthographic, 100 UI units per world unit. Screen points are pixels of the
// 720 × 1280 reference screen, origin bottom-left, y up (front ends map real windows onto it).
#pragma once

#include "platform/engine/math.h"

namespace hexfit {

struct Camera {
  Vec2 position{0, 0};
  float orthographicSize = 6.4f;  // half the screen height in world units
  Vec2 screenSize{720, 1280};

  float PixelsPerWorldUnit() const { return screenSize.y * 0.5f / orthographicSize; }
  Vec3 ScreenToWorldPoint(Vec3 screen) const {
    float k = PixelsPerWorldUnit();
    return {(screen.x - screenSize.x * 0.5f) / k + position.x,
            (screen.y - screenSize.y * 0.5f) / k + position.y, screen.z};
  }
  Vec3 WorldToScreenPoint(Vec3 world) const {
    float k = PixelsPerWorldUnit();
    return {(world.x - position.x) * k + screenSize.x * 0.5f,
            (world.y - position.y) * k + screenSize.y * 0.5f, world.z};
  }
};

}  // namespace hexfit
