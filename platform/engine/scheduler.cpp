#include "platform/engine/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/context.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

Scheduler& SchedulerOf(Routine::Handle h) {
  return h.promise().state->owner->context().scheduler();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  // An exception must not cross the frame loop: the routine ends here with an error line.
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("routine ended by exception: ") + e.what());
  } catch (...) {
    LogError("routine ended by an unknown exception");
  }
}

namespace {

// Every wait parks the innermost coroutine of its routine and tells the scheduler what for.
RoutineState& Park(Routine::Handle h, WaitKind kind) {
  RoutineState& s = *h.promise().state;
  s.leaf = h;
  SchedulerOf(h).Register(s, kind);
  return s;
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) {
  RoutineState& s = Park(h, WaitKind::Seconds);
  s.until = s.owner->context().time() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) {
  Park(h, WaitKind::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) {
  Park(h, WaitKind::EndOfFrame);
}
void FixedStep::await_suspend(Routine::Handle h) {
  Park(h, WaitKind::FixedStep);
}

void Until::await_suspend(Routine::Handle h) {
  Park(h, WaitKind::Until).predicate = std::move(predicate);
}

Scheduler::~Scheduler() {
  for (auto& r : routines_) {
    if (r->top) r->top.destroy();
  }
}

void Scheduler::Register(RoutineState& state, WaitKind kind) {
  state.kind = kind;
  state.frame = context_.frameCount();
  state.ticket = ++ticket_;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!routine) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = ++nextId_;
  state->owner = &owner;
  Routine::Handle h = routine.Release();
  h.promise().state = state.get();
  state->top = h;
  state->leaf = h;
  RoutineState& ref = *state;
  routines_.push_back(std::move(state));
  Resume(ref);
  return RoutineHandle{ref.id};
}

void Scheduler::Resume(RoutineState& state) {
  if (state.dead || state.done) return;
  state.kind = WaitKind::None;
  state.predicate = nullptr;
  state.running = true;
  ++resumeDepth_;
  state.leaf.resume();
  --resumeDepth_;
  state.running = false;
  if (state.done || state.dead) Kill(state);
}

void Scheduler::Kill(RoutineState& state) {
  state.dead = true;
  state.kind = WaitKind::None;
  // A routine that stops itself (hides its own object, say) is still on the stack: its frame
  // goes when the resume returns.
  if (state.running) return;
  if (state.top) {
    std::coroutine_handle<> top = std::exchange(state.top, {});
    state.leaf = {};
    top.destroy();
  }
}

void Scheduler::Stop(RoutineHandle handle) {
  for (auto& r : routines_) {
    if (r->id == handle.id) Kill(*r);
  }
}

void Scheduler::StopAllOf(const Component& owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& r = *routines_[i];
    if (r.owner == &owner && !r.dead) Kill(r);
  }
}

template <class Due>
void Scheduler::ResumeWhere(Due due) {
  // Only waits made before this phase began are due in it.
  uint64_t phaseTicket = ticket_;
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState* r = routines_[i].get();
    if (r->dead || r->done || r->kind == WaitKind::None || r->ticket > phaseTicket) continue;
    if (!due(*r)) continue;
    if (!r->owner->gameObject().activeInHierarchy()) {
      Kill(*r);
      continue;
    }
    Resume(*r);
  }
  Compact();
}

void Scheduler::ResumeUpdatePhase() {
  const int64_t frame = context_.frameCount();
  const double now = context_.time();
  ResumeWhere([&](RoutineState& r) {
    switch (r.kind) {
      case WaitKind::Seconds:
        // The frame's time is the time at its start; a small tolerance keeps 90 frames of 1/60
        // from falling a hair short of 1.5 seconds.
        return r.frame < frame && now + 1e-6 >= r.until;
      case WaitKind::NextFrame:
        return r.frame < frame;
      case WaitKind::Until:
        return r.frame < frame && r.predicate && r.predicate();
      default:
        return false;
    }
  });
}

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([](RoutineState& r) { return r.kind == WaitKind::EndOfFrame; });
}

void Scheduler::ResumeFixedStep() {
  ResumeWhere([](RoutineState& r) { return r.kind == WaitKind::FixedStep; });
}

void Scheduler::Compact() {
  if (resumeDepth_ > 0) return;
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& r) {
    return (r->dead || r->done) && !r->running && !r->top;
  });
}

size_t Scheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](auto& r) { return !r->dead && !r->done; }));
}

}  // namespace hexfit
