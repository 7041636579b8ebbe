// A handler that throws ends itself, never the frame: everything else in the frame still runs and
// the fault is one error line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/controls.h"
#include "platform/engine/tween.h"
#include "platform/services/log.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::World;

// Throws from the hook it is told to, and counts the updates it gets through.
class Thrower : public Component {
  HEXFIT_COMPONENT(Thrower)
 public:
  std::string from;
  int updates = 0;
  void Start() override { Throw("Start"); }
  void Update() override {
    ++updates;
    Throw("Update");
  }
  void LateUpdate() override { Throw("LateUpdate"); }
  void OnDestroy() override { Throw("OnDestroy"); }

 private:
  void Throw(const char* hook) {
    if (from == hook) throw std::runtime_error(std::string("bad ") + hook);
  }
};

class Counter : public Component {
  HEXFIT_COMPONENT(Counter)
 public:
  int updates = 0, lateUpdates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};

using HandlerGuardTest = World;

TEST_F(HandlerGuardTest, AThrowingHookEndsOnlyItselfAndIsLogged) {
  for (const char* hook : {"Start", "Update", "LateUpdate", "OnDestroy"}) {
    SCOPED_TRACE(hook);
    LogCapture log;
    GameObject& bad = ctx.CreateObject("bad");
    bad.AddComponent<Thrower>().from = hook;
    Counter& after = ctx.CreateObject("after").AddComponent<Counter>();
    Frames(3);
    ctx.Destroy(bad);
    Frames(1);
    EXPECT_EQ(after.updates, 4);
    EXPECT_EQ(after.lateUpdates, 4);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, std::string(hook) + " ended by exception: bad " + hook));
    ctx.Destroy(after.gameObject());
    Frames(1);
  }
}

TEST_F(HandlerGuardTest, AThrowingClickOrTweenEndLeavesTheFrameGoing) {
  LogCapture log;
  GameObject& canvas = Canvas();
  GameObject& b = Box(canvas, "b", {0, 0}, {200, 200});
  b.AddComponent<Image>();
  b.AddComponent<Button>().onClick = [] { throw std::runtime_error("bad click"); };
  auto& fade = ctx.CreateObject("fade").AddComponent<TweenAlpha>();
  fade.duration = 0.05f;
  fade.onFinished = [] { throw std::logic_error("bad tween end"); };
  fade.PlayForward();
  Counter& counter = ctx.CreateObject("counter").AddComponent<Counter>();

  Tap(Screen({0, 0}));
  Frames(5);
  EXPECT_EQ(counter.updates, 7);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "pointer handler ended by exception: bad click"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "tween ended by exception: bad tween end"));
  // The pointer was not left held by the throw: the next tap clicks again.
  Tap(Screen({0, 0}));
  EXPECT_EQ(log.Count("bad click"), 2);
}

}  // namespace
}  // namespace hexfit
