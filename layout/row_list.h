// A screen's list of rows: one page in a masked window that scrolls up and down, the rows
// stacked from its top edge. The achievements screen and the more-games list are built on it.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace hexfit {

class UIScrollRectController;

namespace ui {

// Stacks the children of a list from its top edge, one row under the other, and grows the list
// to hold them all. Rows may come and go while the list is open (made, destroyed, collected);
// a row destroyed this frame takes no place. The list's pivot is its top-left corner.
class RowStack : public Behaviour {
  HEXFIT_COMPONENT(RowStack)
 public:
  float rowHeight = 140;
  float spacing = 12;
  float topPadding = 6;

  void OnEnable() override { Arrange(); }
  void LateUpdate() override;

 private:
  size_t Live() const;
  void Arrange();
  size_t arranged_ = static_cast<size_t>(-1);
};

struct RowListLook {
  float top = 440;  // the window's edges on the page
  float bottom = -630;
  float rowHeight = 140;
  float spacing = 12;
};

struct RowList {
  UIScrollRectController* pager = nullptr;  // on the window, named "mScrollController"
  GameObject* list = nullptr;               // the rows' parent, named `listName`
};

// The window, its scroll view and pager, and the list inside, 720 units wide.
RowList AddRowList(GameObject& root, const std::string& listName, const RowListLook& look);

// A rect anchored and pivoted at its parent's top-left corner.
GameObject& AddTopLeft(GameObject& parent, const std::string& name, Vec2 size);

}  // namespace ui
}  // namespace hexfit
