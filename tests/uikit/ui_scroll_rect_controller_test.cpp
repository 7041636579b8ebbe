#include "uikit/ui_scroll_rect_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/graphic.h"
#include "platform/engine/scroll_view.h"
#include "platform/services/log.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::World;

// A 720-wide view over a row of five page rectangles, each a list of 20 rows whose first child
// is the row's content, with five page dots and titles.
class ScrollRectControllerTest : public World {
 protected:
  static constexpr int kPages = 5;
  static constexpr int kRows = 20;

  GameObject& canvas = Canvas();
  GameObject& view = Box(canvas, "view", {0, 0}, {720, 1000});
  GameObject& row = view.AddChild("row");
  ScrollView& scroll = view.AddComponent<ScrollView>();
  std::vector<GameObject*> pages, dots, titles;
  UIScrollRectController* controller = nullptr;

  static void TopLeft(GameObject& o, Vec2 size) {
    o.rect().anchorMin = o.rect().anchorMax = {0, 1};
    o.rect().pivot = {0, 1};
    o.rect().sizeDelta = size;
    o.SetAnchoredPosition({0, 0});
  }

  void Build(bool containVertical) {
    view.AddComponent<Image>();
    // Free movement, so a pull past the first page shows up as a negative position.
    scroll.movementType = ScrollView::Movement::Unrestricted;
    scroll.inertia = false;
    TopLeft(row, {720, 1000});
    scroll.content = &row;
    for (int i = 0; i < kPages; ++i) {
      GameObject& page = row.AddChild("page" + std::to_string(i));
      TopLeft(page, {720, kRows * 210.0f});
      for (int j = 0; j < kRows; ++j) page.AddChild("row" + std::to_string(j)).AddChild("item");
      pages.push_back(&page);
      GameObject& dot = canvas.AddChild("dot" + std::to_string(i));
      dot.AddChild("mark");
      dots.push_back(&dot);
      titles.push_back(&canvas.AddChild("title" + std::to_string(i)));
    }
    // Bound before it wakes, as a layout builds it: it sets itself up when created.
    ctx.BeginBuild();
    auto& c = view.AddComponent<UIScrollRectController>();
    c.containVertical = containVertical;
    c.mScrollRect = &scroll;
    c.horizontalScrollArea = &row;
    c.verticalScrollAreas = pages;
    c.ui_Titles = titles;
    c.ui_Toggles = dots;
    c.itemSpacing = 10;
    c.itemHeight = 200;
    controller = &c;
    ctx.EndBuild();
    Frames(8);  // the first glide
  }

  // One drag fed to the controller, then enough frames for any glide to finish.
  void Drag(Vec2 move) {
    PointerEvent e;
    e.position = Screen({0, 0});
    controller->OnBeginDrag(e);
    e.position = Screen(move);
    controller->OnDrag(e);
    controller->OnEndDrag(e);
    Frames(8);
  }

  std::vector<bool> DotsShown() const {
    std::vector<bool> out;
    for (GameObject* d : dots) out.push_back(d->activeSelf());
    return out;
  }
  std::vector<bool> MarksShown() const {
    std::vector<bool> out;
    for (GameObject* d : dots) out.push_back(d->GetChild(0).activeSelf());
    return out;
  }
};

TEST_F(ScrollRectControllerTest, SwipesTurnThePageOnlyPastTheThresholdAndWithinTheEnds) {
  // Two pages: 720 hidden units, so 0.01 of a page is 7.2 units. Five pages: 0.25 apart, 7.2
  // units too. Dragging left moves the position forward.
  struct Case {
    const char* what;
    int pageNum;
    int startPage;
    float dx;
    int wantPage;
  };
  const Case cases[] = {
      {"0.005 glides back", 2, 0, -3.6f, 0},
      {"0.02 turns the page", 2, 0, -14.4f, 1},
      {"swipe right on the first page stays", 2, 0, 300, 0},
      {"swipe left on the last page stays", 2, 1, -300, 1},
      {"swipe right on the second page", 2, 1, 14.4f, 0},
      {"a long swipe moves one page only", 5, 1, -1500, 2},
      {"a short swipe among five", 5, 3, 10, 2},
      {"one page never changes", 1, 0, -300, 0},
  };
  Build(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controller->SetPageNum(c.pageNum);
    controller->MoveToPageIndex(c.startPage);
    Frames(8);
    ASSERT_EQ(controller->currentPagePositionsIndex, c.startPage);
    Drag({c.dx, 0});
    EXPECT_EQ(controller->currentPagePositionsIndex, c.wantPage);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(),
                controller->pagePositions[static_cast<size_t>(c.wantPage)], 1e-4);
    EXPECT_EQ(scroll.content, &row);
    EXPECT_TRUE(scroll.enabled());  // left ready with the last drag's content
    for (int i = 0; i < kPages; ++i) {
      EXPECT_EQ(dots[i]->GetChild(0).activeSelf(), i == c.wantPage) << i;
      EXPECT_EQ(titles[i]->activeSelf(), i == c.wantPage) << i;
    }
  }
}

