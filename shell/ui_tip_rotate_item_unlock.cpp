#include "shell/ui_tip_rotate_item_unlock.h"

#include "foundation/speaker.h"
#include "progression/data_game_progress.h"
#include "progression/data_game_user.h"
#include "shell/ui_control.h"

namespace hexfit {

void UITipRotateItemUnlock::Unlock() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayOnClick();
  DataGameUser* user = DataGameUser::Instance();
  UIControl* control = gUIControl();
  if (user && user->GetDataGameUser().coins >= kPrice) {
    user->AddUserCoins(-kPrice);
    if (DataGameProgress* progress = DataGameProgress::Instance())
      progress->OpenRotateGameMode(mModeId);
    // The rotate menu refreshes its diamonds and cards itself once it exists; until then
    // there is nothing on screen to bring up to date.
    Close(true, false, nullptr);
    return;
  }
  Close(true, false, [control] {
    if (control && control->uiTipNoDiamond) control->uiTipNoDiamond->Show(true, nullptr, nullptr);
  });
}

}  // namespace hexfit
