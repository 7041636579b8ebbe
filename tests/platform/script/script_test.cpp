/*
 * Checks the script language in two stages. ParseScript turns text into commands with line numbers
 * and arguments, or gives an error; ScriptRunner then carries the commands out on a world through
 * Tick, which is called before each frame and reports Running, Finished or Failed. Mistakes in a
 * line's form show up in the parse, others, such as an unknown key or a missing object, when the
 * command runs. Hooks on the runner stand in for stored progress and the device, and must be set
 * before the Tick that needs them.
 */
#include "platform/script/script.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/engine/controls.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

TEST(ScriptParse, ReadsEveryCommandAndRefusesBadLines) {
  ScriptParse p = ParseScript(
      "# comment\n\nwait 1.5\nframes 3\ntap UIHome/Play\ntap 360 640\n"
      "drag 1 2 3 4 0.5\nkey back\nsolve\nexpect A/B\nexpect-hidden C\n"
      "expect-text T Congratulations!\\nGot a gift!\nclock \"2026-12-22 09:00:00\"\n"
      "pause\nresume\nscreenshot out.png\nquit\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  ASSERT_EQ(p.commands.size(), 15u);
  EXPECT_EQ(p.commands[0].line, 3);
  EXPECT_EQ(p.commands[3].args, (std::vector<std::string>{"360", "640"}));
  // The script holds a backslash and an n here, which the parser turns into a real newline. The
  // blanks inside the text stay, with no quotes needed.
  EXPECT_EQ(p.commands[9].args[1], "Congratulations!\nGot a gift!");
  EXPECT_EQ(p.commands[10].args[0], "2026-12-22 09:00:00");

  struct Bad {
    const char* text;
    const char* message;
  };
  for (Bad b : {Bad{"wait\n", "line 1"}, Bad{"ok\n", "unknown command"},
                Bad{"quit\ndrag 1 2 3\n", "line 2"}, Bad{"tap a b c\n", "wrong arguments"}}) {
    ScriptParse bad = ParseScript(b.text);
    EXPECT_NE(bad.error.find(b.message), std::string::npos) << b.text << " -> " << bad.error;
  }
  // Known escapes are replaced, while an unknown one such as \q keeps its backslash.
  EXPECT_EQ(Unescape(R"(a\tb\"c\\d\q)"), "a\tb\"c\\d\\q");
}

class ScriptRunnerTest : public testing::World {
 protected:
  // Ticks before each frame and stops at the first status other than Running, or after maxFrames
  // with the status still Running. The result is the world's whole frame count, not this run's, so
  // it equals the run's length only if no frames came before. The runner is replaced on each call,
  // so status and failure tell of the latest run.
  int Run(const std::string& text, int maxFrames = 1000) {
    ScriptParse p = ParseScript(text);
    EXPECT_TRUE(p.error.empty()) << p.error;
    runner = std::make_unique<ScriptRunner>(ctx, p.commands);
    for (int i = 0; i < maxFrames; ++i) {
      if (runner->Tick() != ScriptRunner::Status::Running) break;
      Frames(1);
    }
    return static_cast<int>(ctx.frameCount());
  }
  std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, WaitsTakeTheirFramesAndExpectSeesWhatATapDid) {
  EXPECT_EQ(Run("wait 1.5\n"), 90);
  GameObject& canvas = Canvas();
  GameObject& button = Box(canvas, "Play", {0, -200}, {200, 80});
  button.AddComponent<Image>();
  // Menu does not exist until the click is handled, so the expect on the next script line passes
  // only if the tap has done its work by then.
  button.AddComponent<Button>().onClick = [&] { Box(canvas, "Menu", {0, 0}, {10, 10}); };
  Run("tap Play\nexpect Menu\n");
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
}

TEST_F(ScriptRunnerTest, TypeAndKeysReachTheFieldWithTheCursor) {
  GameObject& canvas = Canvas();
  GameObject& f = Box(canvas, "Field", {0, 0}, {300, 60});
  f.AddComponent<Image>();
  auto& field = f.AddComponent<InputField>();
  field.textComponent = &f.AddChild("Text").AddComponent<Text>();
  std::string ended;
  field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  // Typing gives "-1;3, 2" and a tab, backspace takes the tab away, and x makes "-1;3, 2x". Had
  // the tab been dropped, backspace would have eaten the 2. Enter ends the edit, which fires
  // onEndEdit and takes the focus away.
  Run("tap Field\ntype -1;3, 2\\t\nkey backspace\ntype x\nkey enter\nexpect-text Field -1;3, 2x\n");
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
  EXPECT_EQ(ended, "-1;3, 2x");
  EXPECT_FALSE(field.isFocused());
  Run("key shift\n");
  EXPECT_NE(runner->failure().find("unknown key 'shift'"), std::string::npos) << runner->failure();
  EXPECT_FALSE(ParseScript("type\n").error.empty());
}

// Headless frames run far faster than real time; a text that another thread brings must still
// be waited for.
TEST_F(ScriptRunnerTest, WaitForTextWaitsForWorkBesideTheFrames) {
  GameObject& canvas = Canvas();
  Text& text = Box(canvas, "Result", {0, 0}, {100, 40}).AddComponent<Text>("counting");
  // The worker sets nothing but the flag; the text is written in Update, on the thread that steps
  // the frames, so the worker never touches the scene.
  struct Poll : Behaviour {
    HEXFIT_COMPONENT(Poll)
    std::atomic<bool>* ready = nullptr;
    Text* text = nullptr;
    void Update() override {
      if (ready->load()) text->text = "done";
    }
  };
  std::atomic<bool> ready{false};
  auto& poll = canvas.AddComponent<Poll>();
  poll.ready = &ready;
  poll.text = &text;
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ready = true;
  });
  // The default of 1000 frames could pass long before the worker's 200 ms are over, hence the high
  // limit.
  Run("wait-for-text Result done\nexpect-text Result done\n", 100000000);
  // Must come before ready goes out of scope; besides, a thread still joinable at its destruction
  // ends the program.
  worker.join();
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
  EXPECT_FALSE(ParseScript("wait-for-text Result\n").error.empty());
}

