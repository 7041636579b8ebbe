/*
 * Reaches the choice through a runtime context, testing that one is current before using it.
 */
#include "model/progression/play_state.h"

#include "platform/engine/context.h"

namespace hexfit {

PlayState& PlayState::Of(Context& context) {
  return context.Global<PlayState>();
}

PlayState* PlayState::Current() {
  return Context::HasCurrent() ? &Of(Context::Current()) : nullptr;
}

}  // namespace hexfit
