/*
 * Checks a bit mask of the shown children after each update and lays the row out again when it
 * differs from the mask of the last arrangement.
 */
#include "layout/centered_row.h"

#include "platform/engine/game_object.h"

namespace hexfit {

void CenteredRow::LateUpdate() {
  if (ShownChildren() != arranged_) Arrange();
}

uint64_t CenteredRow::ShownChildren() const {
  uint64_t bits = 0;
  const GameObject& row = gameObject();
  for (size_t i = 0; i < row.childCount() && i < 64; ++i) {
    if (row.GetChild(i).activeSelf()) bits |= uint64_t{1} << i;
  }
  return bits;
}

void CenteredRow::Arrange() {
  GameObject& row = gameObject();
  int shown = 0;
  for (size_t i = 0; i < row.childCount(); ++i) shown += row.GetChild(i).activeSelf() ? 1 : 0;
  // Three shown children at step 40 land at -40, 0 and 40; a single one lands at 0.
  float x = -step * static_cast<float>(shown - 1) / 2;
  for (size_t i = 0; i < row.childCount(); ++i) {
    GameObject& child = row.GetChild(i);
    if (!child.activeSelf()) continue;
    Vec3 p = child.localPosition();
    child.SetLocalPosition({x, p.y, p.z});
    x += step;
  }
  arranged_ = ShownChildren();
}

}  // namespace hexfit