TEST_F(ScrollRectControllerTest, GlideCoversHalfTheWayFirstAndArrivesInTheSixthFrame) {
  Build(false);
  controller->SetPageNum(2);
  controller->MoveToPageIndex(1);  // first step now, then one per end of frame
  std::vector<float> seen{scroll.horizontalNormalizedPosition()};
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    seen.push_back(scroll.horizontalNormalizedPosition());
  }
  // Remaining distance after each step: 0.5, 0.5·0.4, ·0.3, ·0.2, ·0.1, 0.
  const float want[] = {0.5f, 0.8f, 0.94f, 0.988f, 0.9988f, 1.0f, 1.0f};
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-4) << i;
  EXPECT_EQ(controller->currentPagePositionsIndex, 1);
}

TEST_F(ScrollRectControllerTest, FirstMovementDecidesTheDirectionAndATieIsVertical) {
  Build(false);
  controller->SetPageNum(2);
  controller->MoveToPageIndex(1);
  Frames(8);
  PointerEvent e;
  e.position = Screen({0, 0});
  controller->OnBeginDrag(e);
  // Inert until the direction is known.
  EXPECT_EQ(scroll.content, nullptr);
  EXPECT_FALSE(scroll.enabled());
  EXPECT_FALSE(scroll.horizontal || scroll.vertical);
  e.position = Screen({30, 30});
  controller->OnDrag(e);
  EXPECT_EQ(scroll.content, pages[1]);
  EXPECT_TRUE(scroll.vertical);
  EXPECT_FALSE(scroll.horizontal);
  // Once decided, a sideways move later in the same drag does not change it.
  e.position = Screen({400, 60});
  controller->OnDrag(e);
  controller->OnEndDrag(e);
  Frames(8);
  EXPECT_EQ(scroll.content, pages[1]);
  EXPECT_NEAR(pages[1]->anchoredPosition().y, 60, 0.01);
  EXPECT_NEAR(row.anchoredPosition().x, -720, 0.01);  // the row stayed on page 1
  EXPECT_EQ(controller->currentPagePositionsIndex, 1);
  EXPECT_EQ(controller->beginDragPosition, (Vec2{0, 0}));
  EXPECT_EQ(controller->currentDragPosition, (Vec2{0, 0}));
}