TEST_F(ScriptRunnerTest, FailuresNameTheLine) {
  GameObject& canvas = Canvas();
  Box(canvas, "Hidden", {0, 0}, {10, 10}).SetActive(false);
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c :
       {Case{"expect Canvas\nexpect Missing\n", "script line 2"}, Case{"tap Hidden\n", "is hidden"},
        Case{"tap Nowhere\n", "no object"}, Case{"expect-hidden Canvas\n", "is shown"},
        Case{"solve\n", "no level"}, Case{"clock \"2026-13-01 00:00:00\"\n", "not a date"},
        // (A longer time-out would hold the run in real time as well.)
        Case{"wait-for Hidden 0\n", "did not appear"},
        Case{"prepare stars 30\n", "cannot prepare"}}) {
    Run(c.script);
    EXPECT_EQ(runner->status(), ScriptRunner::Status::Failed) << c.script;
    EXPECT_NE(runner->failure().find(c.message), std::string::npos) << runner->failure();
  }
}

// Counts of frames past what an int holds (40000000 s is 2.4e9 frames) keep the script waiting;
// they must not wrap round to no wait at all or to a give-up after one frame.
TEST_F(ScriptRunnerTest, LongWaitsHoldTheScriptInsteadOfWrappingRound) {
  // At 60 frames a second 40000000 s is 2400000000 frames, above the 2147483647 a 32-bit int
  // holds, and 1e30 s is beyond 64 bits as well. The script with 3000000000 frames gives such a
  // count directly.
  for (const char* script : {"wait 40000000\nquit\n", "wait 1e30\nquit\n",
                             "frames 3000000000\nquit\n", "wait-for Nowhere 40000000\n",
                             "wait-for Nowhere 1e30\n", "drag 0 0 100 100 40000000\nquit\n"}) {
    SCOPED_TRACE(script);
    const int64_t before = ctx.frameCount();
    Run(script, 200);
    EXPECT_EQ(runner->status(), ScriptRunner::Status::Running) << runner->failure();
    EXPECT_EQ(ctx.frameCount() - before, 200);
  }
}

