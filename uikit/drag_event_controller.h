// Where a sideways scroll view lies inside an upright one (or the reverse), each drag belongs to
// one of them: the first movement picks the one it runs along, and only that one follows it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event_system.h"
#include "platform/engine/math.h"

namespace hexfit {

class ScrollView;

class DragEventController : public Behaviour,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
  HEXFIT_COMPONENT(DragEventController)
 public:
  // Scene settings.
  ScrollView* mHorizontalScroll = nullptr;
  ScrollView* mVerticalScroll = nullptr;

  Vec2 beginDragPosition;
  Vec2 currentDragPosition;
  ScrollView* mTargetScroll = nullptr;  // chosen by the drag under way

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
