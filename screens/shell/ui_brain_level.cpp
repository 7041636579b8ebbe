/*
 * Fits the shared level list to the rotate mode: its cards are UIBrainLevelItem objects that
 * report a playable tap to SelectGameLevel, and its counts come from the user's coins and the
 * mode's level coins.
 */
#include "screens/shell/ui_brain_level.h"

#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "screens/shell/ui_brain_level_item.h"
#include "uikit/navigator.h"

namespace hexfit {

UILevelItem* UIBrainLevel::CreatCard(GameObject& parent, int levelid) {
  return UIBrainLevelItem::Creat(parent, levelid, [this](int id) { SelectGameLevel(id); });
}

int UIBrainLevel::HeaderCount() const {
  DataGameUser* user = DataGameUser::Instance();
  // Without a user manager the header falls back to 0.
  return user ? user->GetDataGameUser().coins : 0;
}

int UIBrainLevel::FinishedLevels(int modeId) const {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetGameModeLevelCoin(modeId) : 0;
}

void UIBrainLevel::Option() {
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::option, true, nullptr, nullptr);
}

}  // namespace hexfit
