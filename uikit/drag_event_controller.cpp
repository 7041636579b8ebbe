#include "uikit/drag_event_controller.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/scroll_view.h"

namespace hexfit {

void DragEventController::OnBeginDrag(const PointerEvent& e) {
  beginDragPosition = e.position;
  // Both start, so whichever is chosen follows the drag from where it began.
  if (mHorizontalScroll) mHorizontalScroll->OnBeginDrag(e);
  if (mVerticalScroll) mVerticalScroll->OnBeginDrag(e);
}

void DragEventController::OnDrag(const PointerEvent& e) {
  currentDragPosition = e.position;
  if (!mTargetScroll && currentDragPosition != beginDragPosition) {
    float dx = std::fabs(currentDragPosition.x - beginDragPosition.x);
    float dy = std::fabs(currentDragPosition.y - beginDragPosition.y);
    mTargetScroll = dx > dy ? mHorizontalScroll : mVerticalScroll;
  }
  if (mTargetScroll) mTargetScroll->OnDrag(e);
}

void DragEventController::OnEndDrag(const PointerEvent& e) {
  if (mTargetScroll) mTargetScroll->OnEndDrag(e);
  // The one not chosen was started too; left believing it is dragged, it would never ease back
  // from an edge or coast again.
  for (ScrollView* other : {mHorizontalScroll, mVerticalScroll}) {
    if (other && other != mTargetScroll && other->dragging()) other->OnEndDrag(e);
  }
  beginDragPosition = {0, 0};
  currentDragPosition = {0, 0};
  mTargetScroll = nullptr;
}

void DragEventController::RemapReferences(const ReferenceMap& map) {
  map.Fix(mHorizontalScroll);
  map.Fix(mVerticalScroll);
  // A drag does not carry over to a copy.
  mTargetScroll = nullptr;
}

}  // namespace hexfit