TEST_F(ScrollRectControllerTest, ShowingThreeOfFivePages) {
  Build(false);
  controller->SetPageNum(3);
  for (int i = 0; i < kPages; ++i) {
    EXPECT_EQ(pages[i]->activeSelf(), i < 3) << i;
    EXPECT_NEAR(pages[i]->anchoredPosition().x, i * 720.0f, 0.01) << i;
  }
  EXPECT_NEAR(row.RectSize().x, 2160, 0.01);
  EXPECT_NEAR(row.RectSize().y, 1000, 0.01);
  EXPECT_EQ(controller->pagePositions, (std::vector<float>{0, 0.5f, 1}));
  controller->MoveToPageIndex(0);
  Frames(8);
  EXPECT_EQ(DotsShown(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(MarksShown(), (std::vector<bool>{true, false, false, false, false}));
  // Five pages at set-up gave five evenly spread positions.
  controller->SetPageNum(5);
  EXPECT_EQ(controller->pagePositions, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(ScrollRectControllerTest, GlideTargetsOutsideThePagesAreClamped) {
  Build(false);
  controller->SetPageNum(3);
  for (auto [asked, want] : {std::pair{7, 2}, std::pair{-4, 0}}) {
    controller->MoveToPageIndex(asked);
    Frames(8);
    EXPECT_EQ(controller->currentPagePositionsIndex, want) << asked;
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), want * 0.5f, 1e-4) << asked;
  }
}

TEST_F(ScrollRectControllerTest, GlideWithoutContentSnapsBackToTheCurrentPage) {
  Build(false);
  controller->SetPageNum(2);
  controller->MoveToPageIndex(1);
  scroll.content = nullptr;  // e.g. a new drag began meanwhile
  Frames(8);
  EXPECT_EQ(controller->currentPagePositionsIndex, 0);
}

TEST_F(ScrollRectControllerTest, NoPagesIsRefusedAndLeavesThePagesAsTheyWere) {
  Build(false);
  LogCapture capture;
  controller->SetPageNum(0);
  EXPECT_EQ(controller->pagePositions.size(), static_cast<size_t>(kPages));
  EXPECT_TRUE(pages[0]->activeSelf());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SetPageNum"));
  controller->MoveToPageIndex(0);
  Frames(8);
  EXPECT_EQ(controller->currentPagePositionsIndex, 0);
}

TEST_F(ScrollRectControllerTest, OnlyTheEightRowsFromTheFirstInViewShowTheirContents) {
  Build(true);
  // Scrolling the first page's list up by five rows of 210 units (200 + 10 spacing).
  PointerEvent e;
  e.position = Screen({0, 0});
  controller->OnBeginDrag(e);
  e.position = Screen({0, 1050});
  controller->OnDrag(e);
  controller->OnEndDrag(e);
  ASSERT_NEAR(pages[0]->anchoredPosition().y, 1050, 0.01);
  Frames(kPages + 1);  // one page per frame
  for (int j = 0; j < kRows; ++j) {
    EXPECT_EQ(pages[0]->GetChild(j).GetChild(0).activeSelf(), j >= 5 && j <= 12) << j;
    // The rows themselves stay.
    EXPECT_TRUE(pages[0]->GetChild(j).activeSelf()) << j;
    // An unscrolled page shows its first eight.
    EXPECT_EQ(pages[1]->GetChild(j).GetChild(0).activeSelf(), j < 8) << j;
  }
}

TEST_F(ScrollRectControllerTest, FirstRowInViewFollowsTheRowUnitAndTheOffset) {
  struct Case {
    float spacing, height, offset;
    int firstShown;
  };
  const Case cases[] = {
      {10, 200, 1050, 5}, {10, 200, 1049, 4},  // truncated: row 4 still shows a sliver
      {0, 0, 420, 2},                          // no unit given: rows of 210
      {-50, 20, 420, 2},                       // nor a positive one
      {5, 100, 420, 4},   {10, 200, -300, 0},  // pulled down past the top
  };
  Build(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    controller->itemSpacing = c.spacing;
    controller->itemHeight = c.height;
    pages[2]->SetAnchoredPosition({1440, c.offset});
    controller->SetPageItemsVisible({0, 0});
    Frames(kPages + 1);
    for (int j = 0; j < kRows; ++j) {
      EXPECT_EQ(pages[2]->GetChild(j).GetChild(0).activeSelf(),
                j >= c.firstShown && j < c.firstShown + 8)
          << j;
    }
  }
}

TEST_F(ScrollRectControllerTest, ARealSwipeThroughThePointerTurnsThePage) {
  Build(false);
  controller->SetPageNum(2);
  Frames(8);
  ctx.input().FeedMouseDown(Screen({200, 0}));
  Frames(1);
  for (int x = 180; x >= -160; x -= 20) {
    ctx.input().FeedMouseMove(Screen({static_cast<float>(x), 0}));
    Frames(1);
  }
  ctx.input().FeedMouseUp(Screen({-160, 0}));
  Frames(8);
  EXPECT_EQ(controller->currentPagePositionsIndex, 1);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 1e-4);
  EXPECT_EQ(MarksShown(), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(ScrollRectControllerTest, ACopyPagesItsOwnViewAndTheOriginalIsLeftAlone) {
  Build(true);
  GameObject& copy = ctx.Instantiate(view, &canvas);
  auto* copied = copy.GetComponent<UIScrollRectController>();
  auto* copiedScroll = copy.GetComponent<ScrollView>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->mScrollRect, copiedScroll);
  EXPECT_EQ(copied->horizontalScrollArea, copy.Find("row"));
  EXPECT_EQ(copied->verticalScrollAreas[3], copy.Find("row")->Find("page3"));
  EXPECT_EQ(copied->ui_Toggles[0], dots[0]);  // outside the copy: shared
  Frames(8);
  // Each scroll view tells only its own controller.
  EXPECT_EQ(copiedScroll->onValueChanged.listenerCount(), 1u);
  EXPECT_EQ(scroll.onValueChanged.listenerCount(), 1u);
  // Gone, the copy takes its listener along; nothing calls into it afterwards.
  copy.RemoveComponent(*copied);
  Frames(1);
  EXPECT_EQ(copiedScroll->onValueChanged.listenerCount(), 0u);
  copiedScroll->SetHorizontalNormalizedPosition(0.5f);
  Frames(2);
}

}  // namespace
}  // namespace hexfit
