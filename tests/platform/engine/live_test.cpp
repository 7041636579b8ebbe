#include "platform/engine/live.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::Probe;
using testing::World;

using LiveTest = World;

// What a routine or a late callback sees of a component across its destruction: the object,
// until the frame's deferred destroys remove it, then nothing, for good.
TEST_F(LiveTest, ALiveOfAComponentAnswersUntilTheComponentLeavesTheScene) {
  GameObject& o = ctx.CreateObject("o");
  Probe& probe = o.AddComponent<Probe>();
  Live<Probe> live(&probe);
  EXPECT_EQ(live.get(), &probe);
  EXPECT_TRUE(live.Is(&probe));

  ctx.Destroy(o);
  // Destroys are deferred to the end of the frame; until then the component is still there.
  EXPECT_EQ(live.get(), &probe);
  Frames(1);
  EXPECT_EQ(live.get(), nullptr);
  EXPECT_FALSE(live);
  EXPECT_FALSE(live.Is(&probe));
  // A later object at the same address is not taken for the old one.
  GameObject& again = ctx.CreateObject("again");
  Probe& other = again.AddComponent<Probe>();
  EXPECT_FALSE(live.Is(&other));
}

TEST_F(LiveTest, ACopiedComponentHasALifeOfItsOwn) {
  GameObject& o = ctx.CreateObject("o");
  o.AddComponent<Probe>();
  GameObject& copy = ctx.Instantiate(o);
  Live<Probe> original(o.GetComponent<Probe>());
  Live<Probe> copied(copy.GetComponent<Probe>());
  ASSERT_TRUE(original && copied);
  EXPECT_NE(original.get(), copied.get());

  ctx.Destroy(copy);
  Frames(1);
  EXPECT_FALSE(copied);
  EXPECT_TRUE(original);
}

// An SDK's handler, or a task the simulated device runs later, may come after its owner.
TEST_F(LiveTest, AGuardedHandlerDoesNothingOnceItsOwnerIsGone) {
  struct Owner {
    Lifetime lifetime;
  };
  int calls = 0;
  std::function<void(int)> handler;
  {
    Owner owner;
    handler = owner.lifetime.Guard([&calls](int n) { calls += n; });
    handler(2);
    EXPECT_EQ(calls, 2);
    Owner copy = owner;  // a copy lives on its own; the original's handlers stay the original's
    copy.lifetime.End();
    handler(3);
    EXPECT_EQ(calls, 5);
  }
  handler(7);
  EXPECT_EQ(calls, 5);

  Lifetime ended;
  ended.End();
  EXPECT_TRUE(ended.ended());
  int late = 0;
  ended.Guard([&late] { ++late; })();
  EXPECT_EQ(late, 0);
}

}  // namespace
}  // namespace hexfit
