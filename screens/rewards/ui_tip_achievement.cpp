/*
 * Writes an achievement's title and description into whichever of the two texts the layout has
 * bound, skipping an unbound one.
 */
#include "screens/rewards/ui_tip_achievement.h"

#include "platform/engine/graphic.h"

namespace hexfit {

void UITipAchievement::SetContent(const std::string& title, const std::string& desc) {
  if (mTitle) mTitle->text = title;
  if (mDesc) mDesc->text = desc;
}

void UITipAchievement::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mTitle);
  map.Fix(mDesc);
}

}  // namespace hexfit
