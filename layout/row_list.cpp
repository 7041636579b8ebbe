/*
 * Builds a vertically scrolling list and keeps its rows stacked. AddRowList nests the list in a
 * page inside a masked window, and gives the same row height and spacing to the stack that places
 * the rows and to the pager that scrolls them. From then on the stack compares its live children
 * with the number it last placed, and lays them out again when the two differ.
 */
#include "layout/row_list.h"

#include "layout/widgets.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/engine/scroll_view.h"
#include "uikit/banner_clearance.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit::ui {

void RowStack::LateUpdate() {
  if (Live() != arranged_) Arrange();
}

size_t RowStack::Live() const {
  size_t n = 0;
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    // A destroyed child can still be in the child list, so childCount() alone would count too
    // many.
    n += gameObject().GetChild(i).isDestroyed() ? 0 : 1;
  }
  return n;
}

void RowStack::Arrange() {
  GameObject& list = gameObject();
  const float width = list.RectSize().x;
  size_t placed = 0;
  for (size_t i = 0; i < list.childCount(); ++i) {
    GameObject& row = list.GetChild(i);
    if (row.isDestroyed()) continue;
    // This is the row's middle, hence the half height: by default 6 + 70 = 76 for the first row
    // and 6 + 152 + 70 = 228 for the second.
    const float y = topPadding + static_cast<float>(placed) * (rowHeight + spacing) + rowHeight / 2;
    row.SetLocalPosition({width / 2, -y, 0});
    ++placed;
  }
  // Three default rows give 12 + 3 * 152 = 468, the spacing after the last one included.
  list.SetSize({width, topPadding * 2 + static_cast<float>(placed) * (rowHeight + spacing)});
  arranged_ = placed;
}

GameObject& AddTopLeft(GameObject& parent, const std::string& name, Vec2 size) {
  GameObject& o = parent.AddChild(name);
  RectData& r = o.rect();
  r.anchorMin = r.anchorMax = {0, 1};
  r.pivot = {0, 1};
  r.sizeDelta = size;
  o.SetAnchoredPosition({0, 0});
  return o;
}

RowList AddRowList(GameObject& root, const std::string& listName, const RowListLook& look) {
  // The default look gives 440 + 630 = 1070, centred at -95.
  const float height = look.top - look.bottom;
  Image& window = AddImage(root, "mScrollController", "", {0, (look.top + look.bottom) / 2},
                           {720, height}, Color{0, 0, 0, 0});
  GameObject& view = window.gameObject();
  view.AddComponent<Mask>();
  // Over a banner the window ends above it, so its last row can still be scrolled into view.
  auto& clear = view.AddComponent<BannerClearance>();
  clear.mode = BannerClearance::Mode::raise;
  clear.restBottom = look.bottom;
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.horizontal = false;
  GameObject& pages = AddTopLeft(view, "Pages", {720, height});
  GameObject& list = AddTopLeft(pages, listName, {720, height});
  auto& stack = list.AddComponent<RowStack>();
  stack.rowHeight = look.rowHeight;
  stack.spacing = look.spacing;
  scroll.content = &pages;
  auto& pager = view.AddComponent<UIScrollRectController>();
  pager.containVertical = true;
  pager.mScrollRect = &scroll;
  pager.horizontalScrollArea = &pages;
  pager.verticalScrollAreas = {&list};
  pager.itemHeight = look.rowHeight;
  pager.itemSpacing = look.spacing;
  return {&pager, &list};
}

}  // namespace hexfit::ui
