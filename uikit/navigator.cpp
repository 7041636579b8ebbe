/*
 * Keeps one navigator pointer in the context's global slot, where screens look it up. The slot
 * does not own it, and Install overwrites whatever was there.
 */
#include "uikit/navigator.h"

#include "platform/engine/context.h"

namespace hexfit {
namespace {

struct NavigatorSlot {
  Navigator* navigator = nullptr;
};

}  // namespace

Navigator* Navigator::Current() {
  if (!Context::HasCurrent()) return nullptr;
  return Context::Current().Global<NavigatorSlot>().navigator;
}

void Navigator::Install(Context& context, Navigator* navigator) {
  context.Global<NavigatorSlot>().navigator = navigator;
}

void Navigator::Remove(Context& context, const Navigator* navigator) {
  NavigatorSlot& slot = context.Global<NavigatorSlot>();
  // A late Remove from a replaced navigator leaves its successor in place.
  if (slot.navigator == navigator) slot.navigator = nullptr;
}

}  // namespace hexfit
