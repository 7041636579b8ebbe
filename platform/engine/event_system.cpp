/*
 * Follows one finger at a time from press to release and turns it into handler calls. Process
 * picks the touch and passes it to PointerDown, PointerMove and PointerUp. The press fixes which
 * objects will receive the release, the click and the drag, and later steps look these up again by
 * serial because handlers may change the scene in between. Once a drag begins the press can no
 * longer end in a click. Handlers are run through GuardHandler and only on components that are
 * active and enabled at the time of the call.
 */
#include "platform/engine/event_system.h"

#include "platform/engine/context.h"
#include "platform/engine/graphic.h"
#include "platform/engine/handler_guard.h"
#include "platform/engine/hit_area.h"
#include "platform/engine/render_geometry.h"

namespace hexfit {
namespace {

template <class H, class Fn>
void ExecuteOn(GameObject* object, Fn fn) {
  if (!object) return;
  // Serials are gathered before any handler runs, because a handler may add or remove components
  // and upset a loop over the live list.
  std::vector<uint64_t> serials;
  for (auto& c : object->components()) {
    if (dynamic_cast<H*>(c.get())) serials.push_back(c->serial());
  }
  for (uint64_t s : serials) {
    Component* c = object->context().LiveComponent(s);
    // Checked again for each call: an earlier handler may have removed or disabled this component.
    if (c && c->isActiveAndEnabled())
      GuardHandler("pointer handler", [&] { fn(*dynamic_cast<H*>(c)); });
  }
}

// The nearest object from `from` upwards with an enabled component that handles H.
template <class H>
GameObject* HandlerObject(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent()) {
    for (auto& c : o->components()) {
      // A disabled handler does not stop the climb, so an ancestor can still take the event.
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    }
  }
  return nullptr;
}

bool InsideMasks(const GameObject& object, Vec2 world) {
  // Masks add up: the point must lie inside the rect of every enabled mask on the object and its
  // ancestors.
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto* mask = o->GetComponent<Mask>();
    if (mask && mask->enabled() && !LocalRectContains(*o, world)) return false;
  }
  return true;
}

}  // namespace

bool EventSystem::RectContainsScreen(const GameObject& object, Vec2 screen,
                                     const Context& context) {
  Vec3 world = context.mainCamera().ScreenToWorldPoint({screen.x, screen.y, 0});
  return LocalRectContains(object, world.xy());
}

GameObject* EventSystem::Raycast(Vec2 screen) {
  Vec2 world = context_.mainCamera().ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  const auto& objects = context_.ActiveObjects();
  // Frontmost first: the last object drawn that takes the ray wins.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject* o = *it;
    bool hit = false;
    for (auto& c : o->components()) {
      if (!c->enabled() || c->isDestroyed()) continue;
      if (c->traits() & kTraitGraphic) {
        auto* g = static_cast<Graphic*>(c.get());
        if (g->raycastTarget && GraphicContains(*g, world)) hit = true;
      } else if (c->traits() & kTraitHitArea) {
        if (static_cast<HitArea*>(c.get())->Contains(world)) hit = true;
      }
      if (hit) break;
    }
    // An object that is hit but fails the group or mask test is passed over, and the search goes
    // on to those drawn behind it.
    if (hit && GroupTakesRays(*o) && InsideMasks(*o, world)) return o;
  }
  return nullptr;
}

void EventSystem::Process() {
  Input& in = context_.input();
  const Touch* touch = nullptr;
  for (int i = 0; i < in.touchCount(); ++i) {
    const Touch& t = in.GetTouch(i);
    // While a finger is held only that finger matches; otherwise only a touch that has just begun
    // can start a press. Further fingers are thus ignored until the release.
    if (pointerHeld_ ? t.fingerId == pointerId_ : t.phase == TouchPhase::Began) {
      touch = &t;
      break;
    }
  }
  if (!touch) {
    if (pointerHeld_) PointerUp(lastPosition_);  // the touch vanished (app paused)
    return;
  }
  switch (touch->phase) {
    case TouchPhase::Began:
      if (!pointerHeld_) {
        pointerId_ = touch->fingerId;
        PointerDown(touch->position);
      }
      break;
    case TouchPhase::Moved:
      PointerMove(touch->position);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // The last position goes through the drag test before the release, so a jump past the
      // threshold in the final frame ends as a drag and not as a click.
      PointerMove(touch->position);
      PointerUp(touch->position);
      break;
    case TouchPhase::Stationary:
      break;
  }
}

