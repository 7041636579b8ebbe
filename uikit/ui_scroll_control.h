// A pager made of a sideways parent scroll view and one upright list per page. While the pointer
// is down it watches the first 10 units of movement: the larger one decides whether the parent
// (swipe between pages) or the lists (scroll a page) may move. Releasing a swipe turns one page;
// between drags the parent eases onto the current page and the lists' coasting dies away.
#pragma once

#include <vector>

#include "model/levels/define.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class ScrollView;

class UIScrollControl : public Behaviour {
  HEXFIT_COMPONENT(UIScrollControl)
 public:
  enum class ScrollMode : int { none = 0, vertical = 1, horizontal = 2 };
  // Pointer travel, in either axis, that decides the direction.
  static constexpr float kDecideDistance = 10;
  static constexpr float kHorizontalStartSpeed = 0.25f;
  static constexpr float kVerticalStartSpeed = 0.855f;

  ScrollMode scrollMode = ScrollMode::none;
  Define::ScrollType mScrollType = Define::ScrollType::both;  // scene setting
  ScrollView* mHorizontalParentScrollRect = nullptr;          // scene setting
  std::vector<ScrollView*> mVerticalChildrenScrollRect;       // scene setting
  bool scrollFlag = true;
  std::vector<float> horizontalPageArray;
  int currentPageIndex = 1;  // counted from 1
  Vec2 beginDragPosition;
  Vec2 endDragPosition;
  int pageNum = 0;
  float horizontalMoveSpeed = kHorizontalStartSpeed;
  float verticalMoveSpeed = kVerticalStartSpeed;

  void setPageArray(int pagenum);
  void MoveToPageIndex(int index);
  void MoveToTop();

  void Start() override;
  void Update() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void DetermineMode();
  void EnableByMode();
};

}  // namespace hexfit
