/*
 * Creates a rotate level card from its template and handles its taps, passing the level id to the
 * list's callback when the level is playable.
 */
#include "screens/shell/ui_brain_level_item.h"

#include <string>

#include "foundation/save_codec.h"
#include "foundation/speaker.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"

namespace hexfit {

UIBrainLevelItem* UIBrainLevelItem::Creat(GameObject& parent, int levelid, Callback cbclick) {
  auto* card = InstantiateAs<UIBrainLevelItem>(
      parent, kTemplate, std::string("The template ") + kTemplate + " has no card on it");
  // Callers get null when the template yields no card, so the result needs a check before use.
  if (!card) return nullptr;
  card->Bind(parent, levelid, std::move(cbclick));
  return card;
}

void UIBrainLevelItem::OnClick() {
  DataGameProgress* progress = DataGameProgress::Instance();
  const DataGameLevelSave* level =
      progress
          ? progress->GetRotateGameLevelData(PlayState::Of(context()).mPresentMode.id, gameLevelId)
          : nullptr;
  // Logged ahead of the playable check, so taps on locked levels appear too, and a level without a
  // record is written as "null".
  LogInfo("Click gamelevel is " + (level ? ToSaveJson(*level).dump() : std::string("null")));
  // Silent on a locked level: the sound answers only a level that opens.
  if (!IsPlayable(level)) return;
  PlayClick();
  if (callback) callback(gameLevelId);
}

}  // namespace hexfit
