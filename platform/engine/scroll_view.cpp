/*
 * Scrolls by comparing two boxes, the view's and the content's, both measured in the view's own
 * space, and shifting the content's local position. A drag places the content relative to where it
 * and the pointer stood at the start. Between drags LateUpdate moves it by its velocity or springs
 * it back to an edge; during one, with inertia on, it samples the speed that carries on after
 * release. Drags, frames and set positions all move the content through MoveContent, then report
 * through NotifyIfMoved.
 */
#include "platform/engine/scroll_view.h"

#include <cmath>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"

namespace hexfit {
namespace {

// Grows ever more slowly and stays below viewSize, keeping the sign of the pull: 200 past the edge
// of a view 1000 long gives (1 - 1 / 1.11) * 1000, about 99.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return overStretch;
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
         (overStretch < 0 ? -1.0f : 1.0f);
}

// One step of a damped spring; the caller keeps `speed` between steps. The polynomial approximates
// e^x, so the decay factor stays between 0 and 1 however long the frame.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True once the step has passed the target; stopping there keeps the spring from swinging out on
  // the other side.
  if ((target - current > 0) == (output > target)) {
    output = target;
    speed = 0;
  }
  return output;
}

}  // namespace

ScrollView::Bounds ScrollView::ViewBounds() const {
  auto [mn, mx] = gameObject().LocalRect();
  return {mn, mx};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
  if (!content) return {};
  Affine toUs = gameObject().WorldMatrix().Inverse() * content->WorldMatrix();
  auto [mn, mx] = content->LocalRect();
  // All four corners count: under rotation, two opposite ones would not span the box.
  Vec2 corners[4] = {toUs.Apply(mn), toUs.Apply({mx.x, mn.y}), toUs.Apply(mx),
                     toUs.Apply({mn.x, mx.y})};
  Bounds b{corners[0], corners[0]};
  for (Vec2 c : corners) {
    b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
    b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
  }
  return b;
}

float ScrollView::horizontalNormalizedPosition() const {
  if (!content) return 0;
  Bounds v = ViewBounds(), c = ContentBounds();
  float hidden = c.size().x - v.size().x;
  // With nothing hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (hidden <= 0.001f) return v.min.x > c.min.x + 0.001f ? 1.0f : 0.0f;
  // Content 1000 wide in a view 400 wide hides 600; with its left edge 150 left of the view's, the
  // position is 150 / 600 = 0.25.
  return (v.min.x - c.min.x) / hidden;
}

float ScrollView::verticalNormalizedPosition() const {
  if (!content) return 0;
  Bounds v = ViewBounds(), c = ContentBounds();
  float hidden = c.size().y - v.size().y;
  if (hidden <= 0.001f) return v.min.y > c.min.y + 0.001f ? 1.0f : 0.0f;
  return (v.min.y - c.min.y) / hidden;
}

void ScrollView::MoveContent(Vec2 delta) {
  if (!content || (delta.x == 0 && delta.y == 0)) return;
  // `delta` is in our space; the content moves in its parent's.
  GameObject* parent = content->parent();
  Affine ourToParent =
      parent ? parent->WorldMatrix().Inverse() * gameObject().WorldMatrix() : Affine{};
  Vec2 d = ourToParent.ApplyVector(delta);
  Vec3 p = content->localPosition();
  content->SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
}

// The inverse of the position getters: 0 lines up the left or bottom edges, 1 the right or top
// ones, and values outside 0..1 are not clamped. The axis loses its speed so that inertia does not
// carry the content off again.
void ScrollView::SetNormalized(int axis, float value) {
  if (!content) return;
  Bounds v = ViewBounds(), c = ContentBounds();
  float hidden = axis == 0 ? c.size().x - v.size().x : c.size().y - v.size().y;
  float viewMin = axis == 0 ? v.min.x : v.min.y;
  float contentMin = axis == 0 ? c.min.x : c.min.y;
  float wanted = viewMin - value * hidden;
  Vec2 delta = axis == 0 ? Vec2{wanted - contentMin, 0} : Vec2{0, wanted - contentMin};
  MoveContent(delta);
  if (axis == 0)
    velocity.x = 0;
  else
    velocity.y = 0;
  NotifyIfMoved();
}

