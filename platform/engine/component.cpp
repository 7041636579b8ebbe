/*
 * Keeps a component's enabled state and passes its routines to the context's scheduler. A change
 * of state leads to activation, at once or queued while the context is building, or to OnDisable.
 */
#include "platform/engine/component.h"

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scheduler.h"
#include "platform/services/log.h"

namespace hexfit {

Component::~Component() = default;

Context& Component::context() const {
  return gameObject_->context();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // An unattached component only stores the flag, as context() would dereference a null
  // gameObject_.
  if (!gameObject_) return;
  Context& ctx = context();
  ctx.HierarchyChanged();
  if (enabled) {
    if (gameObject_->activeInHierarchy() && !destroyed_) {
      if (ctx.building()) {
        ctx.QueueActivation(*this);
      } else {
        ctx.ActivateComponent(*this);
      }
    }
  } else if (onEnableCalled_) {
    // Reached only after activation, so a component disabled before that gets no OnDisable.
    onEnableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // enabled_ is not checked: a disabled component on an active object can still start routines.
  if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) {
    LogWarning(std::string("routine not started: object '") +
               (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive");
    return {};
  }
  return context().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (gameObject_ && handle) context().scheduler().Stop(handle);
}

void Component::StopAllRoutines() {
  if (gameObject_) context().scheduler().StopAllOf(*this);
}

}  // namespace hexfit
