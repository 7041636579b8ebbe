#include "uikit/ui_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/sound_library.h"
#include "platform/services/audio.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class TestDialog : public UIDialog {
  HEXFIT_COMPONENT(TestDialog)
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void BeforeShow() override { log->push_back(tag + " BeforeShow"); }
  void AfterShow() override {
    log->push_back(tag + " AfterShow@" + std::to_string(context().frameCount()));
    UIDialog::AfterShow();
  }
  void AfterClose() override {
    log->push_back(tag + " AfterClose@" + std::to_string(context().frameCount()));
    UIDialog::AfterClose();
  }
};

class UIDialogTest : public testing::World {
 protected:
  std::vector<std::string> log;
  GameObject& canvas = Canvas();
  TestDialog& Make(const std::string& name, std::vector<std::pair<float, float>> anis = {},
                   bool withAnis = true) {
    GameObject& panel = canvas.AddChild(name);
    panel.rect();
    auto& d = panel.AddComponent<TestDialog>();
    d.log = &log;
    d.tag = name;
    if (withAnis) {
      d.aniDialog.emplace();
      for (auto [duration, delay] : anis) {
        auto& t = panel.AddComponent<TweenScale>();
        t.duration = duration;
        t.delay = delay;
        d.aniDialog->push_back(&t);
      }
    }
    panel.SetActive(false);
    return d;
  }
};

TEST_F(UIDialogTest, ShowWithoutAnimationRunsBothHooksAndTheCallbackAtOnce) {
  TestDialog& d = Make("A", {}, false);
  bool called = false;
  d.Show(true, nullptr, [&] { called = true; });
  EXPECT_EQ(log, (std::vector<std::string>{"A BeforeShow", "A AfterShow@0"}));
  EXPECT_TRUE(called);
  EXPECT_TRUE(d.IsShow());
}

TEST_F(UIDialogTest, AnimationsStartAFrameApartAndAfterShowWaitsForTheLongest) {
  TestDialog& empty = Make("E", {});
  empty.Show(true, nullptr, nullptr);
  Frames(1);
  EXPECT_EQ(log.back(), "E AfterShow@1");  // an empty list still waits one frame

  log.clear();
  TestDialog& d = Make("A", {{0.3f, 0}, {0.2f, 0.25f}});
  auto* second = d.aniDialog->at(1);
  int64_t secondStarted = -1;
  d.Show(true, nullptr, nullptr);
  EXPECT_TRUE(d.aniDialog->at(0)->enabled());
  EXPECT_FALSE(second->enabled());
  for (int i = 0; i < 60 && log.size() < 2; ++i) {
    Frames(1);
    if (secondStarted < 0 && second->enabled()) secondStarted = ctx.frameCount();
  }
  EXPECT_EQ(secondStarted, 2);  // frame 1 of this test's clock started the second
  // One frame plus 0.45 s (27 frames) after the second started.
  EXPECT_EQ(log.back(), "A AfterShow@" + std::to_string(secondStarted + 1 + 27));
}

TEST_F(UIDialogTest, ClosingShowsTheLastDialogAgainKeepingTheChain) {
  TestDialog& c = Make("C", {}, false);
  TestDialog& b = Make("B", {}, false);
  TestDialog& a = Make("A", {{0.1f, 0}});
  c.Show(false, nullptr, nullptr);
  b.Show(false, &c, nullptr);
  b.gameObject().SetActive(false);
  a.Show(false, &b, nullptr);
  log.clear();
  bool closed = false;
  a.Close(true, true, [&] {
    closed = true;
    // The callback comes first: the previous dialog is not shown yet, this one still is.
    EXPECT_FALSE(b.IsShow());
    EXPECT_TRUE(a.IsShow());
  });
  EXPECT_TRUE(a.IsShow());  // shown through its close animation
  Frames(10);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(a.IsShow());
  EXPECT_TRUE(b.IsShow());
  EXPECT_EQ(b.uiLastDialog, &c);

  // showlast false: the callback runs after the animation and nothing else appears.
  b.gameObject().SetActive(false);
  a.Show(false, &b, nullptr);
  closed = false;
  a.Close(true, false, [&] { closed = true; });
  Frames(10);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(b.IsShow());
}

TEST_F(UIDialogTest, BackKeyClosesEveryShownDialogWithTheClickSound) {
  LoadSounds(ctx.resources());
  TestDialog& a = Make("A", {}, false);
  TestDialog& b = Make("B", {}, false);
  a.Show(false, nullptr, nullptr);
  b.Show(false, nullptr, nullptr);
  Frames(1);
  ctx.input().FeedKey(Key::Back);
  Frames(1);
  EXPECT_FALSE(a.IsShow());
  EXPECT_FALSE(b.IsShow());
  auto& audio = static_cast<SilentAudio&>(ctx.audio());
  EXPECT_EQ(std::count(audio.OneShots().begin(), audio.OneShots().end(), "click"), 2);
}