// Tests the content as if already moved by `delta`, without moving it. An axis that does not
// scroll gives 0.
Vec2 ScrollView::EdgeOffset(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType == Movement::Unrestricted || !content) return offset;
  Bounds v = ViewBounds(), c = ContentBounds();
  c.min += delta;
  c.max += delta;
  auto axisOffset = [](float vmin, float vmax, float cmin, float cmax) {
    float csize = cmax - cmin, vsize = vmax - vmin;
    if (csize <= vsize) {
      // Short content rests at the start edge: left, or top.
      return 0.0f;
    }
    // Content longer than the view can leave a gap at one end only: a view at 0..400 with content
    // at 50..1050 gives -50.
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0.0f;
  };
  if (horizontal) {
    float csize = c.size().x, vsize = v.size().x;
    offset.x = csize <= vsize ? v.min.x - c.min.x : axisOffset(v.min.x, v.max.x, c.min.x, c.max.x);
  }
  if (vertical) {
    float csize = c.size().y, vsize = v.size().y;
    offset.y = csize <= vsize ? v.max.y - c.max.y : axisOffset(v.min.y, v.max.y, c.min.y, c.max.y);
  }
  return offset;
}

Vec2 ScrollView::ScreenToLocal(Vec2 screen) const {
  Vec3 world = context().mainCamera().ScreenToWorldPoint({screen.x, screen.y, 0});
  return gameObject().WorldMatrix().Inverse().Apply(world.xy());
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  if (!IsActive()) return;
  dragging_ = true;
  velocity = {0, 0};
  pointerStart_ = ScreenToLocal(e.position);
  contentStartMin_ = ContentBounds().min;
  prevContentMin_ = contentStartMin_;
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !IsActive()) return;
  Vec2 pointerDelta = ScreenToLocal(e.position) - pointerStart_;
  if (!horizontal) pointerDelta.x = 0;
  if (!vertical) pointerDelta.y = 0;
  // Measured from the start of the drag, not the last event, so the resistance past an edge does
  // not pile up from event to event.
  Vec2 target = contentStartMin_ + pointerDelta;
  Vec2 delta = target - ContentBounds().min;
  // Pulled past an edge, an elastic view gives way less and less; a clamped one not at all.
  Vec2 edge = EdgeOffset(delta);
  // This alone stops the content exactly at the edge; the elastic case then gives part of the pull
  // back. With edge.x = -200 and a view 1000 wide, the content ends about 99 past it.
  delta = delta + edge;
  if (movementType == Movement::Elastic) {
    Bounds v = ViewBounds();
    if (edge.x != 0) delta.x -= RubberDelta(edge.x, v.size().x);
    if (edge.y != 0) delta.y -= RubberDelta(edge.y, v.size().y);
  }
  MoveContent(delta);
  NotifyIfMoved();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  float dt = static_cast<float>(context().deltaTime());
  // The drag speed below is divided by dt.
  if (dt <= 0) return;
  Vec2 offset = EdgeOffset({0, 0});
  if (!dragging_) {
    Vec2 delta{0, 0};
    Vec2 cmin = ContentBounds().min;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = axis == 0 ? velocity.x : velocity.y;
      float& sv = axis == 0 ? smoothVelocity_.x : smoothVelocity_.y;
      float off = axis == 0 ? offset.x : offset.y;
      float pos = axis == 0 ? cmin.x : cmin.y;
      float& d = axis == 0 ? delta.x : delta.y;
      if (movementType == Movement::Elastic && std::fabs(off) > 0.01f) {
        sv = v;
        float next = SmoothDamp(pos, pos + off, sv, elasticity, dt);
        v = sv;
        d = next - pos;
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135, a frame of 1/60 s
        // keeps about 97% of the speed.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        d = v * dt;
      } else {
        v = 0;
      }
    }
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Cuts the step short at the edge, so a clamped view never shows a gap.
    if (movementType == Movement::Clamped) delta = delta + EdgeOffset(delta);
    MoveContent(delta);
  } else if (inertia) {
    Vec2 cmin = ContentBounds().min;
    Vec2 fresh = (cmin - prevContentMin_) / dt;
    // Blends in a sixth of the new speed per frame at 60 frames a second, so one jerky frame
    // hardly counts and holding the pointer still before release lets the speed fade.
    velocity = Lerp(velocity, fresh, std::min(1.0f, dt * 10));
  }
  prevContentMin_ = ContentBounds().min;
  NotifyIfMoved();
}

void ScrollView::NotifyIfMoved() {
  Vec2 now = normalizedPosition();
  if (std::fabs(now.x - lastNormalized_.x) > 1e-5f ||
      std::fabs(now.y - lastNormalized_.y) > 1e-5f) {
    // Stored before the call, so a listener that sets the position again is compared with the new
    // value.
    lastNormalized_ = now;
    onValueChanged.Invoke(now);
  }
}

void ScrollView::RemapReferences(const ReferenceMap& map) {
  map.Fix(content);
}

}  // namespace hexfit
