// A sideways pager for one scroll view whose pages only move left and right. Between drags the
// view eases towards the target page; a drag that ends past the threshold makes the neighbouring
// page the target. Page dots and titles follow the target.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event_system.h"

namespace hexfit {

class GameObject;
class ScrollView;

class ScrollPage : public Behaviour, public BeginDragHandler, public EndDragHandler {
  HEXFIT_COMPONENT(ScrollPage)
 public:
  // Share of the distance between two pages a drag must cover to turn the page.
  static constexpr float kMoveThreshold = 0.01f;

  ScrollView* mScrollRect = nullptr;  // scene setting
  std::vector<float> pages;
  std::vector<GameObject*> ui_pages;  // scene setting
  float smooting = 8;                 // scene setting
  float targethorizontal = 0;
  bool isDrag = false;
  float startime = 0;
  // Seconds after the start before easing begins, so the layout has settled.
  float delay = 0.1f;
  std::vector<GameObject*> ui_Toggles;  // scene setting
  std::vector<GameObject*> ui_Titles;   // scene setting

  void UpdatePages();
  void UpdateTogglesState();
  void SetScrollPages(const std::vector<GameObject*>& newPages);
  void SetCurrentPage(int index);
  void MoveToPageIndex(int index) { SetCurrentPage(index); }
  bool CanMove(float xPosDiff) const;

  void OnBeginDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void Start() override;
  void Update() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void EndDrag();
};

}  // namespace hexfit
