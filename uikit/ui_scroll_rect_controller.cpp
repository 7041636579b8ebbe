#include "uikit/ui_scroll_rect_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scroll_view.h"
#include "platform/services/log.h"

namespace hexfit {

void UIScrollRectController::Awake() {
  // Set up as soon as the pager exists, not on its first active frame: a screen that counts its
  // pages before it first appears would otherwise have them reset to all of them a frame later.
  if (containVertical && mScrollRect) {
    listenerId_ =
        mScrollRect->onValueChanged.AddListener([this](Vec2 pos) { SetPageItemsVisible(pos); });
    listenerScroll_ = Live<ScrollView>(mScrollRect);
  }
  SetPageNum(static_cast<int>(verticalScrollAreas.size()));
  StartRoutine(DoMoveToPageIndex(0));
}

void UIScrollRectController::OnDestroy() {
  // The scroll view may outlive us; it must not call into a destroyed controller.
  if (listenerId_ == 0) return;
  if (ScrollView* scroll = listenerScroll_.get()) {
    scroll->onValueChanged.RemoveListener(listenerId_);
  }
  listenerId_ = 0;
}

void UIScrollRectController::RemapReferences(const ReferenceMap& map) {
  ScrollView* original = mScrollRect;
  map.Fix(mScrollRect);
  map.Fix(horizontalScrollArea);
  for (auto* v : {&verticalScrollAreas, &ui_Titles, &ui_Toggles}) {
    for (GameObject*& o : *v) map.Fix(o);
  }
  // A copied scroll view brings our original's listener along (same id); it would call into
  // the original controller, so it goes. The copy subscribes for itself when it starts.
  if (listenerId_ != 0 && mScrollRect && mScrollRect != original) {
    mScrollRect->onValueChanged.RemoveListener(listenerId_);
  }
  listenerId_ = 0;
  listenerScroll_.reset();
}

GameObject* UIScrollRectController::PageArea(int index) const {
  if (index < 0 || index >= static_cast<int>(verticalScrollAreas.size())) return nullptr;
  return verticalScrollAreas[static_cast<size_t>(index)];
}

void UIScrollRectController::SetPageNum(int num) {
  // The glide reads the position of its target page, so there must be one.
  if (num < 1) {
    LogWarning("UIScrollRectController.SetPageNum: " + std::to_string(num) +
               " pages asked, at least one is needed; pages left as they were");
    return;
  }
  for (size_t i = 0; i < verticalScrollAreas.size(); ++i) {
    GameObject* page = verticalScrollAreas[i];
    if (!page) continue;
    page->SetAnchoredPosition({static_cast<float>(i) * kPageWidth, 0});
    page->SetActive(static_cast<int>(i) < num);
  }
  if (horizontalScrollArea) {
    horizontalScrollArea->SetSize(
        {static_cast<float>(num) * kPageWidth, horizontalScrollArea->RectSize().y});
  }
  pagePositions.clear();
  for (int i = 0; i < num; ++i) {
    pagePositions.push_back(num == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(num - 1));
  }
  // The dots follow the pages at once, not only when the glide that follows ends: no frame
  // shows a dot for a page that is not there.
  UpdateTitlesAndToggles();
  if (containVertical && gameObject().activeInHierarchy()) StartRoutine(DoSetPageItemsVisible());
}

Routine UIScrollRectController::DoMoveToPageIndex(int index) {
  if (pagePositions.empty() || !mScrollRect) co_return;
  if (index >= static_cast<int>(pagePositions.size())) {
    index = static_cast<int>(pagePositions.size()) - 1;
  }
  if (index < 0) index = 0;
  // A glide moves the row of pages, whatever the last drag left the scroll view pointing at: a
  // page's own list after a vertical drag, or nothing after a drag that never chose a way.
  // Left as it was, the glide would move that list, or nothing, and the row would stay put.
  if (horizontalScrollArea) {
    mScrollRect->content = horizontalScrollArea;
    mScrollRect->horizontal = true;
    mScrollRect->vertical = false;
    mScrollRect->SetEnabled(true);
  }
  for (int k = 5; k <= 10; ++k) {
    // The pages may have been recounted while we waited for the frame to end.
    if (pagePositions.empty()) co_return;
    const int count = static_cast<int>(pagePositions.size());
    index = std::min(index, count - 1);
    if (!mScrollRect->content) {
      // The content went away mid-glide: stay on the page we are on.
      int current = std::clamp(currentPagePositionsIndex, 0, count - 1);
      mScrollRect->SetHorizontalNormalizedPosition(pagePositions[static_cast<size_t>(current)]);
      co_return;
    }
    // Each step starts from where the last one left off, so the last factor 1.0 lands exactly.
    float from = mScrollRect->horizontalNormalizedPosition();
    float to = pagePositions[static_cast<size_t>(index)];
    mScrollRect->SetHorizontalNormalizedPosition(from + (to - from) * static_cast<float>(k) * 0.1f);
    co_await EndOfFrame();
  }
  currentPagePositionsIndex = index;
  UpdateTitlesAndToggles();
}

void UIScrollRectController::MoveToPageIndex(int index) {
  StartRoutine(DoMoveToPageIndex(index));
}

void UIScrollRectController::UpdateTitlesAndToggles() {
  if (!ui_Titles.empty()) {
    for (GameObject* title : ui_Titles) {
      if (title) title->SetActive(false);
    }
    if (currentPagePositionsIndex >= 0 &&
        currentPagePositionsIndex < static_cast<int>(ui_Titles.size())) {
      if (GameObject* title = ui_Titles[static_cast<size_t>(currentPagePositionsIndex)]) {
        title->SetActive(true);
      }
    }
  }
  for (GameObject* dot : ui_Toggles) {
    if (!dot) continue;
    if (dot->childCount() > 0) dot->GetChild(0).SetActive(false);
    dot->SetActive(false);
  }
  size_t shown = std::min(pagePositions.size(), ui_Toggles.size());
  for (size_t i = 0; i < shown; ++i) {
    if (ui_Toggles[i]) ui_Toggles[i]->SetActive(true);
  }
  if (currentPagePositionsIndex >= 0 &&
      currentPagePositionsIndex < static_cast<int>(ui_Toggles.size())) {
    GameObject* dot = ui_Toggles[static_cast<size_t>(currentPagePositionsIndex)];
    if (dot && dot->childCount() > 0) dot->GetChild(0).SetActive(true);
  }
}

bool UIScrollRectController::CanMove(float xPosDiff) const {
  if (pagePositions.size() < 2) return false;
  return std::fabs(xPosDiff) >= (pagePositions[1] - pagePositions[0]) * kMoveThreshold;
}

void UIScrollRectController::SetPageItemsVisible(Vec2 /*pos*/) {
  StartRoutine(DoSetPageItemsVisible());
}

Routine UIScrollRectController::DoSetPageItemsVisible() {
  // Work on a copy: the page list may be changed by a caller while we wait between pages.
  std::vector<GameObject*> pages = verticalScrollAreas;
  for (GameObject* page : pages) {
    if (page && !page->isDestroyed()) {
      float unit = itemSpacing + itemHeight;
      if (unit <= 0) unit = kDefaultRowUnit;
      int top = static_cast<int>(page->anchoredPosition().y / unit);
      if (top < 0) top = 0;
      for (size_t j = 0; j < page->childCount(); ++j) {
        GameObject& row = page->GetChild(j);
        if (row.childCount() == 0) continue;
        int at = static_cast<int>(j);
        row.GetChild(0).SetActive(at >= top && at < top + kVisibleRows);
      }
    }
    co_await NextFrame();
  }
}

void UIScrollRectController::OnBeginDrag(const PointerEvent& e) {
  beginDragPosition = e.position;
  if (!mScrollRect) return;
  // Inert until the first movement tells which way this drag goes.
  mScrollRect->horizontal = false;
  mScrollRect->vertical = false;
  mScrollRect->content = nullptr;
  mScrollRect->SetEnabled(false);
}

void UIScrollRectController::OnDrag(const PointerEvent& e) {
  currentDragPosition = e.position;
  if (!mScrollRect) return;
  if (!mScrollRect->horizontal && !mScrollRect->vertical &&
      currentDragPosition != beginDragPosition) {
    float dx = std::fabs(currentDragPosition.x - beginDragPosition.x);
    float dy = std::fabs(currentDragPosition.y - beginDragPosition.y);
    if (dx <= dy) {
      mScrollRect->content = PageArea(currentPagePositionsIndex);
      mScrollRect->vertical = true;
    } else {
      mScrollRect->content = horizontalScrollArea;
      mScrollRect->horizontal = true;
    }
    if (mScrollRect->content) {
      mScrollRect->SetEnabled(true);
      // Started from where the finger went down, the view follows the whole drag rather than
      // losing the movement that decided the direction.
      PointerEvent start = e;
      start.position = beginDragPosition;
      mScrollRect->OnBeginDrag(start);
    }
  }
  if (mScrollRect->content) mScrollRect->OnDrag(e);
}

void UIScrollRectController::OnEndDrag(const PointerEvent& e) {
  beginDragPosition = {0, 0};
  currentDragPosition = {0, 0};
  if (!mScrollRect || !mScrollRect->content) return;
  mScrollRect->OnEndDrag(e);
  if (!mScrollRect->horizontal || pagePositions.empty()) return;
  int current =
      std::clamp(currentPagePositionsIndex, 0, static_cast<int>(pagePositions.size()) - 1);
  float d =
      mScrollRect->horizontalNormalizedPosition() - pagePositions[static_cast<size_t>(current)];
  int target = currentPagePositionsIndex;
  if (CanMove(d)) target = d > 0 ? currentPagePositionsIndex + 1 : currentPagePositionsIndex - 1;
  StartRoutine(DoMoveToPageIndex(target));
}

}  // namespace hexfit
