/*
 * Tests managers that exist once per class and per Context and are obtained through Instance. That
 * call returns the known manager, adopts one already placed in the world, or creates one on a
 * persistent object. After the manager's object has been destroyed it returns null for the rest of
 * that world's life. The captured log lines show which of these paths was taken, so their texts
 * and counts matter as much as the returned pointers.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/services/log.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::World;

class ManagerA : public Singleton<ManagerA> {
  HEXFIT_COMPONENT(ManagerA)
 public:
  // Shows whether the creation hook ran exactly once, however often Instance is asked.
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

// A second class, there to show that the instance and the quitting state are kept per class.
class ManagerB : public Singleton<ManagerB> {
  HEXFIT_COMPONENT(ManagerB)
};

// Asks for itself while being created, as a manager whose set-up touches its own Instance does.
class SelfAsking : public Singleton<SelfAsking> {
  HEXFIT_COMPONENT(SelfAsking)
 public:
  SelfAsking* seenInAwake = nullptr;
  // Runs inside the outer Instance call, before that call has returned its result.
  void Awake() override { seenInAwake = Instance(); }
};

class SingletonTest : public World {
 protected:
  LogCapture log;
};

constexpr const char* kQuitWarning =
    "[Singleton] Instance 'ManagerA' already destroyed on application quit. Won't create again - "
    "returning null.";

TEST_F(SingletonTest, OneManagerPerClassOnItsOwnPersistentObjectThatOutlivesTheScene) {
  ManagerA* a = ManagerA::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(ManagerA::Instance(), a);
  ManagerB* b = ManagerB::Instance();
  ASSERT_NE(b, nullptr);
  // The two classes are unrelated, so their pointers can be compared only through the common base.
  EXPECT_NE(static_cast<Component*>(b), static_cast<Component*>(a));

  EXPECT_EQ(a->gameObject().name(), "(singleton) ManagerA");
  EXPECT_EQ(b->gameObject().name(), "(singleton) ManagerB");
  EXPECT_NE(&a->gameObject(), &b->gameObject());
  EXPECT_EQ(a->gameObject().parent(), &ctx.PersistentRoot());
  EXPECT_EQ(ManagerA::ClassName(), a->TypeName());
  EXPECT_EQ(a->awakeCount, 1) << "the creation hook runs during the first Instance";
  // One line for each of the two managers; the repeated ManagerA request added none.
  EXPECT_EQ(log.Count("was created with DontDestroyOnLoad"), 2);

  ctx.sceneManager().RegisterScene("MainScene",
                                   {[](GameObject& root) { root.AddChild("Canvas"); }});
  ctx.sceneManager().LoadScene("MainScene");
  Frames(2);
  EXPECT_EQ(ManagerA::Instance(), a);
  EXPECT_EQ(ManagerB::Instance(), b);
  EXPECT_EQ(a->awakeCount, 1);
  EXPECT_EQ(log.Count("was created with DontDestroyOnLoad"), 2) << "nothing made twice";
}

TEST_F(SingletonTest, AfterItsObjectIsDestroyedInstanceGivesNoneAndWarnsEveryTime) {
  // Asked again in the frame of the destroy (the object still waits for removal) and after it:
  // either way no second manager may appear.
  for (bool askBeforeRemoval : {false, true}) {
    SCOPED_TRACE(askBeforeRemoval ? "asked before removal" : "asked after removal");
    Context world;
    LogCapture quit;
    ManagerA* a = ManagerA::Instance();
    ManagerB* b = ManagerB::Instance();
    ASSERT_NE(a, nullptr);
    world.Destroy(a->gameObject());
    // Lets the pending removal finish first in the second pass. In the first pass the requests
    // below meet an object that is destroyed but not yet removed.
    if (!askBeforeRemoval) world.Step(1.0 / 60);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ManagerA::Instance(), nullptr);
    world.Step(1.0 / 60);
    EXPECT_EQ(ManagerA::Instance(), nullptr);
    // Three requests in the loop and one after the step make four, so the warning is not limited
    // to the first request.
    EXPECT_EQ(quit.Count(kQuitWarning), 4);
    EXPECT_TRUE(quit.Contains(LogLevel::Warning, kQuitWarning));
    EXPECT_EQ(ManagerB::Instance(), b) << "other classes are unaffected";
    EXPECT_EQ(world.FindPath("(singleton) ManagerA"), nullptr);
  }
}

TEST_F(SingletonTest, AFreshWorldStartsWithoutManagersOrQuittingFlags) {
  ManagerA* first = ManagerA::Instance();
  // Sets the quitting state in the fixture's world only, which the inner Context must not inherit.
  ctx.Destroy(first->gameObject());
  Frames();
  EXPECT_EQ(ManagerA::Instance(), nullptr);
  {
    Context fresh;
    ManagerA* again = ManagerA::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->context(), &fresh);
  }
  EXPECT_EQ(ManagerA::Instance(), nullptr) << "the first world still remembers its quit";
}

TEST_F(SingletonTest, UsesManagersAlreadyInTheSceneAndReportsDuplicates) {
  struct Case {
    int placed;
    bool hidden;
    const char* expectedLine;
    LogLevel level;
  };
  const Case cases[] = {
      {1, false, "[Singleton] Using instance already created: placed0", LogLevel::Info},
      {1, true, "[Singleton] Using instance already created: placed0", LogLevel::Info},
      {2, false,
       "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
       "Reopenning the scene might fix it.",
       LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedLine);
    Context world;
    LogCapture lines;
    std::vector<ManagerA*> placed;
    for (int i = 0; i < c.placed; ++i) {
      GameObject& holder = world.CreateObject("placed" + std::to_string(i));
      placed.push_back(&holder.AddComponent<ManagerA>());
      // Instance has to find inactive holders too; otherwise the hidden case would create a second
      // manager.
      if (c.hidden) holder.SetActive(false);
    }
    // With two placed, the first is still returned, and the error line is the only sign of the
    // duplicate.
    EXPECT_EQ(ManagerA::Instance(), placed.front());
    EXPECT_TRUE(lines.Contains(c.level, c.expectedLine));
    EXPECT_EQ(world.FindPath("(singleton) ManagerA"), nullptr) << "no new one is made";
  }
}

TEST_F(SingletonTest, CreationHookMayAskAgainAndRunsEvenWhileASceneIsBeingBuilt) {
  // With a build open, the hook must still run inside Instance, because callers use the manager
  // straight away.
  ctx.BeginBuild();
  SelfAsking* made = SelfAsking::Instance();
  ManagerA* a = ManagerA::Instance();
  ASSERT_NE(made, nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(made->seenInAwake, made) << "re-entrant lock, and the same manager";
  EXPECT_EQ(a->awakeCount, 1) << "Awake does not wait for the build to close";
  ctx.EndBuild();
  EXPECT_EQ(a->awakeCount, 1) << "and does not run twice";
  // Two managers, two lines: the nested request inside SelfAsking did not create another.
  EXPECT_EQ(log.Count("was created with DontDestroyOnLoad"), 2);
}

}  // namespace
}  // namespace hexfit
