/*
 * Creates a rotate mode card and decides what a tap on it does: an open mode goes to the menu's
 * callback, a locked one to the navigator's unlock dialog.
 */
#include "screens/shell/ui_brain_menu_item_vertical.h"

#include <string>

#include "foundation/speaker.h"
#include "model/progression/data_game_progress.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"
#include "uikit/navigator.h"

namespace hexfit {

UIBrainMenuItemVertical* UIBrainMenuItemVertical::Creat(GameObject& parent,
                                                        const DataGameModeSave& modedata,
                                                        Callback cbclick) {
  auto* card = InstantiateAs<UIBrainMenuItemVertical>(
      parent, kTemplate, std::string("The template ") + kTemplate + " has no card on it");
  if (!card) return nullptr;
  card->Bind(parent, modedata, std::move(cbclick));
  return card;
}

const DataGameModeSave* UIBrainMenuItemVertical::gameMode() const {
  DataGameProgress* progress = DataGameProgress::Instance();
  // Looked up by id on each call, so a tap sees the mode's present lock state and not the one the
  // card was made with.
  return progress ? progress->GetRotateGameModeData(gameModeId) : nullptr;
}

const std::string& UIBrainMenuItemVertical::LockDesc(const DataGameModeSave&) const {
  // Static because the function returns a reference, which a local string would leave dangling.
  static const std::string text = kLockDesc;
  return text;
}

void UIBrainMenuItemVertical::OnClick() {
  // Played before the lock check, since a locked card answers a tap as well.
  PlayClick();
  const DataGameModeSave* data = gameMode();
  if (!data) return;
  if (data->isLock) {
    OnLockClick();
    return;
  }
  if (callback) callback(*data);
}

void UIBrainMenuItemVertical::OnLockClick() {
  if (Navigator* nav = Navigator::Current()) nav->ShowUnlock(gameModeId);
}

}  // namespace hexfit
