/*
 * Tests a message table that is reached by static calls but belongs to the current Context.
 * Handlers are added under a name as typed Callback objects, and Broadcast calls them in turn with
 * its arguments. The first handler that is not null settles an entry's signature, and adds,
 * removes and broadcasts that disagree with it throw. Each handler appends a string to a list, so
 * comparing lists checks calls, order and arguments together. The later tests cover changes made
 * during a broadcast, cleanup around permanent names, and separate tables for separate worlds.
 */
#include "foundation/messenger.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/services/log.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::World;

// A plain struct with no operators of its own, used to show that an argument can be a type defined
// by the caller.
struct IconData {
  std::string name;
};

// Target for handlers bound to an object and a method. The Callback is given the object's address,
// so a Listener must stay alive as long as a broadcast can still reach it.
class Listener {
 public:
  std::vector<std::string> heard;
  void OnGifts(int n) { heard.push_back("gifts " + std::to_string(n)); }
  void OnAchievement(const std::string& title) { heard.push_back("achievement " + title); }
};

class MessengerTest : public World {};

TEST_F(MessengerTest, HandlersOfEveryArityRunInOrderWithTheArguments) {
  std::vector<std::string> heard;
  // Lambdas write to the local list and bound methods to listener.heard, so order is checked
  // within each list but not between the two.
  Listener listener;
  Messenger::AddListener("none", Callback<>([&] { heard.push_back("none"); }));
  Messenger::AddListener("GET_GIFTS", Callback<int>(&listener, &Listener::OnGifts));
  Messenger::AddListener(
      "GET_GIFTS", Callback<int>([&](int n) { heard.push_back("second " + std::to_string(n)); }));
  Messenger::AddListener("GET_GIFTS",
                         Callback<int>(&listener, &Listener::OnGifts));  // twice: called twice
  Messenger::AddListener("NEW_ACHIEVEMENT",
                         Callback<std::string>(&listener, &Listener::OnAchievement));
  Messenger::AddListener("AD_ICON_DOWNLOAD_COMPLETED",
                         Callback<IconData>([&](const IconData& d) { heard.push_back(d.name); }));
  Messenger::AddListener("three",
                         Callback<int, std::string, bool>([&](int a, const std::string& b, bool c) {
                           heard.push_back(std::to_string(a) + b + (c ? "y" : "n"));
                         }));

  Messenger::Broadcast("none");
  Messenger::Broadcast("GET_GIFTS", 2);
  // A string literal reaches a Callback<std::string> handler just as a std::string does. Text gets
  // this allowance, whereas an unsigned number for an int is refused in the next test.
  Messenger::Broadcast("NEW_ACHIEVEMENT", "First Try");
  Messenger::Broadcast("NEW_ACHIEVEMENT", std::string("Ten Levels"));
  Messenger::Broadcast("AD_ICON_DOWNLOAD_COMPLETED", IconData{"icon.png"});
  const std::string text = "x";
  // Passes a const variable among temporaries. The handler joins 1, "x" and "y" for true, which
  // gives "1xy".
  Messenger::Broadcast("three", 1, text, true);

  EXPECT_EQ(heard, (std::vector<std::string>{"none", "second 2", "icon.png", "1xy"}));
  // The one GET_GIFTS broadcast appears here twice, once for each time the same method was added,
  // and once more as "second 2" in the other list.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"gifts 2", "gifts 2", "achievement First Try",
                                                      "achievement Ten Levels"}));
}

