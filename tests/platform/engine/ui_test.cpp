/*
 * Checks the scroll view, tweens, coloured text runs, the toggle and the text field. Pointer and
 * key events go in through the world's input and take effect when frames run, while setters,
 * Sample and the drag handlers are also called directly to test one step on its own. Timing is
 * counted in frames of one sixtieth of a second, so a duration of 0.5 is 30 frames. Listeners
 * collect into local variables, which lets the tests check how often something was reported as
 * well as its last value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/controls.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/tween.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::World;

// A view of 720 by 400 over content of 2160 by 1000, which leaves 1440 units hidden across and 600
// down. The positions expected in the tests follow from these two numbers. The members are
// initialized in declaration order, so canvas has to come before view, and view before content and
// scroll.
class ScrollViewTest : public World {
 protected:
  GameObject& canvas = Canvas();
  GameObject& view = Box(canvas, "view", {0, 0}, {720, 400});
  GameObject& content = view.AddChild("content");
  ScrollView& scroll = view.AddComponent<ScrollView>();
  std::vector<Vec2> changes;

  void SetUp() override {
    view.AddComponent<Image>();
    // Anchors and pivot are all at the top left, so an anchored position of (0, 0) puts the
    // content's corner on the view's corner, and scrolling right makes x negative.
    content.rect().anchorMin = content.rect().anchorMax = {0, 1};
    content.rect().pivot = {0, 1};
    content.rect().sizeDelta = {2160, 1000};
    content.SetAnchoredPosition({0, 0});
    scroll.content = &content;
    scroll.movementType = ScrollView::Movement::Clamped;
    // Without inertia the content stands still once the input stops, so exact positions can be
    // compared. The inertia test turns it back on.
    scroll.inertia = false;
    scroll.onValueChanged.AddListener([this](Vec2 v) { changes.push_back(v); });
  }
};

TEST_F(ScrollViewTest, NormalizedPositionsSpanTheContentBothWays) {
  // Content's top-left at the view's top-left: left edge and top.
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0, 1e-4);
  // The vertical position counts from the bottom: 1 is the top and 0 the bottom.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4);
  struct Case {
    float h, v;
    Vec2 anchored;  // where the content must then stand
  };
  // Fully right is -1440 and fully down is +600, since the content moves up to show its lower
  // part. Half of each gives (-720, 300).
  for (Case c : {Case{1, 0, {-1440, 600}}, Case{0.5f, 0.5f, {-720, 300}}, Case{0, 1, {0, 0}}}) {
    scroll.SetHorizontalNormalizedPosition(c.h);
    scroll.SetVerticalNormalizedPosition(c.v);
    EXPECT_NEAR(content.anchoredPosition().x, c.anchored.x, 0.01) << c.h;
    EXPECT_NEAR(content.anchoredPosition().y, c.anchored.y, 0.01) << c.v;
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.h, 1e-4);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.v, 1e-4);
  }
}

TEST_F(ScrollViewTest, RaisesPositionChangedWheneverItMoves) {
  Frames(1);
  // Drops whatever the first frame reported, so the counts below start from zero.
  changes.clear();
  // The setter notifies before it returns; no frame is needed.
  scroll.SetHorizontalNormalizedPosition(0.25f);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0].x, 0.25f, 1e-4);
  Frames(2);
  EXPECT_EQ(changes.size(), 1u);            // standing still says nothing
  // Writing to the content directly bypasses the view, which notices the change in its next frame.
  // -1440 is the full hidden width, hence 1.
  content.SetAnchoredPosition({-1440, 0});  // moved from outside the view
  Frames(1);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[1].x, 1, 1e-4);
}

TEST_F(ScrollViewTest, DragsFromThePointerOrFedFromOutsideMoveTheContent) {
  // A real drag, right to left. It begins at the first move past the threshold (x = 180), so
  // the content follows the 340 units from there: 340 / 1440 of the hidden width.
  ctx.input().FeedMouseDown(Screen({200, 0}));
  Frames(1);
  // One move per frame, 20 units each. Moves fed together might be seen as a single jump.
  for (int x = 180; x >= -160; x -= 20) {
    ctx.input().FeedMouseMove(Screen({static_cast<float>(x), 0}));
    Frames(1);
  }
  ctx.input().FeedMouseUp(Screen({-160, 0}));
  Frames(1);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 340.0f / 1440, 0.001f);

  // Fed by another component, as the pagers do.
  scroll.SetHorizontalNormalizedPosition(0);
  PointerEvent e;
  e.position = Screen({0, 0});
  // The first event fixes the point the drag is measured from, so OnBeginDrag has to come before
  // OnDrag. Moving 300 up stays within the 600 available, so the clamp plays no part.
  scroll.OnBeginDrag(e);
  e.position = Screen({0, 300});
  scroll.OnDrag(e);
  scroll.OnEndDrag(e);
  EXPECT_NEAR(content.anchoredPosition().y, 300, 0.01);
  // Switched off, it ignores what it is fed.
  scroll.SetEnabled(false);
  scroll.OnBeginDrag(e);
  // If it were obeyed, this drag of 300 down would bring the content back to 0.
  e.position = Screen({0, 0});
  scroll.OnDrag(e);
  EXPECT_NEAR(content.anchoredPosition().y, 300, 0.01);
}

TEST_F(ScrollViewTest, InertiaCarriesOnAfterReleaseAndSlowsDown) {
  scroll.inertia = true;
  scroll.movementType = ScrollView::Movement::Clamped;
  // Leaves the vertical axis as the one that can move.
  scroll.horizontal = false;
  ctx.input().FeedMouseDown(Screen({0, -100}));
  Frames(1);
  // Ten frames at a steady 20 units give the release a clear speed. The content has moved by about
  // 180 then, well short of the limit of 600, so there is room to coast.
  for (int i = 1; i <= 10; ++i) {
    ctx.input().FeedMouseMove(Screen({0, -100.0f + i * 20}));
    Frames(1);
  }
  ctx.input().FeedMouseUp(Screen({0, 100}));
  Frames(1);
  float atRelease = content.anchoredPosition().y;
  Frames(10);
  float later = content.anchoredPosition().y;
  Frames(10);
  float latest = content.anchoredPosition().y;
  EXPECT_GT(later, atRelease);
  // Over equal spans of ten frames the second distance must be smaller, which shows the slowing
  // without fixing a rate.
  EXPECT_LT(latest - later, later - atRelease);
  EXPECT_LE(latest, 600.01f);  // clamped at the bottom edge
}

using TweenTest = World;

TEST_F(TweenTest, PlaysForwardBackwardAfterDelayAndFinishesOnce) {
  GameObject& o = ctx.CreateObject("o");
  auto& move = o.AddComponent<TweenPosition>();
  move.from = {0, 0, 0};
  move.to = {100, 0, 0};
  move.duration = 0.5f;
  move.delay = 0.25f;
  int finished = 0;
  move.onFinished = [&] { ++finished; };
  // A tween stays disabled until it is played, and it is disabled again when it finishes.
  EXPECT_FALSE(move.enabled());
  move.PlayForward();
  Frames(15);  // the delay
  EXPECT_NEAR(o.localPosition().x, 0, 1e-3);
  // 15 of the 30 frames have been played, so x is halfway. The wider tolerance allows for a
  // frame's rounding.
  Frames(15);
  EXPECT_NEAR(o.localPosition().x, 50, 0.5);
  Frames(15);
  EXPECT_NEAR(o.localPosition().x, 100, 1e-3);
  EXPECT_FALSE(move.enabled());
  EXPECT_EQ(finished, 1);
  // With the delay cleared, the way back takes exactly the 30 frames of the duration.
  move.delay = 0;
  move.PlayReverse();
  Frames(30);
  EXPECT_NEAR(o.localPosition().x, 0, 1e-3);
  // Finishing in reverse is reported too, once for each run.
  EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, PingPongAndLoopKeepGoing) {
  GameObject& o = ctx.CreateObject("o");
  auto& spin = o.AddComponent<TweenRotation>();
  spin.from = 0;
  spin.to = 360;
  spin.duration = 1;
  spin.style = TweenStyle::Loop;
  spin.PlayForward();
  // 75 frames are 1.25 turns. The loop starts again from zero, which leaves a quarter of 360.
  Frames(75);
  EXPECT_NEAR(o.localRotation(), 90, 0.5);
  // A second tween on the same object runs beside the first, as each drives a different part of
  // the transform.
  auto& pulse = o.AddComponent<TweenScale>();
  pulse.from = {1, 1, 1};
  pulse.to = {2, 2, 2};
  pulse.duration = 0.5f;
  pulse.style = TweenStyle::PingPong;
  pulse.PlayForward();
  Frames(45);  // up in 30 frames, then halfway back
  EXPECT_NEAR(o.localScale().x, 1.5f, 0.02);
  // A repeating tween has no end, so it stays enabled.
  EXPECT_TRUE(pulse.enabled());
}

TEST_F(TweenTest, PathPassesItsMiddlePointAndAlphaFadesTheGraphic) {
  GameObject& o = ctx.CreateObject("o");
  auto& path = o.AddComponent<TweenPath>();
  path.points[0] = {0, 0, 0};
  path.points[1] = {50, 100, 0};
  path.points[2] = {100, -900, 0};
  // Sample places the object for a fraction of the path at once, without playing. In the default
  // shape the middle point is reached at 0.5.
  path.Sample(0.5f);
  EXPECT_NEAR(o.localPosition().x, 50, 1e-3);
  EXPECT_NEAR(o.localPosition().y, 100, 1e-3);
  path.Sample(1);
  EXPECT_NEAR(o.localPosition().y, -900, 1e-3);

  // Thrown, it rises to the middle point and no higher, reaches it at the apex, then only falls.
  path.shape = PathShape::Throw;
  // The fraction at which the throw reaches its middle point, in place of 0.5.
  path.apex = 0.3f;
  // Starting values beyond any height on the path, so the first sample replaces both.
  float highest = -1e9f, last = 1e9f;
  for (int k = 0; k <= 100; ++k) {
    float f = static_cast<float>(k) / 100;
    path.Sample(f);
    float y = o.localPosition().y;
    highest = std::max(highest, y);
    // The first step tested is 0.31, compared with the height at 0.30, the apex itself. From there
    // each sample must be strictly lower than the one before.
    if (f > 0.3f) {
      EXPECT_LT(y, last) << f;
    }
    last = y;
  }
  EXPECT_NEAR(highest, 100, 1e-3);
  path.Sample(0.3f);
  EXPECT_NEAR(o.localPosition().x, 50, 1e-3);
  EXPECT_NEAR(o.localPosition().y, 100, 1e-3);
  path.Sample(1);
  EXPECT_NEAR(o.localPosition().x, 100, 1e-3);
  EXPECT_NEAR(o.localPosition().y, -900, 1e-3);

  auto& image = o.AddComponent<Image>();
  auto& fade = o.AddComponent<TweenAlpha>();
  fade.from = 1;
  fade.to = 0;
  // A quarter of the way from 1 to 0 leaves 0.75, written into the colour of the Image on the same
  // object.
  fade.Sample(0.25f);
  EXPECT_NEAR(image.color.a, 0.75f, 1e-4);
}

TEST(RichText, ColorTagsSplitRunsAndBadTagsStayText) {
  Color base = Color::White();
  auto runs = ParseRichText("Got <color=#ff0000>3</color> hints", base);
  // The tags are taken out and split the text into "Got ", "3" and " hints". The closing tag
  // brings back the base colour.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "3");
  EXPECT_EQ(runs[1].color, Color::FromHex(0xFF0000));
  EXPECT_EQ(runs[2].text, " hints");
  // Three faults in one string: a colour that is not hexadecimal, a closing tag left without an
  // opening one, and a tag that does not end. The runs are joined before comparing, so how the
  // text is split does not matter, just that no character is lost.
  auto broken = ParseRichText("a <color=#zz>b</color> <c", base);
  std::string all;
  for (auto& r : broken) all += r.text;
  EXPECT_EQ(all, "a <color=#zz>b</color> <c");  // an unmatched close tag stays text too
}

}  // namespace
}  // namespace hexfit

namespace hexfit {
namespace {

using ControlsTest = testing::World;

TEST_F(ControlsTest, ToggleFlipsOnTapAndInputFieldTakesTypedText) {
  GameObject& canvas = Canvas();
  GameObject& t = Box(canvas, "Sound", {0, 200}, {100, 60});
  t.AddComponent<Image>();
  GameObject& check = t.AddChild("Check");
  auto& toggle = t.AddComponent<Toggle>();
  toggle.graphic = &check;
  std::vector<bool> changes;
  toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  // Sets the state and shows the check mark without calling listeners, so the tap is the one
  // change recorded below.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.activeSelf());
  Tap(Screen({0, 200}));
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.activeSelf());
  EXPECT_EQ(changes, std::vector<bool>{false});

  GameObject& f = Box(canvas, "Name", {0, -200}, {300, 60});
  f.AddComponent<Image>();
  auto& label = f.AddChild("Text").AddComponent<Text>();
  auto& field = f.AddComponent<InputField>();
  field.textComponent = &label;
  field.characterLimit = 5;
  std::string ended;
  field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  ctx.input().FeedText("abc");  // not focused yet: ignored
  Frames(1);
  EXPECT_EQ(field.text(), "");
  // The tap gives the field focus. Text typed before it was dropped, not kept for later.
  Tap(Screen({0, -200}));
  ctx.input().FeedText("héllo!");
  Frames(1);
  // The limit counts characters, not bytes: "héllo" is five characters but six bytes in UTF-8, and
  // a byte limit would have cut off the "o".
  EXPECT_EQ(field.text(), "héllo");  // five characters at most
  for (int i = 0; i < 4; ++i) {
    // One key per frame; four deletions from five characters leave one.
    ctx.input().FeedKey(Key::Backspace);
    Frames(1);
  }
  EXPECT_EQ(field.text(), "h");  // the two bytes of é went as one character
  EXPECT_EQ(label.text, "h");
  // Enter ends the edit: it passes the final text to onEndEdit and gives up the focus.
  ctx.input().FeedKey(Key::Enter);
  Frames(1);
  EXPECT_EQ(ended, "h");
  EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace hexfit
