/*
 * Eases a scroll view towards one of several evenly spaced page positions. UpdatePages derives the
 * positions in `pages` from the active page objects, SetCurrentPage or the end of a drag copies
 * one into `targethorizontal`, and Update moves the view there frame by frame. Because the target
 * is a copy of an entry, the code can find its page by exact float comparison.
 */
#include "uikit/scroll_page.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scroll_view.h"

namespace hexfit {

void ScrollPage::Start() {
  startime = static_cast<float>(context().time());
  SetCurrentPage(0);
}

void ScrollPage::Update() {
  if (!mScrollRect || pages.empty()) return;
  if (static_cast<float>(context().time()) - startime < delay) return;
  float position = mScrollRect->horizontalNormalizedPosition();
  if (!isDrag && position != targethorizontal) {
    // With smooting 8 and a 0.02 s frame, t is 0.16, so a view at 0 heading for 0.5 moves to 0.08.
    // The clamp keeps a frame longer than 0.125 s from overshooting the target.
    float t = std::clamp(static_cast<float>(context().deltaTime()) * smooting, 0.0f, 1.0f);
    mScrollRect->SetHorizontalNormalizedPosition(position + (targethorizontal - position) * t);
    UpdateTogglesState();
  }
  position = mScrollRect->horizontalNormalizedPosition();
  // This limit also applies during a drag, so the view cannot stay pulled past the first or last
  // page.
  if (position < pages.front()) {
    mScrollRect->SetHorizontalNormalizedPosition(pages.front());
  } else if (position > pages.back()) {
    mScrollRect->SetHorizontalNormalizedPosition(pages.back());
  }
}

void ScrollPage::OnBeginDrag(const PointerEvent& /*e*/) {
  isDrag = true;
}

void ScrollPage::OnEndDrag(const PointerEvent& /*e*/) {
  EndDrag();
}

void ScrollPage::EndDrag() {
  isDrag = false;
  if (pages.empty()) return;
  auto found = std::find(pages.begin(), pages.end(), targethorizontal);
  int index = found == pages.end() ? 0 : static_cast<int>(found - pages.begin());
  float position = mScrollRect ? mScrollRect->horizontalNormalizedPosition() : targethorizontal;
  float d = position - pages[static_cast<size_t>(index)];
  // With pages at 0, 0.5 and 1 the threshold is 0.005: leaving page 0.5 and letting go at 0.52
  // makes 1 the target. However long the drag, the index moves by one at most.
  if (CanMove(d)) {
    index += d > 0 ? 1 : -1;
    index = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
  }
  targethorizontal = pages[static_cast<size_t>(index)];
}

bool ScrollPage::CanMove(float xPosDiff) const {
  // Fewer than two pages have no gap to measure, and pages[1] would be out of range.
  if (pages.size() < 2) return false;
  return std::fabs(xPosDiff) >= (pages[1] - pages[0]) * kMoveThreshold;
}

void ScrollPage::UpdatePages() {
  int count = 0;
  for (GameObject* page : ui_pages) {
    if (page && page->activeSelf()) ++count;
  }
  // An unchanged count returns before EndDrag, so the target and a drag under way are left alone.
  if (count == static_cast<int>(pages.size())) return;
  if (count != 0) {
    pages.clear();
    for (int i = 0; i < count; ++i) {
      // Three active pages give 0, 0.5 and 1. A lone page gets 0 directly, as count - 1 would be a
      // zero divisor.
      pages.push_back(count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1));
    }
  }
  // The old target may no longer be a page position: settle on one again.
  EndDrag();
}

void ScrollPage::UpdateTogglesState() {
  for (GameObject* title : ui_Titles) {
    if (title) title->SetActive(false);
  }
  for (GameObject* dot : ui_Toggles) {
    if (!dot) continue;
    dot->SetActive(false);
    if (dot->childCount() > 0) dot->GetChild(0).SetActive(false);
  }
  // Pages beyond the number of dots get neither a dot nor a title.
  size_t dots = std::min(pages.size(), ui_Toggles.size());
  for (size_t i = 0; i < dots; ++i) {
    if (ui_Toggles[i]) ui_Toggles[i]->SetActive(true);
  }
  for (size_t i = 0; i < dots; ++i) {
    if (pages[i] != targethorizontal) continue;
    if (i < ui_Titles.size() && ui_Titles[i]) ui_Titles[i]->SetActive(true);
    GameObject* dot = ui_Toggles[i];
    if (dot && dot->childCount() > 0) dot->GetChild(0).SetActive(true);
    break;
  }
}

void ScrollPage::SetScrollPages(const std::vector<GameObject*>& newPages) {
  ui_pages = newPages;
  UpdatePages();
  UpdateTogglesState();
}

void ScrollPage::SetCurrentPage(int index) {
  UpdatePages();
  UpdateTogglesState();
  if (pages.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
  targethorizontal = pages[static_cast<size_t>(index)];
}

void ScrollPage::RemapReferences(const ReferenceMap& map) {
  map.Fix(mScrollRect);
  for (auto* v : {&ui_pages, &ui_Toggles, &ui_Titles}) {
    for (GameObject*& o : *v) map.Fix(o);
  }
}

}  // namespace hexfit