TEST_F(MessengerTest, SignatureMismatchesFailWithTheirMessages) {
  Listener listener;
  Messenger::AddListener("GET_GIFTS", Callback<int>(&listener, &Listener::OnGifts));
  Messenger::AddListener("none", Callback<>([] {}));

  // Folds the exception's class and its text into one string, so a single comparison checks both.
  // An exception of another type is not caught here and fails the test.
  auto messageOf = [](const std::function<void()>& call) -> std::string {
    try {
      call();
    } catch (const Messenger::ListenerException& e) {
      return std::string("listener: ") + e.what();
    } catch (const Messenger::BroadcastException& e) {
      return std::string("broadcast: ") + e.what();
    }
    return "no exception";
  };
  const std::string gifts =
      "broadcast: Broadcasting message \"GET_GIFTS\" but listeners have a different signature "
      "than the broadcaster.";
  // Argument lists must match in count and type, without numeric conversion: for Callback<int>,
  // the values "2", 2u, nothing at all and the pair 2, 3 are all refused. In the texts, Callback<>
  // is written as Callback and std::string as string.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] {
         Messenger::AddListener("GET_GIFTS",
                                Callback<std::string>(&listener, &Listener::OnAchievement));
       },
       "listener: Attempting to add listener with inconsistent signature for event type GET_GIFTS. "
       "Current listeners have type Callback<int> and listener being added has type "
       "Callback<string>"},
      {[&] { Messenger::AddListener("none", Callback<int, bool>([](int, bool) {})); },
       "listener: Attempting to add listener with inconsistent signature for event type none. "
       "Current listeners have type Callback and listener being added has type "
       "Callback<int, bool>"},
      {[&] { Messenger::RemoveListener("GET_GIFTS", Callback<>([] {})); },
       "listener: Attempting to remove listener with inconsistent signature for event type "
       "GET_GIFTS. Current listeners have type Callback<int> and listener being removed has type "
       "Callback"},
      {[] { Messenger::Broadcast("GET_GIFTS", "2"); }, gifts},
      {[] { Messenger::Broadcast("GET_GIFTS", 2u); }, gifts},
      {[] { Messenger::Broadcast("GET_GIFTS"); }, gifts},
      {[] { Messenger::Broadcast("GET_GIFTS", 2, 3); }, gifts},
      {[] { Messenger::Broadcast("none", 1); },
       "broadcast: Broadcasting message \"none\" but listeners have a different signature than "
       "the broadcaster."},
  };
  // All cases run against the same two entries, so a rejected call that altered the table would
  // upset the cases after it.
  for (const auto& [call, expected] : cases) EXPECT_EQ(messageOf(call), expected);

  // A failed call changes nothing.
  EXPECT_EQ(Messenger::ListenerCount("GET_GIFTS"), 1u);
  Messenger::Broadcast("GET_GIFTS", 4);
  // Only the value 4 was heard, so the mismatched broadcasts threw before they called the handler.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"gifts 4"}));

  // An entry whose chain is empty (a null handler was added) fails both ways.
  Messenger::AddListener("empty", Callback<int>());
  EXPECT_TRUE(Messenger::HasEvent("empty"));
  EXPECT_EQ(messageOf([] { Messenger::Broadcast("empty", 1); }),
            "broadcast: Broadcasting message \"empty\" but listeners have a different signature "
            "than the broadcaster.");
  EXPECT_EQ(messageOf([] { Messenger::RemoveListener("empty", Callback<int>([](int) {})); }),
            "listener: Attempting to remove listener with for event type \"empty\" but current "
            "listener is null.");
  // It has no signature yet: any handler may be the first.
  Messenger::AddListener("empty", Callback<std::string>([](const std::string&) {}));
  // The count is 1, not 2, because the null handler added earlier takes no place in the chain.
  EXPECT_EQ(Messenger::ListenerCount("empty"), 1u);
}

// A game object that broadcasts with the wrong argument type, as a faulty handler would.
class WrongBroadcaster : public Component {
  HEXFIT_COMPONENT(WrongBroadcaster)
 public:
  int updates = 0;
  void Update() override {
    // Counted before the broadcast throws, so the number shows how often Update was entered, not
    // how often it finished.
    ++updates;
    Messenger::Broadcast("GET_GIFTS", std::string("two"));
  }
};

TEST_F(MessengerTest, AWrongTypedBroadcastInAFrameEndsThatHandlerOnlyAndTheGameGoesOn) {
  Listener listener;
  Messenger::AddListener("GET_GIFTS", Callback<int>(&listener, &Listener::OnGifts));
  // Must exist before the frames run, since the exception does not reach the test and is seen only
  // as a log line.
  LogCapture log;
  auto& bad = ctx.CreateObject("bad").AddComponent<WrongBroadcaster>();
  Frames(3);
  EXPECT_EQ(bad.updates, 3);
  // Three frames give three lines: a component whose Update threw is still updated in the next
  // frame.
  EXPECT_EQ(log.Count("Update ended by exception: Broadcasting message \"GET_GIFTS\""), 3);
  EXPECT_TRUE(listener.heard.empty());
  // The table is as it was: a right broadcast still reaches its listener.
  Messenger::Broadcast("GET_GIFTS", 2);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"gifts 2"}));
}