// A panel that fades in over 0.3 s.
struct Fading {
  TestDialog* dialog;
  CanvasGroup* group;
};

class UIDialogFadeTest : public UIDialogTest {
 protected:
  Fading MakeFading(const std::string& name) {
    TestDialog& d = Make(name, {}, true);
    auto& group = d.gameObject().AddComponent<CanvasGroup>();
    auto& fade = d.gameObject().AddComponent<TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.duration = 0.3f;
    d.aniDialog->push_back(&fade);
    return {&d, &group};
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [&](const std::string& l) { return l.rfind(entry, 0) == 0; }));
  }
};

TEST_F(UIDialogFadeTest, AShowPlaysOnFromWhereTheAnimationStands) {
  struct Case {
    const char* what;
    int closeFrames;  // frames of the close before the dialog is shown again; -1: closed fully
  };
  for (Case c : {Case{"shown again halfway through its close", 9},
                 Case{"shown again after its close", -1}}) {
    SCOPED_TRACE(c.what);
    log.clear();
    Fading f = MakeFading(c.what);
    TestDialog& d = *f.dialog;
    d.Show(true, nullptr, nullptr);
    Frames(30);
    ASSERT_FLOAT_EQ(f.group->alpha, 1);
    bool closed = false;
    d.Close(true, false, [&] { closed = true; });
    Frames(c.closeFrames < 0 ? 30 : c.closeFrames);
    ASSERT_EQ(d.IsShow(), c.closeFrames >= 0);
    const float from = c.closeFrames < 0 ? 0.0f : f.group->alpha;
    ASSERT_LT(from, 0.9f);

    d.Show(true, nullptr, nullptr);
    float last = from;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      // Never a jump back to transparent, nor straight to the end: it fades in from here.
      EXPECT_GE(f.group->alpha, last - 1e-4f) << "frame " << i;
      if (i == 0) {
        EXPECT_LT(f.group->alpha, 0.95f);
      }
      last = f.group->alpha;
    }
    EXPECT_FLOAT_EQ(f.group->alpha, 1);
    // The close that was under way is called off: it neither hides the dialog nor calls back.
    EXPECT_TRUE(d.IsShow());
    EXPECT_EQ(closed, c.closeFrames < 0);
    EXPECT_EQ(Count(std::string(c.what) + " AfterShow"), 2);
    EXPECT_EQ(Count(std::string(c.what) + " AfterClose"), c.closeFrames < 0 ? 1 : 0);
    d.Close(false, false, nullptr);
  }
}

// A close asked for again while one is under way (a timer running out as the player taps, a
// second tap on OK) changes nothing: the first close finishes once and calls back once.
TEST_F(UIDialogFadeTest, ASecondCloseOnTheWayOutLeavesTheFirstToFinish) {
  TestDialog& last = Make("L", {}, false);
  Fading a = MakeFading("A");
  a.dialog->Show(false, &last, nullptr);
  std::vector<std::string> calls;
  a.dialog->Close(true, false, [&] { calls.push_back("first"); });
  Frames(5);
  a.dialog->Close(true, true, [&] { calls.push_back("second"); });
  Frames(40);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_EQ(Count("A AfterClose"), 1);
  EXPECT_FALSE(a.dialog->IsShow());
  EXPECT_FALSE(last.IsShow());  // the first close did not ask for its last dialog
}

TEST_F(UIDialogFadeTest, AClosingDialogDoesNotCountAsShownForTheBackKey) {
  Fading a = MakeFading("A");
  TestDialog& b = Make("B", {}, false);
  a.dialog->Show(false, nullptr, nullptr);
  b.Show(false, nullptr, nullptr);
  EXPECT_EQ(b.ShownDialogsOnCanvas(), 2);
  b.Close(false, false, nullptr);
  a.dialog->Close(true, false, nullptr);
  Frames(2);
  // Still on screen while it fades out, but on its way out.
  EXPECT_TRUE(a.dialog->IsShow());
  EXPECT_TRUE(a.dialog->IsClosing());
  EXPECT_EQ(a.dialog->ShownDialogsOnCanvas(), 0);
  // The back key does not close it a second time.
  ctx.input().FeedKey(Key::Back);
  Frames(30);
  EXPECT_FALSE(a.dialog->IsShow());
  EXPECT_FALSE(a.dialog->IsClosing());
  EXPECT_EQ(Count("A AfterClose"), 1);
}

}  // namespace
}  // namespace hexfit
