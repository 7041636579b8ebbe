#include "screens/shell/ui_tip_rotate_item_unlock.h"

#include "foundation/game_save_data.h"
#include "foundation/speaker.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "platform/services/log.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "uikit/navigator.h"

namespace hexfit {

void UITipRotateItemUnlock::Unlock() {
  if (answered_) return;
  answered_ = true;
  PlayClick();
  DataGameUser* user = DataGameUser::Instance();
  DataGameProgress* progress = DataGameProgress::Instance();
  const DataGameModeSave* mode = progress ? progress->GetRotateGameModeData(mModeId) : nullptr;
  if (!mode || !mode->isLock) {
    LogWarning("UITipRotateItemUnlock: rotate mode " + std::to_string(mModeId) +
               " is not for sale; nothing taken");
    Close(true, false, nullptr);
    return;
  }
  if (user && user->GetDataGameUser().coins >= kPrice) {
    {
      // The diamonds and the mode they bought are stored together.
      GameSaveData::Transaction commit;
      user->AddUserCoins(-kPrice);
      progress->OpenRotateGameMode(mModeId);
    }
    // The menu stays open under this dialog: its diamonds and cards must show the purchase now.
    if (Navigator* nav = Navigator::Current()) nav->UpdateItemState(Panel::brainMenu);
    Close(true, false, nullptr);
    return;
  }
  Close(true, false, [] {
    if (Navigator* nav = Navigator::Current()) nav->Show(Panel::tipNoDiamond, true, nullptr, nullptr);
  });
}

}  // namespace hexfit