TEST_F(MessengerTest, UnheardBroadcastsDoNothingAndRemovingTheLastHandlerRemovesTheEntry) {
  EXPECT_NO_THROW(Messenger::Broadcast("GET_GIFTS", 2));
  // Argument types are compared only with an existing entry. With no entry there is nothing to
  // disagree with, so even a wrong type passes quietly, and so does the removal below.
  EXPECT_NO_THROW(Messenger::Broadcast("GET_GIFTS", "wrong type, but nobody listens"));
  EXPECT_FALSE(Messenger::HasEvent("GET_GIFTS"));
  EXPECT_NO_THROW(Messenger::RemoveListener("GET_GIFTS", Callback<int>([](int) {})));

  Listener listener;
  std::vector<std::string> heard;
  // Kept in variables because a lambda handler can be removed only through the same Callback or a
  // copy of it. A handler made from an object and a method is matched by that pair, so a newly
  // built one removes it below.
  Callback<int> lambda([&](int n) { heard.push_back("lambda " + std::to_string(n)); });
  Callback<int> lookalike([&](int n) { heard.push_back("lambda " + std::to_string(n)); });
  Callback<int> other([&](int n) { heard.push_back("other " + std::to_string(n)); });
  Messenger::AddListener("GET_GIFTS", lambda);
  Messenger::AddListener("GET_GIFTS", other);
  Messenger::AddListener("GET_GIFTS", Callback<int>(&listener, &Listener::OnGifts));
  Messenger::AddListener("GET_GIFTS", lambda);

  Messenger::RemoveListener("GET_GIFTS", lookalike);  // another lambda, though it reads the same
  EXPECT_EQ(Messenger::ListenerCount("GET_GIFTS"), 4u);
  Messenger::RemoveListener("GET_GIFTS", Callback<int>(&listener, &Listener::OnGifts));
  // The chain is now lambda, other, lambda. Taking the last match leaves lambda, other; taking the
  // first would leave other, lambda and reverse the list expected below.
  Messenger::RemoveListener("GET_GIFTS", lambda);  // the later of the two
  Messenger::Broadcast("GET_GIFTS", 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"lambda 1", "other 1"}));
  EXPECT_TRUE(listener.heard.empty());

  Messenger::RemoveListener("GET_GIFTS", lambda);
  Messenger::RemoveListener("GET_GIFTS", other);
  // The two handlers left were removed one by one, and the entry went with the second. Its
  // signature went too, which is why a broadcast of text is accepted afterwards.
  EXPECT_FALSE(Messenger::HasEvent("GET_GIFTS"));
  heard.clear();
  EXPECT_NO_THROW(Messenger::Broadcast("GET_GIFTS", "any type again"));
  EXPECT_TRUE(heard.empty());
}

TEST_F(MessengerTest, HandlersMayChangeTheTableWhileABroadcastRuns) {
  std::vector<std::string> heard;
  Callback<int> second([&](int) { heard.push_back("second"); });
  // Declared before it is assigned so that the lambda can capture it by reference and name itself
  // in RemoveListener. By the time the lambda runs, the variable holds the handler that was added.
  Callback<int> first;
  first = Callback<int>([&](int) {
    heard.push_back("first");
    Messenger::RemoveListener("GET_GIFTS", first);
    Messenger::RemoveListener("GET_GIFTS", second);
    // The two removals above have emptied the entry, so this add starts a new one while the
    // broadcast is still going through the old chain.
    Messenger::AddListener("GET_GIFTS", Callback<int>([&](int) { heard.push_back("added"); }));
  });
  Messenger::AddListener("GET_GIFTS", first);
  Messenger::AddListener("GET_GIFTS", second);
  // The running broadcast is not affected by what its handlers do: "second" is still called
  // although "first" has just removed it, and "added" is not heard until the next broadcast.
  Messenger::Broadcast("GET_GIFTS", 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"})) << "the chain as it began";
  heard.clear();
  Messenger::Broadcast("GET_GIFTS", 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"added"}));
}