PointerEvent EventSystem::MakeEvent(Vec2 screen) const {
  PointerEvent e;
  e.pointerId = pointerId_;
  e.position = screen;
  // Measured from lastPosition_, so the event must be made before that field is updated.
  e.delta = screen - lastPosition_;
  e.pressPosition = pressPosition_;
  return e;
}

void EventSystem::PointerDown(Vec2 screen) {
  // Set even when nothing is hit: the finger stays the tracked one, and no other can start a press
  // until it lifts.
  pointerHeld_ = true;
  dragging_ = false;
  pressPosition_ = screen;
  lastPosition_ = screen;
  GameObject* target = Raycast(screen);
  // Serial 0 stands for no object.
  pressTargetSerial_ = target ? target->serial() : 0;
  downSerial_ = clickSerial_ = dragSerial_ = 0;
  if (!target) return;
  PointerEvent e = MakeEvent(screen);

  // A hit area's own object hears the press.
  bool hitArea = false;
  Vec2 world = context_.mainCamera().ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  for (auto& c : target->components()) {
    if ((c->traits() & kTraitHitArea) && c->enabled() &&
        static_cast<HitArea*>(c.get())->Contains(world)) {
      hitArea = true;
    }
  }
  // The target may have been hit through a graphic instead, so OnPress is sent only if one of its
  // hit areas contains the point. It then goes to the target's active components, not just to the
  // hit area.
  if (hitArea) {
    std::vector<uint64_t> serials;
    for (auto& c : target->components()) serials.push_back(c->serial());
    for (uint64_t s : serials) {
      if (Component* c = context_.LiveComponent(s); c && c->isActiveAndEnabled()) {
        GuardHandler("OnPress", [c] { c->OnPress(); });
      }
    }
  }

  if (GameObject* down = HandlerObject<PointerDownHandler>(target)) {
    downSerial_ = down->serial();
    ExecuteOn<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  }
  // The click and drag objects are found separately, so they may be different ancestors: a button
  // inside a draggable list gives the button the click and the list the drag.
  if (GameObject* click = HandlerObject<PointerClickHandler>(target))
    clickSerial_ = click->serial();
  if (GameObject* drag = HandlerObject<DragHandler>(target)) dragSerial_ = drag->serial();
}

void EventSystem::PointerMove(Vec2 screen) {
  if (!pointerHeld_) return;
  PointerEvent e = MakeEvent(screen);
  GameObject* drag = context_.LiveObject(dragSerial_);
  // With the default threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10
  // pixels away and starts the drag.
  if (!dragging_ && drag && (screen - pressPosition_).Length() >= dragThreshold) {
    dragging_ = true;
    if (GameObject* down = context_.LiveObject(downSerial_); down && down != drag) {
      // The drag takes the pointer: whatever was pressed lets go and will not be clicked.
      ExecuteOn<PointerUpHandler>(down, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      downSerial_ = 0;
    }
    // An object that takes both clicks and drags keeps its click serial, but PointerUp still
    // withholds the click because dragging_ is set.
    if (clickSerial_ != dragSerial_) clickSerial_ = 0;
    ExecuteOn<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  // The move that starts a drag also delivers its first OnDrag, with the same event.
  if (dragging_ && drag) {
    ExecuteOn<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
  }
  lastPosition_ = screen;
}

void EventSystem::PointerUp(Vec2 screen) {
  if (!pointerHeld_) return;
  // Cleared before the handlers run, so a nested call returns at once and pointerHeld() already
  // reads false.
  pointerHeld_ = false;
  PointerEvent e = MakeEvent(screen);
  if (GameObject* down = context_.LiveObject(downSerial_)) {
    ExecuteOn<PointerUpHandler>(down, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  }
  if (GameObject* click = context_.LiveObject(clickSerial_); click && !dragging_) {
    // A click counts only when the pointer is released over what it pressed.
    GameObject* under = Raycast(screen);
    // Handler objects are compared, not the objects hit: pressing a button's label and releasing
    // on its background still counts.
    if (under && HandlerObject<PointerClickHandler>(under) == click) {
      ExecuteOn<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
  }
  if (dragging_) {
    if (GameObject* drag = context_.LiveObject(dragSerial_)) {
      ExecuteOn<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
    }
  }
  dragging_ = false;
  downSerial_ = clickSerial_ = dragSerial_ = pressTargetSerial_ = 0;
}

}  // namespace hexfit
