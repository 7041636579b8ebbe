// Every call the frame loop makes into a behaviour (its hooks, a button's click, an overlap, a
// tween's end, a frame-start hook) runs through GuardHandler: whatever such a handler throws is
// logged and ends that handler alone, and the frame goes on with the next one. Routines do the
// same for their own bodies. Code below the loop may still throw to its caller on purpose (the
// event bus does on a wrong-typed broadcast, and its tests rely on that); it is only the frame
// loop that must never be ended by it.
#pragma once

#include <exception>
#include <string>

#include "platform/services/log.h"

namespace hexfit {

template <class Fn>
void GuardHandler(const char* where, Fn&& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string(where) + " ended by exception: " + e.what());
  } catch (...) {
    LogError(std::string(where) + " ended by an unknown exception");
  }
}

}  // namespace hexfit
