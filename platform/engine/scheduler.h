// Keeps every running routine in start order and resumes those whose wait is over in the phase
// that wait belongs to.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace hexfit {

class Context;

class Scheduler {
 public:
  explicit Scheduler(Context& context) : context_(context) {}
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);
  // Resumes the routines due in this phase: Seconds, NextFrame and Until together (they share
  // step 5), or EndOfFrame, or FixedStep.
  void ResumeUpdatePhase();
  void ResumeEndOfFrame();
  void ResumeFixedStep();
  size_t RunningCount() const;

  // Used by the waits.
  void Register(RoutineState& state, WaitKind kind);
  Context& context() { return context_; }

 private:
  template <class Due>
  void ResumeWhere(Due due);
  void Resume(RoutineState& state);
  void Kill(RoutineState& state);
  void Compact();

  Context& context_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  uint64_t nextId_ = 0;
  uint64_t ticket_ = 0;
  int resumeDepth_ = 0;
};

}  // namespace hexfit
