/*
 * Reads the pointer each frame to decide which scroll views may move, then eases the parent onto
 * the current page. `scrollFlag` links the two halves: true while idle or undecided, false once a
 * drag has its direction, true again on release. Page positions come from setPageArray, which must
 * be called after Start because Start empties them; until then Update does nothing.
 */
#include "uikit/ui_scroll_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/scroll_view.h"
#include "platform/services/log.h"

namespace hexfit {

void UIScrollControl::Start() {
  // The parent never scrolls vertically and the lists never horizontally; mScrollType can lock the
  // remaining axis of either one. These axis settings are separate from the enabling done per
  // drag.
  if (mHorizontalParentScrollRect) {
    mHorizontalParentScrollRect->vertical = false;
    if (mScrollType == Define::ScrollType::vertical)
      mHorizontalParentScrollRect->horizontal = false;
  }
  for (ScrollView* child : mVerticalChildrenScrollRect) {
    if (!child) continue;
    child->horizontal = false;
    if (mScrollType == Define::ScrollType::horizontal) child->vertical = false;
  }
  currentPageIndex = 1;
  horizontalPageArray.clear();
}

void UIScrollControl::setPageArray(int pagenum) {
  horizontalPageArray.clear();
  if (pagenum < 1) {
    LogWarning("UIScrollControl.setPageArray: " + std::to_string(pagenum) +
               " pages asked, at least one is needed");
    // The empty array makes Update return at once, so no page is looked up.
    pageNum = 0;
    return;
  }
  pageNum = pagenum;
  // A single page stands at 0; spreading it over pagenum - 1 gaps would divide by zero.
  float step = pagenum == 1 ? 0.0f : 1.0f / static_cast<float>(pagenum - 1);
  // Three pages have a step of 0.5 and stand at 0, 0.5 and 1.
  for (int i = 0; i < pagenum; ++i) horizontalPageArray.push_back(static_cast<float>(i) * step);
}

void UIScrollControl::Update() {
  if (horizontalPageArray.empty()) return;
  DetermineMode();
  // During a drag with a decided direction the easing pauses, so it does not pull against the
  // pointer.
  if (!scrollFlag) return;
  float dt = static_cast<float>(context().deltaTime());
  // The speed is the share of the remaining distance covered per frame, and it grows with time.
  // From 0.25, a 0.02 s frame makes it 0.27, so a view at 0 bound for 1 moves to 0.27; after about
  // 0.75 s the share reaches 1 and the view lands exactly.
  if (horizontalMoveSpeed < 1) horizontalMoveSpeed += dt;
  // setPageArray leaves currentPageIndex as it was, so after a change to fewer pages it may lie
  // beyond the array.
  int page = std::clamp(currentPageIndex, 1, static_cast<int>(horizontalPageArray.size()));
  if (mHorizontalParentScrollRect) {
    float from = mHorizontalParentScrollRect->horizontalNormalizedPosition();
    float to = horizontalPageArray[static_cast<size_t>(page - 1)];
    float t = std::clamp(horizontalMoveSpeed, 0.0f, 1.0f);
    mHorizontalParentScrollRect->SetHorizontalNormalizedPosition(from + (to - from) * t);
  }
  if (verticalMoveSpeed > 0.05f) verticalMoveSpeed -= dt;
  if (page - 1 < static_cast<int>(mVerticalChildrenScrollRect.size())) {
    if (ScrollView* child = mVerticalChildrenScrollRect[static_cast<size_t>(page - 1)]) {
      child->decelerationRate = verticalMoveSpeed;
    }
  }
}

void UIScrollControl::EnableByMode() {
  // Mode none enables both sides, so either can respond until the direction is known.
  bool parentOn = scrollMode != ScrollMode::vertical;
  bool childrenOn = scrollMode != ScrollMode::horizontal;
  if (mHorizontalParentScrollRect) mHorizontalParentScrollRect->SetEnabled(parentOn);
  for (ScrollView* child : mVerticalChildrenScrollRect) {
    if (child) child->SetEnabled(childrenOn);
  }
}

void UIScrollControl::DetermineMode() {
  Input& input = context().input();
  bool held = input.GetMouseButton(0) || input.touchCount() > 0;
  if (held && scrollFlag) {
    if (mHorizontalParentScrollRect) mHorizontalParentScrollRect->SetEnabled(false);
    for (ScrollView* child : mVerticalChildrenScrollRect) {
      if (child) child->SetEnabled(false);
    }
    Vec2 now = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
    // (0, 0) stands for a start not yet recorded; the release puts it back for the next drag.
    if (beginDragPosition == Vec2{0, 0}) beginDragPosition = now;
    endDragPosition = now;
    float dx = endDragPosition.x - beginDragPosition.x;
    float dy = endDragPosition.y - beginDragPosition.y;
    // A move of 12 across and 4 up picks horizontal. An exact tie, such as 10 and 10, also ends
    // the watching but keeps mode none, so both sides stay enabled and the release turns no page.
    if (std::fabs(dx) >= kDecideDistance || std::fabs(dy) >= kDecideDistance) {
      if (std::fabs(dx) > std::fabs(dy)) {
        scrollMode = ScrollMode::horizontal;
      } else if (std::fabs(dx) < std::fabs(dy)) {
        scrollMode = ScrollMode::vertical;
      }
      scrollFlag = false;
    }
    EnableByMode();
  }
  bool released = input.GetMouseButtonUp(0) ||
                  (input.touchCount() > 0 && (input.GetTouch(0).phase == TouchPhase::Ended ||
                                              input.GetTouch(0).phase == TouchPhase::Canceled));
  if (!released) return;
  endDragPosition = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
  if (scrollMode == ScrollMode::vertical) {
    verticalMoveSpeed = kVerticalStartSpeed;
  } else if (scrollMode == ScrollMode::horizontal) {
    horizontalMoveSpeed = kHorizontalStartSpeed;
    // Pulled leftwards, the next page comes in from the right.
    currentPageIndex += endDragPosition.x < beginDragPosition.x ? 1 : -1;
    // On page 3 of 3 a leftward swipe gives 4, which is brought back to 3.
    currentPageIndex = std::clamp(currentPageIndex, 1, std::max(1, pageNum));
    MoveToTop();
  }
  // Enabled states stay as the drag left them; the next press sets them again through
  // EnableByMode.
  scrollMode = ScrollMode::none;
  scrollFlag = true;
  beginDragPosition = {0, 0};
  endDragPosition = {0, 0};
}

void UIScrollControl::MoveToPageIndex(int index) {
  horizontalMoveSpeed = kHorizontalStartSpeed;
  // With pageNum 0 the upper bound would fall below the lower one, which std::clamp does not
  // allow; std::max keeps it at 1.
  currentPageIndex = std::clamp(index, 1, std::max(1, pageNum));
  MoveToTop();
}

void UIScrollControl::MoveToTop() {
  for (ScrollView* child : mVerticalChildrenScrollRect) {
    if (child) child->SetVerticalNormalizedPosition(1);
  }
}

void UIScrollControl::RemapReferences(const ReferenceMap& map) {
  map.Fix(mHorizontalParentScrollRect);
  for (ScrollView*& child : mVerticalChildrenScrollRect) map.Fix(child);
}

}  // namespace hexfit
