// Routines: C++20 coroutines that wait across frames.
//
//   Routine Blink(...) { co_await WaitSeconds(0.5); ...; co_await NextFrame(); }
//   behaviour.StartRoutine(Blink(...));
//
// A routine runs at once until its first wait. It resumes in the frame phase of what it waits
// for: seconds, next frame and Until after Update; EndOfFrame after rendering; FixedStep after
// the physics step. It belongs to the component that started it and ends, without resuming, when
// that component's object is hidden or destroyed. `co_await OtherRoutine()` runs a nested
// routine to its end.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace hexfit {

class Component;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until };

struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::coroutine_handle<> top;   // the outermost coroutine, owned here
  std::coroutine_handle<> leaf;  // the innermost one, which is what waits
  WaitKind kind = WaitKind::None;
  double until = 0;
  int64_t frame = 0;
  uint64_t ticket = 0;  // orders waits within a phase: a wait made during a phase is not due in it
  std::function<bool()> predicate;
  bool running = false;
  bool done = false;
  bool dead = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.state) p.state->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another runs it as part of the caller.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) {
    handle_.promise().state = parent.promise().state;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// The waits. Each records what it waits for on the routine's state; the context resumes it.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct WaitSeconds : WaitBase {
  explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  void await_suspend(Routine::Handle h);
};

struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h);
};

struct EndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h);
};

struct FixedStep : WaitBase {
  void await_suspend(Routine::Handle h);
};

struct Until {
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace hexfit
