/*
 * Turns elapsed time into a 0..1 factor, eases it and writes the result into a game object. Play
 * sets direction and delay, captures the starting state and enables the tween. Each Advance then
 * moves the factor and passes it through Sample, which calls the subclass's Apply. The factor is
 * kept before easing, so a reversed tween retraces the same curve.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {

float ApplyEase(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutSine:
      return 0.5f * (1 - std::cos(t * 3.14159265f));
    // Passes 1 before settling: t = 0.5 gives about 1.088.
    case Ease::OutBack: {
      const float s = 1.70158f;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InBack: {
      const float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBounce: {
      if (t < 1 / 2.75f) return 7.5625f * t * t;
      if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
      }
      if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
      }
      t -= 2.625f / 2.75f;
      return 7.5625f * t * t + 0.984375f;
    }
  }
  return t;
}

void Tween::SetEnabledQuietly(bool e) {
  // Before the tween is attached SetEnabled would reach for an object it does not have yet.
  Component::SetEnabled(e);
}

// The factor is left alone, so a tween turned round midway continues from there; call
// ResetToBeginning after Play to start afresh in the new direction.
void Tween::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  delayLeft_ = delay;
  Capture();
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  Sample(factor_);
}

void Tween::Sample(float factor) {
  factor_ = Clamp01(factor);
  Apply(ApplyEase(ease, factor_));
}

void Tween::Advance(double dt) {
  if (delayLeft_ > 0) {
    delayLeft_ -= static_cast<float>(dt);
    if (delayLeft_ > 0) return;
    dt = -delayLeft_;  // the part of this frame after the delay ran out
    delayLeft_ = 0;
  }
  // Without a duration the whole range is one step, which also avoids dividing by zero.
  float step = duration > 0 ? static_cast<float>(dt) / duration : 1.0f;
  float next = factor_ + direction_ * step;
  bool finished = false;
  switch (style) {
    case TweenStyle::Once:
      if (next >= 1 || next <= 0) {
        next = Clamp01(next);
        finished = true;
      }
      break;
    case TweenStyle::Loop:
      // Keeps the overshoot: 1.25 becomes 0.25, and backwards -0.25 becomes 0.75.
      if (next > 1) next -= std::floor(next);
      if (next < 0) next += std::ceil(-next);
      break;
    case TweenStyle::PingPong:
      if (next > 1) {
        next = 2 - next;
        direction_ = -1;
      } else if (next < 0) {
        next = -next;
        direction_ = 1;
      }
      // One reflection is not enough for a very long frame: 2.5 reflects to -0.5, which ends at 0.
      next = Clamp01(next);
      break;
  }
  Sample(next);
  if (finished) {
    // Disabled before the callback, so that onFinished can call Play again without being switched
    // off afterwards.
    SetEnabled(false);
    if (onFinished) onFinished();
  }
}

void TweenPosition::Apply(float t) {
  gameObject().SetLocalPosition(Lerp(from, to, t));
}

void TweenScale::Apply(float t) {
  gameObject().SetLocalScale(Lerp(from, to, t));
}

void TweenAlpha::Apply(float t) {
  float a = Lerp(from, to, t);
  if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
    group->alpha = a;
  } else if (auto* g = gameObject().GetComponent<Graphic>()) {
    g->color.a = a;
  }
}

void TweenRotation::Apply(float t) {
  gameObject().SetLocalRotation(Lerp(from, to, t));
}

void TweenPath::Apply(float t) {
  Vec3 p0 = points[0], p1 = points[1], p2 = points[2];
  // The quadratic through the three points: q(0) = p0, q(0.5) = p1, q(1) = p2.
  Vec3 c = p1 * 2.0f - (p0 + p2) * 0.5f;  // control point of the equivalent Bezier
  // With heights 0, 10, 0 the control point is 20, and u = 0.5 gives 2 * 0.5 * 0.5 * 20 = 10,
  // point 1 itself.
  auto smooth = [&](float u) {
    float v = 1 - u;
    return p0 * (v * v) + c * (2 * v * u) + p2 * (u * u);
  };
  if (shape == PathShape::Smooth) {
    gameObject().SetLocalPosition(smooth(t));
    return;
  }
  // Kept off 0 and 1 because both a and 1 - a are divisors below.
  float a = std::clamp(apex, 0.01f, 0.99f);
  // Sideways it keeps to the smooth curve, timed to pass point 1 at the apex; up and down it
  // eases out to point 1, then in towards point 2.
  Vec3 at;
  if (t <= a) {
    float s = t / a;
    at = smooth(0.5f * s);
    float rise = 1 - (1 - s) * (1 - s);
    at.y = p0.y + (p1.y - p0.y) * rise;
    at.z = p0.z + (p1.z - p0.z) * s;
  } else {
    float s = (t - a) / (1 - a);
    at = smooth(0.5f + 0.5f * s);
    at.y = p1.y + (p2.y - p1.y) * s * s;
    at.z = p1.z + (p2.z - p1.z) * s;
  }
  gameObject().SetLocalPosition(at);
}

void TweenShake::Capture() {
  origin_ = gameObject().localPosition();
  captured_ = true;
}

void TweenShake::Apply(float t) {
  // Sample can reach here without Play having captured an origin.
  if (!captured_) Capture();
  float fade = 1 - t;
  float phase = t * duration * static_cast<float>(vibrato) * 6.2831853f;
  Vec3 offset{strength.x * std::sin(phase) * fade, strength.y * std::cos(phase * 1.3f) * fade,
              strength.z * std::sin(phase * 0.7f) * fade};
  gameObject().SetLocalPosition(origin_ + offset);
  // At t = 0 the cosine is 1, so y would start displaced by its full strength; both ends rest
  // exactly on the origin.
  if (t >= 1 || t <= 0) gameObject().SetLocalPosition(origin_);
}

}  // namespace hexfit
