// Value tweens: position, scale, alpha, rotation, a path through three points, and a shake.
// A tween plays while it is enabled (step 7 of the frame), forwards or backwards, once, in a
// loop or back and forth, after its delay and with its easing; playing once to the end disables
// it again and calls onFinished.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  OutBack,
  InBack,
  OutBounce
};
float ApplyEase(Ease ease, float t);

enum class TweenStyle { Once, Loop, PingPong };

class Tween : public Component {
 public:
  Tween() {
    SetTraits(kTraitTween | kTraitNoUpdate);
    SetEnabledQuietly(false);
  }
  float duration = 0.3f;
  float delay = 0;
  Ease ease = Ease::Linear;
  TweenStyle style = TweenStyle::Once;
  std::function<void()> onFinished;

  // Plays from where it stands towards the end (forwards) or the start (backwards).
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Jumps to the start of the current direction and applies it.
  void ResetToBeginning();
  // Applies a factor 0..1 (before easing) at once.
  void Sample(float factor);
  float factor() const { return factor_; }
  bool playingForward() const { return direction_ > 0; }

  // Step (7).
  void Advance(double dt);

 protected:
  // Applies the eased value.
  virtual void Apply(float eased) = 0;
  // Remembers what a relative tween moves from; called when play starts.
  virtual void Capture() {}

 private:
  void SetEnabledQuietly(bool e);
  float factor_ = 0;
  int direction_ = 1;
  float delayLeft_ = 0;
};

class TweenPosition final : public Tween {
  HEXFIT_COMPONENT(TweenPosition)
 public:
  Vec3 from, to;  // local positions
 protected:
  void Apply(float t) override;
};

class TweenScale final : public Tween {
  HEXFIT_COMPONENT(TweenScale)
 public:
  Vec3 from{1, 1, 1}, to{1, 1, 1};

 protected:
  void Apply(float t) override;
};

// Fades the object's graphic, or the whole subtree when the object has a CanvasGroup.
class TweenAlpha final : public Tween {
  HEXFIT_COMPONENT(TweenAlpha)
 public:
  float from = 0, to = 1;

 protected:
  void Apply(float t) override;
};

class TweenRotation final : public Tween {
  HEXFIT_COMPONENT(TweenRotation)
 public:
  float from = 0, to = 360;  // degrees
 protected:
  void Apply(float t) override;
};

// Moves along a smooth curve that starts at point 0, passes point 1 halfway and ends at point 2.
// As a throw it instead rises (or sinks) to point 1 and no further, slowing as a thrown thing
// does and reaching it at `apex` of the way, then drops to point 2 gathering speed: the smooth
// curve through the points would overshoot point 1 by far when point 2 lies far below.
enum class PathShape { Smooth, Throw };

class TweenPath final : public Tween {
  HEXFIT_COMPONENT(TweenPath)
 public:
  Vec3 points[3];
  PathShape shape = PathShape::Smooth;
  float apex = 0.5f;  // a throw's share of the way up to point 1, in (0, 1)

 protected:
  void Apply(float t) override;
};

// Shakes the object about where it stood when play began, fading out over the duration.
class TweenShake final : public Tween {
  HEXFIT_COMPONENT(TweenShake)
 public:
  Vec3 strength{10, 10, 0};
  int vibrato = 10;  // shakes per second
 protected:
  void Apply(float t) override;
  void Capture() override;

 private:
  Vec3 origin_;
  bool captured_ = false;
};

}  // namespace hexfit