TEST_F(ScriptRunnerTest, FailureMessagesStayOneLine) {
  Box(Canvas(), "Label", {0, 0}, {10, 10}).AddComponent<Text>("one\nline");
  Run("expect-text Label two\\nlines\n");
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Failed);
  EXPECT_EQ(runner->failure().find('\n'), std::string::npos) << runner->failure();
  EXPECT_NE(runner->failure().find("\"one\\nline\", expected \"two\\nlines\""), std::string::npos)
      << runner->failure();
  // Byte 0x1b starts a terminal control sequence, here one that clears the screen, so the message
  // must spell it out as the four characters \x1b.
  Run("tap \x1b[2JWipe\n");
  EXPECT_EQ(runner->failure().find('\x1b'), std::string::npos) << runner->failure();
  EXPECT_NE(runner->failure().find("\\x1b[2JWipe"), std::string::npos) << runner->failure();
  ScriptParse bad = ParseScript("\x1b[2J\n");
  EXPECT_EQ(bad.error.find('\x1b'), std::string::npos) << bad.error;
}

// A held drag leaves the finger down where it stopped, so a screenshot can be taken of what the
// drag shows, and only `release` lifts it; a tap or another drag meanwhile is a mistake.
TEST_F(ScriptRunnerTest, AHeldDragStaysDownUntilReleased) {
  GameObject& canvas = Canvas();
  Box(canvas, "Thing", {0, 0}, {10, 10});
  struct Watch : Behaviour {
    HEXFIT_COMPONENT(Watch)
    int held = 0, releases = 0;
    void Update() override {
      held += context().input().GetMouseButton() ? 1 : 0;
      releases += context().input().GetMouseButtonUp() ? 1 : 0;
    }
  };
  auto& watch = canvas.AddComponent<Watch>();
  Run("drag 100 100 300 100 0.5 hold\nwait 1\nexpect Thing\n");
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
  EXPECT_EQ(watch.releases, 0);
  // 0.5 s of drag and 1 s of wait are 30 + 60 = 90 frames with the finger down; 85 leaves room for
  // the frames at either end.
  EXPECT_GE(watch.held, 85);
  EXPECT_EQ(ctx.input().mousePosition(), ScriptRunner::LayoutToScreen({300, 100}, ctx));

  // Watch lives on through the next Run, so held is set back first; releases is still 0. A drag of
  // 0.1 s is 6 frames, and the limit of 8 below would be broken if the finger stayed down for the
  // 30 frames of the wait.
  watch.held = 0;
  Run("drag 0 0 10 10 0.1 hold\nrelease\nwait 0.5\n");
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
  EXPECT_EQ(watch.releases, 1);
  EXPECT_LE(watch.held, 8);

  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c : {Case{"drag 0 0 1 1 0.1 hold\ntap Thing\n", "release it first"},
                 Case{"drag 0 0 1 1 0.1 hold\ndrag 0 0 1 1 0.1\n", "release it first"},
                 Case{"release\n", "no finger"}, Case{"drag 0 0 1 1 0.1 keep\n", "bad drag"}}) {
    Run(c.script);
    EXPECT_EQ(runner->status(), ScriptRunner::Status::Failed) << c.script;
    EXPECT_NE(runner->failure().find(c.message), std::string::npos) << runner->failure();
  }
}

