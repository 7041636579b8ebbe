#include "screens/rewards/ui_tip_top_new_achievement.h"

#include "foundation/speaker.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "uikit/navigator.h"

namespace hexfit {

void UITipTopNewAchievement::SetDesc(const std::string& modename) {
  if (mAchievementName) mAchievementName->text = modename;
}

void UITipTopNewAchievement::BeforeShow() {
  // Drawn above every open dialog, the achievements screen included.
  gameObject().SetAsLastSibling();
}

void UITipTopNewAchievement::AfterShow() {
  UIDialog::AfterShow();
  // The wait belongs to the banner: closed earlier by a tap, the wait ends with it.
  StartRoutine(CloseLater());
}

Routine UITipTopNewAchievement::CloseLater() {
  co_await WaitSeconds(kShowSeconds);
  Close(true, false, nullptr);
}

void UITipTopNewAchievement::GetBtn() {
  PlayClick();
  // A tap within the two seconds must not let the timer close the banner a second time.
  StopAllRoutines();
  Close(true, false, [] {
    if (Navigator* nav = Navigator::Current()) nav->Show(Panel::achievement, true, nullptr, nullptr);
  });
}

void UITipTopNewAchievement::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mAchievementName);
}

}  // namespace hexfit