TEST_F(MessengerTest, CleanupKeepsOnlyPermanentEventsAndTheHelperOutlivesTheScene) {
  ctx.sceneManager().RegisterScene("MainScene",
                                   {[](GameObject& root) { root.AddChild("Canvas"); }});
  // Only the names matter in this test, so all three events share one signature and an empty
  // handler.
  for (const char* name : {"GET_GIFTS", "NEW_ACHIEVEMENT", "AD_ICON_DOWNLOAD_COMPLETED"}) {
    Messenger::AddListener(name, Callback<int>([](int) {}));
  }
  Messenger::MarkAsPermanent("NEW_ACHIEVEMENT");
  Messenger::MarkAsPermanent("NEW_ACHIEVEMENT ");  // names compare exactly

  // The test never creates this object; it comes with the world.
  GameObject* helper = ctx.FindPath("MessengerHelper");
  ASSERT_NE(helper, nullptr);
  ASSERT_NE(helper->GetComponent<MessengerHelper>(), nullptr);
  ctx.sceneManager().LoadScene("MainScene");
  Frames(2);
  // Compares addresses, so a helper that was destroyed and made again under the same name would
  // not pass.
  EXPECT_EQ(ctx.FindPath("MessengerHelper"), helper);
  EXPECT_TRUE(Messenger::HasEvent("GET_GIFTS")) << "loading alone does not clean up";

  // Called by hand, because the load above left the table untouched. It drops the entries whose
  // names were not marked permanent.
  Messenger::OnSceneLoaded();
  EXPECT_FALSE(Messenger::HasEvent("GET_GIFTS"));
  EXPECT_TRUE(Messenger::HasEvent("NEW_ACHIEVEMENT"));
  EXPECT_FALSE(Messenger::HasEvent("AD_ICON_DOWNLOAD_COMPLETED"));

  Messenger::AddListener("GET_GIFTS", Callback<int>([](int) {}));
  ctx.Destroy(*helper);  // as at shutdown
  // No frame runs between Destroy and this check, so the cleanup has to happen within the Destroy
  // call itself. The permanent mark is respected here too.
  EXPECT_FALSE(Messenger::HasEvent("GET_GIFTS"));
  EXPECT_TRUE(Messenger::HasEvent("NEW_ACHIEVEMENT"));
}

TEST_F(MessengerTest, PrintEventTableListsEveryEventWithItsSignature) {
  Messenger::AddListener("GET_GIFTS", Callback<int>([](int) {}));
  Messenger::AddListener("NEW_ACHIEVEMENT", Callback<std::string>([](const std::string&) {}));
  // Started after the handlers are added, so that the captured entries are those of the printout
  // alone.
  LogCapture log;
  Messenger::PrintEventTable();
  std::vector<std::string> lines;
  for (const LogEntry& e : log.Entries()) lines.push_back(e.text);
  // The whole list is compared, so the heading, the tabs and the final entry with just a line
  // break are part of the expected format, and an extra line would fail.
  EXPECT_EQ(lines, (std::vector<std::string>{"\t\t\t=== MESSENGER PrintEventTable ===",
                                             "\t\t\tGET_GIFTS\t\tCallback<int>",
                                             "\t\t\tNEW_ACHIEVEMENT\t\tCallback<string>", "\n"}));
}

TEST_F(MessengerTest, EachWorldHasItsOwnTable) {
  Messenger::AddListener("GET_GIFTS", Callback<int>([](int) {}));
  {
    // While this Context lives, the static calls act on its table. When the block ends they act on
    // the fixture's world again, where the entry is still present.
    Context fresh;
    EXPECT_FALSE(Messenger::HasEvent("GET_GIFTS"));
    EXPECT_NE(fresh.FindPath("MessengerHelper"), nullptr);
  }
  EXPECT_TRUE(Messenger::HasEvent("GET_GIFTS"));
}

}  // namespace
}  // namespace hexfit
