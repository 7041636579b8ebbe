// Sits on an inner list that must not keep drags for itself: every drag it receives goes on to
// the scroll view it lies in, so swiping across the list still moves the outer view.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event_system.h"

namespace hexfit {

class ScrollView;

class UIScrollEventSystemControl : public Behaviour,
                                   public BeginDragHandler,
                                   public DragHandler,
                                   public EndDragHandler {
  HEXFIT_COMPONENT(UIScrollEventSystemControl)
 public:
  ScrollView* mParentScrollRect = nullptr;  // scene setting

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
