/*
 * Passes the beginning, movement and end of a drag unchanged to one outer scroll view, so that
 * view gets the whole sequence. With no outer view set, the events are dropped.
 */
#include "uikit/ui_scroll_event_system_control.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scroll_view.h"

namespace hexfit {

void UIScrollEventSystemControl::OnBeginDrag(const PointerEvent& e) {
  if (mParentScrollRect) mParentScrollRect->OnBeginDrag(e);
}

void UIScrollEventSystemControl::OnDrag(const PointerEvent& e) {
  if (mParentScrollRect) mParentScrollRect->OnDrag(e);
}

void UIScrollEventSystemControl::OnEndDrag(const PointerEvent& e) {
  if (mParentScrollRect) mParentScrollRect->OnEndDrag(e);
}

void UIScrollEventSystemControl::RemapReferences(const ReferenceMap& map) {
  map.Fix(mParentScrollRect);
}

}  // namespace hexfit
