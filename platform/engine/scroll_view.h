// A scroll view: moves its content inside its own rect by dragging, with inertia and an elastic
// or clamped edge. Its normalized positions run 0..1 across the content (vertical: 1 = top) and
// its onValueChanged fires whenever they change. The drag handlers are public so that another
// component can feed drags to it.
#pragma once

#include "platform/engine/event_system.h"
#include "platform/engine/graphic.h"
#include "platform/engine/signal.h"

namespace hexfit {

class ScrollView final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
  HEXFIT_COMPONENT(ScrollView)
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  GameObject* content = nullptr;  // may be none
  bool horizontal = true;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  Signal<Vec2> onValueChanged;
  Vec2 velocity;

  Vec2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
  void SetNormalizedPosition(Vec2 v) {
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
  }
  void StopMovement() { velocity = {0, 0}; }
  bool dragging() const { return dragging_; }
  // Enabled, on an active object, with a content.
  bool IsActive() const { return isActiveAndEnabled() && content; }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vec2 ScreenToLocal(Vec2 screen) const;
  // How far the content must move (in our space) to sit inside the edges again.
  Vec2 EdgeOffset(Vec2 delta) const;
  // Moves the content by `delta` in our space.
  void MoveContent(Vec2 delta);
  void SetNormalized(int axis, float value);
  void NotifyIfMoved();

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStartMin_;
  Vec2 lastNormalized_{-1, -1};
  Vec2 prevContentMin_;
  Vec2 smoothVelocity_;
};

}  // namespace hexfit
