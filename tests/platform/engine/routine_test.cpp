/*
 * Checks how coroutines started on a component are resumed, in which phase of a frame, in what
 * order, and when they are dropped. StartRoutine runs the body up to its first wait at once; after
 * that, Frames moves it on. A routine belongs to the object that started it, so hiding or
 * destroying that object ends it. The coroutine lambdas here take what they need as parameters
 * instead of captures, because the coroutine frame keeps its parameters while a temporary closure
 * is gone after the statement that made it.
 */
#include "platform/engine/routine.h"

#include <gtest/gtest.h>

#include "platform/engine/scheduler.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::World;

// Does nothing itself; it is there to own routines.
class Host : public Component {
  HEXFIT_COMPONENT(Host)
};

// Marks the render step, so a test can tell what ran before and after it.
class MarkRenderer : public FrameRenderer {
 public:
  explicit MarkRenderer(std::vector<std::string>& log) : log_(log) {}
  void RenderFrame(Context&) override { log_.push_back("render"); }

 private:
  std::vector<std::string>& log_;
};

class RoutineTest : public World {
 protected:
  Host& host = ctx.CreateObject("host").AddComponent<Host>();
  std::vector<std::string> log;
  // Gives make a slot that its routine fills with the frame number on resuming, and runs frames
  // until that happens. The limit of 200 lies above the longest wait tested, 120 frames, and turns
  // a routine that does not resume into a result of -1 instead of an endless loop.
  int64_t FrameOf(const std::function<Routine(int64_t&)>& make) {
    int64_t resumedAt = -1;
    host.StartRoutine(make(resumedAt));
    for (int i = 0; i < 200 && resumedAt < 0; ++i) Frames();
    return resumedAt;
  }
};

TEST_F(RoutineTest, WaitsCountInFramesOfOneSixtieth) {
  // Starts from a frame other than zero, so a wait measured from frame 0 instead of from its own
  // start would fail.
  Frames(3);
  struct Case {
    double seconds;
    int64_t framesLater;
  };
  // Frames are seconds * 60, so 0.5 gives 30 and 1.5 gives 90, but at least one: a wait of zero
  // still resumes in the next frame.
  for (Case c : {Case{0, 1}, Case{1.0 / 60, 1}, Case{0.5, 30}, Case{1.5, 90}, Case{2, 120}}) {
    int64_t start = ctx.frameCount();
    int64_t at = FrameOf([&](int64_t& out) -> Routine {
      return [](Context& world, double s, int64_t& o) -> Routine {
        co_await WaitSeconds(s);
        o = world.frameCount();
      }(ctx, c.seconds, out);
    });
    EXPECT_EQ(at - start, c.framesLater) << "WaitSeconds(" << c.seconds << ")";
  }
}

// The tag is taken by value so the coroutine frame owns it across the waits. The log is a
// reference and must outlive the routine.
Routine Trace(std::vector<std::string>& log, std::string tag) {
  log.push_back(tag + " start");
  co_await NextFrame();
  log.push_back(tag + " next");
  co_await EndOfFrame();
  log.push_back(tag + " end");
  co_await FixedStep();
  log.push_back(tag + " fixed");
}

TEST_F(RoutineTest, EachWaitResumesInItsPhaseAndRoutinesKeepStartOrder) {
  MarkRenderer renderer(log);
  ctx.SetRenderer(&renderer);
  host.StartRoutine(Trace(log, "a"));
  host.StartRoutine(Trace(log, "b"));
  Frames(2);
  std::vector<std::string> expected = {
      "a start", "b start",                              // at once, in start order
      "a next",  "b next",  "render", "a end", "b end",  // frame 1
      "a fixed", "b fixed", "render"};                   // frame 2: physics comes first
  EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, EndOfFrameWaitMadeAtTheEndOfAFrameWaitsForTheNextOne) {
  std::vector<int64_t> frames;
  host.StartRoutine([](Context& c, std::vector<int64_t>& f) -> Routine {
    for (int i = 0; i < 3; ++i) {
      // The first wait starts before any frame and ends with frame 1. The second starts in that
      // same end phase and must move on to frame 2; otherwise all three entries would read 1.
      co_await EndOfFrame();
      f.push_back(c.frameCount());
    }
  }(ctx, frames));
  Frames(4);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, HiddenOrDestroyedOwnerNeverResumes) {
  for (bool destroy : {false, true}) {
    GameObject& o = ctx.CreateObject("owner");
    Host& h = o.AddComponent<Host>();
    bool resumed = false;
    h.StartRoutine([](bool& r) -> Routine {
      co_await WaitSeconds(0.1);
      r = true;
    }(resumed));
    // One frame puts the routine in the middle of its wait of 6 frames. The 20 frames that follow
    // would be plenty for it to resume.
    Frames(1);
    if (destroy) {
      ctx.Destroy(o);
    } else {
      o.SetActive(false);
    }
    Frames(20);
    if (!destroy) {
      o.SetActive(true);  // showing it again does not bring the routine back
      Frames(20);
    }
    EXPECT_FALSE(resumed) << (destroy ? "destroyed" : "hidden");
    // The routine is removed from the scheduler, not just paused.
    EXPECT_EQ(ctx.scheduler().RunningCount(), 0u);
  }
}

TEST_F(RoutineTest, RoutineThatHidesItsOwnObjectStopsThere) {
  std::vector<std::string> steps;
  host.StartRoutine([](Host& h, std::vector<std::string>& s) -> Routine {
    s.push_back("before");
    co_await NextFrame();
    // This hides the owner while its routine is the one executing, so the coroutine frame has to
    // stay alive until the step reaches its next wait.
    h.gameObject().SetActive(false);
    s.push_back("after hide");  // the current step finishes; nothing resumes later
    co_await NextFrame();
    s.push_back("never");
  }(host, steps));
  Frames(5);
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "after hide"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  auto inner = [](std::vector<std::string>& s) -> Routine {
    s.push_back("inner 1");
    co_await NextFrame();
    s.push_back("inner 2");
  };
  host.StartRoutine([](std::vector<std::string>& s, auto nested) -> Routine {
    s.push_back("outer 1");
    // Awaiting a routine starts it at once, so "inner 1" is logged before any frame. When it ends,
    // the caller goes on in the same frame, with no extra frame between them.
    co_await nested(s);
    s.push_back("outer 2");
  }(log, inner));
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2"}));
}

TEST_F(RoutineTest, UntilWaitsForItsCondition) {
  bool open = false, passed = false;
  host.StartRoutine([](bool& o, bool& p) -> Routine {
    // The predicate refers to the test's own variable and is asked again as frames pass, so
    // setting open takes effect in the next frame.
    co_await Until([&o] { return o; });
    p = true;
  }(open, passed));
  Frames(5);
  EXPECT_FALSE(passed);
  open = true;
  Frames(1);
  EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, StopEndsOneRoutineOnly) {
  int a = 0, b = 0;
  auto counter = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  RoutineHandle ha = host.StartRoutine(counter(a));
  host.StartRoutine(counter(b));
  Frames(2);
  host.StopRoutine(ha);
  Frames(3);
  // Each counter makes one step on starting and one per frame: a gets 1 + 2 and is then stopped, b
  // gets 1 + 2 + 3.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 6);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  host.gameObject().SetActive(false);
  // The refusal shows as a handle that tests false.
  EXPECT_FALSE(host.StartRoutine([]() -> Routine { co_return; }()));
}

}  // namespace
}  // namespace hexfit
