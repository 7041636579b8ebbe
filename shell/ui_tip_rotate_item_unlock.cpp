#include "shell/ui_tip_rotate_item_unlock.h"

#include "foundation/speaker.h"
#include "progression/data_game_progress.h"
#include "progression/data_game_user.h"
#include "shell/ui_brain_menu_vertical.h"
#include "shell/ui_control.h"

namespace hexfit {

void UITipRotateItemUnlock::Unlock() {
  PlayClick();
  DataGameUser* user = DataGameUser::Instance();
  UIControl* control = gUIControl();
  if (user && user->GetDataGameUser().coins >= kPrice) {
    user->AddUserCoins(-kPrice);
    if (DataGameProgress* progress = DataGameProgress::Instance())
      progress->OpenRotateGameMode(mModeId);
    // The menu stays open under this dialog: its diamonds and cards must show the purchase now.
    if (control && control->uiBrainMenu) control->uiBrainMenu->UpdateItemState();
    Close(true, false, nullptr);
    return;
  }
  Close(true, false, [control] {
    if (control && control->uiTipNoDiamond) control->uiTipNoDiamond->Show(true, nullptr, nullptr);
  });
}

}  // namespace hexfit