TEST_F(ScriptRunnerTest, WaitForHoldsUntilTheObjectIsShown) {
  GameObject& canvas = Canvas();
  GameObject& later = Box(canvas, "Later", {0, 0}, {10, 10});
  later.SetActive(false);
  // Something else in the game shows it a second from now.
  int frame = 0;
  auto& clock = Box(canvas, "Clock", {0, 0}, {1, 1});
  struct Shower : Behaviour {
    HEXFIT_COMPONENT(Shower)
    GameObject* target = nullptr;
    int* frame = nullptr;
    void Update() override {
      // Shows the object on the 60th update; wait-for may notice it a frame or two later, hence
      // the range 60 to 62 below.
      if (++*frame == 60) target->SetActive(true);
    }
  };
  auto& shower = clock.AddComponent<Shower>();
  shower.target = &later;
  shower.frame = &frame;
  int frames = Run("wait-for Later\nexpect Later\n");
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 62);
  // A script given a way to prepare stored progress hands it the words.
  ScriptParse p = ParseScript("prepare diamonds 59\n");
  // Built by hand because the prepare hook has to be in place before the first Tick, and Run
  // starts ticking at once.
  ScriptRunner r(ctx, p.commands);
  std::vector<std::string> seen;
  r.prepare = [&](Context&, const std::vector<std::string>& args, std::string&) {
    seen = args;
    return true;
  };
  EXPECT_EQ(r.Tick(), ScriptRunner::Status::Finished);
  EXPECT_EQ(seen, (std::vector<std::string>{"diamonds", "59"}));
}

TEST(ScriptParse, DeviceCommandsKeepTheParameterTextWhole) {
  // For device param the text after the name is one argument, blanks and semicolon included, and
  // without that text the command has just two. In the same way wait-for-text takes all that
  // follows the object's name as one text.
  ScriptParse p = ParseScript(
      "device param ad_opts banner_on=1; full_on=1\\n\n"
      "device param app_opts\ndevice install com.velmar.other\ndevice debugger\n"
      "expect-call UMGameAgent.finishLevel Simple1\nexpect-calls 4 AdmobBanner.loadAd\n"
      "wait-for-text AdDebugger/GateState ads on\n");
  ASSERT_TRUE(p.error.empty()) << p.error;
  ASSERT_EQ(p.commands.size(), 7u);
  EXPECT_EQ(p.commands[0].args,
            (std::vector<std::string>{"param", "ad_opts", "banner_on=1; full_on=1\n"}))
      << "the rest of the line, escapes read";
  EXPECT_EQ(p.commands[1].args, (std::vector<std::string>{"param", "app_opts"}));
  EXPECT_EQ(p.commands[2].args, (std::vector<std::string>{"install", "com.velmar.other"}));
  EXPECT_EQ(p.commands[5].args, (std::vector<std::string>{"4", "AdmobBanner.loadAd"}));
  EXPECT_EQ(p.commands[6].args, (std::vector<std::string>{"AdDebugger/GateState", "ads on"}));
  for (const char* bad : {"device\n", "expect-call\n", "expect-calls 3\n", "wait-for-text Only\n"}) {
    EXPECT_NE(ParseScript(bad).error.find("wrong arguments"), std::string::npos) << bad;
  }
}

TEST(ScriptParse, CallArgumentsWithBlanksAreQuoted) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  };
  // Blanks and tabs part the arguments, and two in a row count as one; quotes hold blanks
  // together, and escapes inside them are read. The pair of quotes with nothing inside must
  // survive as an empty argument, and the blank at a line's end must not make one.
  const Case cases[] = {
      {"expect-call AlarmReceiver.startAlarm 2 \"There are new, come!\" Hexfit * 432000",
       {"AlarmReceiver.startAlarm", "2", "There are new, come!", "Hexfit", "*", "432000"}},
      {"expect-calls 1 A.b \"say \\\"hi\\\"\\tthere\" \"\"", {"1", "A.b", "say \"hi\"\tthere", ""}},
      {"expect-call A.b  plain\twords ", {"A.b", "plain", "words"}},
  };
  for (const Case& c : cases) {
    ScriptParse p = ParseScript(std::string(c.line) + "\n");
    ASSERT_TRUE(p.error.empty()) << c.line << ": " << p.error;
    ASSERT_EQ(p.commands.size(), 1u);
    EXPECT_EQ(p.commands[0].args, c.args) << c.line;
  }
  ScriptParse open = ParseScript("wait 1\nexpect-call A.b \"no end\n");
  EXPECT_NE(open.error.find("script line 2: a quote is not closed"), std::string::npos)
      << open.error;
}

