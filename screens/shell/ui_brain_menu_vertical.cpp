/*
 * Supplies the shared mode menu with the rotate catalogue, its cards, the coin count for the
 * header and the level list to open. A tap on an open card runs SelectGameMode.
 */
#include "screens/shell/ui_brain_menu_vertical.h"

#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "screens/shell/ui_brain_menu_item_vertical.h"
#include "uikit/navigator.h"

namespace hexfit {

const std::vector<DataGameModeSave>& UIBrainMenuVertical::ModeList() const {
  // An empty list that outlives the call, so a reference can be returned even when there is no
  // progress manager.
  static const std::vector<DataGameModeSave> none;
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetDataRotateGameModeList() : none;
}

UIMenuItemVertical* UIBrainMenuVertical::CreatCard(GameObject& parent,
                                                   const DataGameModeSave& mode) {
  return UIBrainMenuItemVertical::Creat(
      parent, mode, [this](const DataGameModeSave& chosen) { SelectGameMode(chosen); });
}

int UIBrainMenuVertical::HeaderCount() const {
  DataGameUser* user = DataGameUser::Instance();
  return user ? user->GetDataGameUser().coins : 0;
}

void UIBrainMenuVertical::ShowModeLevels() {
  // Passes this menu as the panel the level list was opened from.
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::brainLevel, true, this, nullptr);
}

}  // namespace hexfit
