// Pages laid side by side on one scroll view. Every drag decides from its first movement whether
// it swipes between pages or scrolls the current page's list, and points the scroll view at the
// row of pages or at that page; a swipe ends in a short glide to the neighbouring page or back.
// Page dots and titles follow the current page, and long lists only fill the rows near the view.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event_system.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace hexfit {

class GameObject;
class ScrollView;

class UIScrollRectController : public Behaviour,
                               public BeginDragHandler,
                               public DragHandler,
                               public EndDragHandler {
  HEXFIT_COMPONENT(UIScrollRectController)
 public:
  static constexpr float kPageWidth = 720;
  // Share of the distance between two pages a swipe must cover to turn the page.
  static constexpr float kMoveThreshold = 0.01f;
  static constexpr float kDefaultRowUnit = 210;
  static constexpr int kVisibleRows = 8;

  // Scene settings.
  bool containVertical = false;
  ScrollView* mScrollRect = nullptr;
  GameObject* horizontalScrollArea = nullptr;
  std::vector<GameObject*> verticalScrollAreas;
  std::vector<GameObject*> ui_Titles;
  std::vector<GameObject*> ui_Toggles;
  float itemSpacing = 0;
  float itemHeight = 0;

  std::vector<float> pagePositions;
  int currentPagePositionsIndex = 0;
  Vec2 beginDragPosition;
  Vec2 currentDragPosition;

  void SetPageNum(int num);
  Routine DoMoveToPageIndex(int index);
  void MoveToPageIndex(int index);
  void UpdateTitlesAndToggles();
  bool CanMove(float xPosDiff) const;
  void SetPageItemsVisible(Vec2 pos);
  Routine DoSetPageItemsVisible();

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  // The page rectangle at `index`, or nullptr when there is none.
  GameObject* PageArea(int index) const;

  // Our position-changed listener on mScrollRect, so it can be taken off again.
  int listenerId_ = 0;
  Live<ScrollView> listenerScroll_;
};

}  // namespace hexfit