TEST_F(ScriptRunnerTest, CallExpectationsAskTheDevice) {
  // Without a device every such line fails, naming what is missing.
  Run("expect-call UMGameAgent.init\n");
  EXPECT_NE(runner->failure().find("no simulated device"), std::string::npos) << runner->failure();
  Run("device debugger\n");
  EXPECT_NE(runner->failure().find("no simulated device"), std::string::npos) << runner->failure();

  struct Case {
    std::string line;
    bool holds;
  };
  const Case cases[] = {
      {"expect-call UMGameAgent.finishLevel", true},
      {"expect-call UMGameAgent.finishLevel Simple1", true},
      {"expect-call UMGameAgent.finishLevel Simple2", false},
      {"expect-call UMGameAgent.failLevel", false},
      {"expect-calls 2 UMGameAgent.finishLevel", true},
      {"expect-calls 1 UMGameAgent.finishLevel Simple1", true},
      {"expect-calls 3 UMGameAgent.finishLevel", false},
      {"expect-calls 0 UMGameAgent.failLevel", true},
  };
  for (const Case& c : cases) {
    ScriptParse p = ParseScript(c.line + "\n");
    ScriptRunner r(ctx, p.commands);
    // Stands in for a device that saw finishLevel twice, once with Simple1. Without arguments the
    // count covers both calls, with them just those that match, so expect-calls 2 holds for the
    // bare name and 1 for Simple1.
    r.countCalls = [](Context&, const std::string& call,
                      const std::vector<std::string>& args) -> int64_t {
      if (call != "UMGameAgent.finishLevel") return 0;
      if (args.empty()) return 2;
      return args == std::vector<std::string>{"Simple1"} ? 1 : 0;
    };
    EXPECT_EQ(r.Tick(), c.holds ? ScriptRunner::Status::Finished : ScriptRunner::Status::Failed)
        << c.line << ": " << r.failure();
  }
}

TEST_F(ScriptRunnerTest, WaitForTextHoldsUntilTheTextReadsSo) {
  GameObject& canvas = Canvas();
  Text& state = Box(canvas, "GateState", {0, 0}, {100, 40}).AddComponent<Text>("check sent");
  int frame = 0;
  struct Writer : Behaviour {
    HEXFIT_COMPONENT(Writer)
    Text* text = nullptr;
    int* frame = nullptr;
    void Update() override {
      if (++*frame == 30) text->text = "ads on";
    }
  };
  auto& writer = Box(canvas, "Writer", {0, 0}, {1, 1}).AddComponent<Writer>();
  writer.text = &state;
  writer.frame = &frame;
  int frames = Run("wait-for-text GateState ads on\n");
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 32);
  // The text stays "ads on", so the wait must run out. The frame limit is high because the wait
  // lasts in real time too, and the default could end the run while it is still waiting.
  Run("wait-for-text GateState ads off\n", 100000000);
  EXPECT_NE(runner->failure().find("text did not become \"ads off\" (it is \"ads on\")"),
            std::string::npos)
      << runner->failure();
}

// What a script waits for may come from beside the frames (an answer over the network), which
// headless frames outrun: the wait holds in real time as well as in frames.
TEST_F(ScriptRunnerTest, WaitForHoldsInRealTimeTooBeforeItGivesUp) {
  GameObject& canvas = Canvas();
  GameObject& later = Box(canvas, "Later", {0, 0}, {10, 10});
  later.SetActive(false);
  const auto start = std::chrono::steady_clock::now();
  // Far more frames than 0.3 s would take, which run much faster than real time here.
  ScriptParse p = ParseScript("wait-for Later 0.3\n");
  runner = std::make_unique<ScriptRunner>(ctx, p.commands);
  int frames = 0;
  while (runner->Tick() == ScriptRunner::Status::Running && frames < 10'000'000) {
    Frames(1);
    ++frames;
    // The wait of 0.3 s is 18 frames, which pass here long before 150 ms do. Showing the object at
    // that point is too late for a wait that counts frames alone, but well inside the 300 ms of
    // real time.
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(150)) {
      later.SetActive(true);
    }
  }
  EXPECT_EQ(runner->status(), ScriptRunner::Status::Finished) << runner->failure();
  EXPECT_GT(frames, 18) << "it waited on past its 18 frames, for the real time";
}

}  // namespace
}  // namespace hexfit
