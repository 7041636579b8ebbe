// Pointer events for UI controls and presses on hit areas. On a press the frontmost target under
// the pointer is found among graphics that take rays and hit areas (draw order decides), so an
// open panel shields everything beneath it. Clicks, drags and presses then go to the handlers
// of that target or its nearest ancestor that has them.
#pragma once

#include <cstdint>

#include "platform/engine/math.h"

namespace hexfit {

class Context;
class GameObject;
class Component;

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // screen
  Vec2 delta;          // screen, since the last event
  Vec2 pressPosition;  // screen
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};

class EventSystem {
 public:
  explicit EventSystem(Context& context) : context_(context) {}
  // Step (2).
  void Process();
  // The frontmost object under a screen point that takes presses, or nullptr.
  GameObject* Raycast(Vec2 screen);
  // Pixels a pointer must move before a drag begins.
  float dragThreshold = 10;
  static bool RectContainsScreen(const GameObject& object, Vec2 screen, const Context& context);
  bool pointerHeld() const { return pointerHeld_; }

 private:
  PointerEvent MakeEvent(Vec2 screen) const;
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);

  Context& context_;
  bool pointerHeld_ = false;
  int pointerId_ = 0;
  Vec2 lastPosition_;
  Vec2 pressPosition_;
  // Objects are held by serial: one may be destroyed between two frames of a press.
  uint64_t pressTargetSerial_ = 0;
  uint64_t downSerial_ = 0;
  uint64_t clickSerial_ = 0;
  uint64_t dragSerial_ = 0;
  bool dragging_ = false;
};

}  // namespace hexfit
