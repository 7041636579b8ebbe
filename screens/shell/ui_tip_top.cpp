#include "screens/shell/ui_tip_top.h"

#include "foundation/speaker.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "screens/puzzle/ui_game.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_menu_vertical.h"
#include "screens/shell/ui_tip_score.h"

namespace hexfit {

void UITipTop::SetDesc(const std::string& modename) {
  mModeName = modename;
  if (mDesc) mDesc->text = modename + "! Open Up!";
}

void UITipTop::BeforeShow() {
  // Above every other open dialog, the result dialog included.
  gameObject().SetAsLastSibling();
}

void UITipTop::AfterShow() {
  // The wait belongs to the banner: hidden earlier (pressed, or closed by the result
  // dialog), the wait ends with it.
  StartRoutine(CloseLater());
}

Routine UITipTop::CloseLater() {
  co_await WaitSeconds(kShowSeconds);
  Close(true, false, nullptr);
}

void UITipTop::GoToBtn() {
  PlayClick();
  // A press during the two seconds must not also let the timer close it again later.
  StopAllRoutines();
  Close(true, false, [this] {
    UIControl* control = gUIControl();
    if (!control) return;
    std::string mode = mModeName;
    auto leaveGame = [control, mode] {
      auto afterGame = [control, mode] {
        if (mode == kBrainMode) {
          if (control->uihome) control->uihome->Show(true, nullptr, nullptr);
        } else {
          control->ShowMenu(true, control->uihome, nullptr);
        }
      };
      if (control->uigame && control->uigame->IsShow()) {
        control->uigame->Close(true, false, afterGame);
      } else {
        afterGame();
      }
    };
    if (control->uitipscore && control->uitipscore->IsShow()) {
      control->uitipscore->Close(true, false, leaveGame);
    } else {
      leaveGame();
    }
  });
}

void UITipTop::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mDesc);
}

}  // namespace hexfit
