/*
 * Checks that drags reach the right scroll view and that pagers settle on the right page. The drag
 * router, the pass-through and ScrollPage get their drag handlers called directly, while
 * UIScrollControl is driven by mouse input that needs a frame after each event. Results are read
 * back as content offsets, normalized positions (0 for the first page, 1 for the last) and active
 * dots. Easing only shows once frames have run, so a test that runs none after a call sees just
 * the chosen target. Pages count from 0 in ScrollPage and from 1 in UIScrollControl.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/graphic.h"
#include "platform/engine/scroll_view.h"
#include "platform/services/log.h"
#include "tests/support/world.h"
#include "uikit/drag_event_controller.h"
#include "uikit/scroll_page.h"
#include "uikit/ui_scroll_control.h"
#include "uikit/ui_scroll_event_system_control.h"

namespace hexfit {
namespace {

using testing::World;

// Scroll views over top-left anchored content, free to move and without coasting, so a drag
// moves the content by exactly the pointer's travel.
class PagerWorld : public World {
 protected:
  // Initialised before the members of the derived fixtures, whose default initialisers already
  // call View and Dots on it.
  GameObject& canvas = Canvas();

  // Content 2160 wide in the 720 view hides 1440 units, so a normalized step of 0.5 is 720 units,
  // one page. With unrestricted movement a position below 0 or above 1 stands until a pager
  // corrects it.
  ScrollView& View(const std::string& name, Vec2 contentSize) {
    GameObject& view = Box(canvas, name, {0, 0}, {720, 1000});
    GameObject& content = view.AddChild(name + "Content");
    content.rect().anchorMin = content.rect().anchorMax = {0, 1};
    content.rect().pivot = {0, 1};
    content.rect().sizeDelta = contentSize;
    content.SetAnchoredPosition({0, 0});
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.movementType = ScrollView::Movement::Unrestricted;
    scroll.inertia = false;
    return scroll;
  }
  static PointerEvent At(Vec2 ui) {
    PointerEvent e;
    e.position = Screen(ui);
    return e;
  }
  std::vector<GameObject*> Dots(int n) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) {
      GameObject& dot = canvas.AddChild("dot" + std::to_string(i));
      dot.AddChild("mark");
      out.push_back(&dot);
    }
    return out;
  }
  // A dot hidden as a whole reads false, just like one whose mark is off, so a test that cares
  // about the difference must also look at the dot itself.
  static std::vector<bool> Marks(const std::vector<GameObject*>& dots) {
    std::vector<bool> out;
    for (GameObject* d : dots) out.push_back(d->activeSelf() && d->GetChild(0).activeSelf());
    return out;
  }
};

using DragEventControllerTest = PagerWorld;

TEST_F(DragEventControllerTest, FirstMovementPicksTheOneViewThatFollows) {
  struct Case {
    Vec2 first;
    bool horizontalWins;
  };
  // The larger absolute distance wins, so -30 across beats 29 upright, and the tie at 20 by 20
  // goes to the vertical view.
  for (Case c : {Case{{30, 10}, true}, Case{{-30, 29}, true}, Case{{10, 30}, false},
                 Case{{20, 20}, false}}) {
    SCOPED_TRACE(c.first.x);
    ScrollView& across = View("across", {2160, 1000});
    ScrollView& upright = View("upright", {720, 3000});
    auto& router = canvas.AddChild("router").AddComponent<DragEventController>();
    router.mHorizontalScroll = &across;
    router.mVerticalScroll = &upright;
    Frames(1);
    router.OnBeginDrag(At({0, 0}));
    router.OnDrag(At(c.first));
    router.OnDrag(At({c.first.x * 2, c.first.y * 2}));  // fixed for the rest of the drag
    // Read before the drag ends, because OnEndDrag clears it.
    ScrollView* target = router.mTargetScroll;
    router.OnEndDrag(At({c.first.x * 2, c.first.y * 2}));
    EXPECT_EQ(target, c.horizontalWins ? &across : &upright);
    // Travel is measured from the start of the drag, not added up per event: moves to 30 and then
    // 60 leave the content at 60, not 90.
    Vec2 movedAcross = across.content->anchoredPosition();
    Vec2 movedUpright = upright.content->anchoredPosition();
    if (c.horizontalWins) {
      EXPECT_NEAR(movedAcross.x, c.first.x * 2, 0.01);
      EXPECT_EQ(movedUpright, (Vec2{0, 0}));
    } else {
      EXPECT_NEAR(movedUpright.y, c.first.y * 2, 0.01);
      EXPECT_EQ(movedAcross, (Vec2{0, 0}));
    }
    EXPECT_EQ(router.mTargetScroll, nullptr);
    EXPECT_EQ(router.beginDragPosition, (Vec2{0, 0}));
    EXPECT_EQ(router.currentDragPosition, (Vec2{0, 0}));
    // Neither is left mid-drag.
    EXPECT_FALSE(across.dragging());
    EXPECT_FALSE(upright.dragging());
    // The next case builds its objects under the same names, so the old ones must be gone before
    // Find looks again.
    for (const char* n : {"across", "upright", "router"}) ctx.Destroy(*canvas.Find(n));
    Frames(1);
  }
}

TEST_F(DragEventControllerTest, InnerListPassesItsDragsToTheOuterView) {
  ScrollView& outer = View("outer", {2160, 1000});
  GameObject& inner = canvas.AddChild("inner");
  auto& pass = inner.AddComponent<UIScrollEventSystemControl>();
  pass.mParentScrollRect = &outer;
  Frames(1);
  pass.OnBeginDrag(At({0, 0}));
  pass.OnDrag(At({-100, 0}));
  pass.OnEndDrag(At({-100, 0}));
  EXPECT_NEAR(outer.content->anchoredPosition().x, -100, 0.01);
  EXPECT_FALSE(outer.dragging());
  // Unset, it swallows the drag without harm.
  pass.mParentScrollRect = nullptr;
  pass.OnBeginDrag(At({0, 0}));
  pass.OnDrag(At({-100, 0}));
  pass.OnEndDrag(At({-100, 0}));
  // Still the -100 of the first drag; a second one passed on would have made it -200.
  EXPECT_NEAR(outer.content->anchoredPosition().x, -100, 0.01);
}

class ScrollPageTest : public PagerWorld {
 protected:
  ScrollView& scroll = View("pager", {2160, 1000});
  std::vector<GameObject*> pageObjects, dots = Dots(4), titles;
  ScrollPage* pager = nullptr;

  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      pageObjects.push_back(&scroll.content->AddChild("page" + std::to_string(i)));
      titles.push_back(&canvas.AddChild("title" + std::to_string(i)));
    }
    // Four pages are bound but only three are active, which gives positions 0, 0.5 and 1 and
    // leaves the fourth dot without a page.
    pageObjects[3]->SetActive(false);
    pager = &scroll.gameObject().AddComponent<ScrollPage>();
    pager->mScrollRect = &scroll;
    pager->ui_pages = pageObjects;
    pager->ui_Toggles = dots;
    pager->ui_Titles = titles;
    Frames(1);
  }
  float Position() const { return scroll.horizontalNormalizedPosition(); }
};

TEST_F(ScrollPageTest, CountsTheActivePagesAndMarksTheTarget) {
  EXPECT_EQ(pager->pages, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(pager->targethorizontal, 0);
  EXPECT_EQ(Marks(dots), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(dots[3]->activeSelf());
  EXPECT_TRUE(titles[0]->activeSelf());
  EXPECT_FALSE(titles[1]->activeSelf());
  // Two pages now: the positions are rebuilt and the target settles on one of them.
  pager->SetCurrentPage(2);
  // No frame has run since page 2 was chosen, so only the target had changed and the view never
  // left position 0.
  pager->SetScrollPages({pageObjects[0], pageObjects[1]});
  EXPECT_EQ(pager->pages, (std::vector<float>{0, 1}));
  // The view still stands on the first page, so settling again lands there.
  EXPECT_EQ(pager->targethorizontal, 0);
  EXPECT_EQ(Marks(dots), (std::vector<bool>{true, false, false, false}));
  // Asked past the end, the last page.
  pager->SetCurrentPage(9);
  EXPECT_EQ(pager->targethorizontal, 1);
}

TEST_F(ScrollPageTest, EndOfADragChoosesTheNeighbourPastTheThreshold) {
  struct Case {
    int startPage;
    float position;  // where the drag left the view
    float wantTarget;
  };
  // Pages 0.5 apart: the threshold is 0.005.
  for (Case c : {Case{0, 0.004f, 0}, Case{0, 0.006f, 0.5f}, Case{0, 0.9f, 0.5f}, Case{1, 0.49f, 0},
                 Case{0, -0.2f, 0}, Case{2, 1.2f, 1}}) {
    SCOPED_TRACE(c.position);
    // This sets the target without moving the view, which still stands where the last case left
    // it. The distance counts from the page's own position: the second case begins at 0.004 and
    // ends at 0.006, yet turns, because 0.006 is measured from 0.
    pager->SetCurrentPage(c.startPage);
    pager->OnBeginDrag(At({0, 0}));
    scroll.SetHorizontalNormalizedPosition(c.position);
    pager->OnEndDrag(At({0, 0}));
    EXPECT_FLOAT_EQ(pager->targethorizontal, c.wantTarget);
  }
}

TEST_F(ScrollPageTest, EasesTowardsTheTargetOnlyWhenNotDraggedAndStaysInsideThePages) {
  pager->SetCurrentPage(2);
  // Within the first 0.1 s nothing moves.
  EXPECT_NEAR(Position(), 0, 1e-4);
  Frames(10);
  float eased = Position();
  EXPECT_GT(eased, 0.5f);
  EXPECT_LT(eased, 1.0f);
  // The dots follow the target, so the last one is marked while the view is still on its way.
  EXPECT_EQ(Marks(dots), (std::vector<bool>{false, false, true, false}));
  pager->OnBeginDrag(At({0, 0}));
  Frames(5);
  EXPECT_NEAR(Position(), eased, 1e-4);  // held where the finger keeps it
  // The scroll view itself would let 1.3 stand, so the return to 1 is the pager's doing, even in
  // the middle of a drag.
  scroll.SetHorizontalNormalizedPosition(1.3f);
  Frames(1);
  EXPECT_NEAR(Position(), 1, 1e-4);  // pulled past the last page, held at it
  pager->OnEndDrag(At({0, 0}));
  Frames(60);
  EXPECT_NEAR(Position(), 1, 1e-3);
}

class UIScrollControlTest : public PagerWorld {
 protected:
  ScrollView& parent = View("parent", {2160, 1000});
  std::vector<ScrollView*> children;
  UIScrollControl* control = nullptr;

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      children.push_back(&View("child" + std::to_string(i), {720, 3000}));
      // Away from the top, which is 1, so that a reset to the top can be seen.
      children.back()->SetVerticalNormalizedPosition(0.5f);
    }
    control = &canvas.AddChild("control").AddComponent<UIScrollControl>();
    control->mHorizontalParentScrollRect = &parent;
    control->mVerticalChildrenScrollRect = children;
    Frames(1);
    control->setPageArray(3);
  }
  // Leaves the button down, so a test can look at the state in mid-drag; Release must follow.
  // Press and move get a frame each.
  void Press(Vec2 from, Vec2 to) {
    ctx.input().FeedMouseDown(Screen(from));
    Frames(1);
    ctx.input().FeedMouseMove(Screen(to));
    Frames(1);
  }
  void Release(Vec2 at) {
    ctx.input().FeedMouseUp(Screen(at));
    Frames(1);
  }
};

TEST_F(UIScrollControlTest, PagePositionsIncludingASinglePage) {
  // Page i of n stands at i / (n - 1). A single page would divide by zero that way, and is
  // expected at plain 0.
  EXPECT_EQ(control->horizontalPageArray, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_FALSE(parent.vertical);
  for (ScrollView* child : children) EXPECT_FALSE(child->horizontal);
  control->setPageArray(1);
  EXPECT_EQ(control->horizontalPageArray, (std::vector<float>{0}));
  LogCapture capture;
  control->setPageArray(0);
  EXPECT_TRUE(control->horizontalPageArray.empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "setPageArray"));
  Frames(2);  // without positions it does nothing
}

TEST_F(UIScrollControlTest, ASwipeDecidesThePagerAndTurnsOnePage) {
  struct Case {
    Vec2 to;
    UIScrollControl::ScrollMode mode;
    int wantPage;
  };
  using M = UIScrollControl::ScrollMode;
  for (Case c : {Case{{-100, 20}, M::horizontal, 2}, Case{{100, 20}, M::horizontal, 1},
                 Case{{20, 100}, M::vertical, 1}, Case{{5, 5}, M::none, 1}}) {
    SCOPED_TRACE(c.to.x);
    // Undoes the page turn of the case before. The lists are put back to the middle afterwards,
    // since an earlier swipe has sent them to their tops.
    control->MoveToPageIndex(1);
    for (ScrollView* child : children) child->SetVerticalNormalizedPosition(0.5f);
    Press({0, 0}, c.to);
    EXPECT_EQ(control->scrollMode, c.mode);
    EXPECT_EQ(control->scrollFlag, c.mode == M::none);
    // The losing direction is switched off for the drag, and an undecided move leaves both on. The
    // last case follows a vertical one, so it also shows that the switching off does not carry
    // over into the next press.
    EXPECT_EQ(parent.enabled(), c.mode != M::vertical);
    EXPECT_EQ(children[0]->enabled(), c.mode != M::horizontal);
    Release(c.to);
    EXPECT_EQ(control->currentPageIndex, c.wantPage);
    EXPECT_EQ(control->scrollMode, M::none);
    EXPECT_TRUE(control->scrollFlag);
    EXPECT_EQ(control->beginDragPosition, (Vec2{0, 0}));
    // Only a page turn sends the lists back to their tops.
    bool turned = c.mode == M::horizontal;
    // The swipe to the right on page 1 has no page to go to, yet it resets the lists too: the
    // horizontal mode decides, not a changed index. The third list is checked because it is not on
    // the page in view.
    EXPECT_NEAR(children[2]->verticalNormalizedPosition(), turned ? 1.0f : 0.5f, 1e-4);
  }
}

TEST_F(UIScrollControlTest, EasesOntoTheCurrentPageAndDampsTheListBetweenDrags) {
  control->MoveToPageIndex(9);
  EXPECT_EQ(control->currentPageIndex, 3);
  Frames(60);
  EXPECT_NEAR(parent.horizontalNormalizedPosition(), 1, 1e-3);
  EXPECT_NEAR(children[2]->decelerationRate, control->verticalMoveSpeed, 1e-6);
  EXPECT_LE(control->verticalMoveSpeed, 0.05f);
  control->MoveToPageIndex(-2);
  EXPECT_EQ(control->currentPageIndex, 1);
  // While a decided drag is held, the parent is left to the finger.
  Press({0, 0}, {0, 100});
  // The view was resting at 1 and is now bound for page 1 at position 0, so it would keep moving
  // here if the drag did not hold it.
  float held = parent.horizontalNormalizedPosition();
  Frames(10);
  EXPECT_NEAR(parent.horizontalNormalizedPosition(), held, 1e-4);
  Release({0, 100});
  EXPECT_NEAR(control->verticalMoveSpeed, UIScrollControl::kVerticalStartSpeed, 0.05f);
}

}  // namespace
}  // namespace hexfit
