/*
 * Drives UIDialog through showing, closing and the back key on bare panels, with no game screen
 * involved. The hooks of a recording subclass append to a log held by the fixture, the After hooks
 * with the current frame number, so a test can read both order and timing from it. Panels start
 * inactive and their animations are real tweens, so a test has to call Show and then step frames
 * to see them run.
 */
#include "shell/ui_dialog.h"

#include <gtest/gtest.h>

#include "layout/sound_library.h"
#include "platform/services/audio.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

class TestDialog : public UIDialog {
  HEXFIT_COMPONENT(TestDialog)
 public:
  // Must be set before the first Show, because the hooks write through it unchecked; Make does
  // this.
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
  // An empty list and no list are different cases: withAnis false leaves aniDialog unset, so Show
  // finishes at once, while an empty anis still costs one frame.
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
  // The second tween ends last, 0.25 s delay plus 0.2 s duration against 0.3 s for the first, so
  // it decides when AfterShow runs.
  TestDialog& d = Make("A", {{0.3f, 0}, {0.2f, 0.25f}});
  auto* second = d.aniDialog->at(1);
  int64_t secondStarted = -1;
  d.Show(true, nullptr, nullptr);
  EXPECT_TRUE(d.aniDialog->at(0)->enabled());
  EXPECT_FALSE(second->enabled());
  // Two entries mean that BeforeShow and AfterShow have both run; the cap of 60 frames keeps a
  // dialog that never finishes from hanging the test.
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
  // Hidden by hand, so that b can only reappear through the closing of a.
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
  // Being shown again by a must not replace b's own link, or closing b later would no longer lead
  // back to c.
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
  // No audio device is set here, so the cast relies on the context's own being a SilentAudio.
  auto& audio = static_cast<SilentAudio&>(ctx.audio());
  EXPECT_EQ(std::count(audio.OneShots().begin(), audio.OneShots().end(), "click"), 2);
}

}  // namespace
}  // namespace hexfit
