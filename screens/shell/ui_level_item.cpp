/*
 * Makes level cards from a template and draws each one from its record in the current mode. Creat
 * and Bind set the card's number and callback; the record itself is not kept, so ShowState and
 * OnClick look it up again through PlayState and DataGameProgress. The present mode must therefore
 * be set before a refresh, and a card goes on showing its old face until ShowState runs again.
 */
#include "screens/shell/ui_level_item.h"

#include <string>

#include "foundation/save_codec.h"
#include "foundation/speaker.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/play_state.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"
#include "uikit/ui_helpers.h"

namespace hexfit {

UILevelItem* UILevelItem::Creat(GameObject& parent, int levelid, Callback cbclick) {
  auto* card = InstantiateAs<UILevelItem>(
      parent, kTemplate, std::string("The template ") + kTemplate + " has no card on it");
  // Bind writes into the card, so a failed instantiation has to leave here.
  if (!card) return nullptr;
  card->Bind(parent, levelid, std::move(cbclick));
  return card;
}

void UILevelItem::Bind(GameObject& parent, int levelid, Callback cbclick) {
  GameObject& o = gameObject();
  // The parent is settled before position and scale, since both are relative to it.
  if (o.parent() != &parent) o.SetParent(&parent);
  o.SetLocalPosition({0, 0, 0});
  o.SetLocalScale(1.0f);
  gameLevelId = levelid;
  callback = std::move(cbclick);
}

const DataGameLevelSave* UILevelItem::CurrentLevel() const {
  DataGameProgress* progress = DataGameProgress::Instance();
  if (!progress) return nullptr;
  const PlayState& play = PlayState::Of(context());
  const int mode = play.mPresentMode.id;
  // Both variants are looked up by the same mode id and level number, so gameMode decides which
  // set of records is read.
  return play.gameMode == Define::GameMode::rotate
             ? progress->GetRotateGameLevelData(mode, gameLevelId)
             : progress->GetGameLevelData(mode, gameLevelId);
}

bool UILevelItem::IsPlayable(const DataGameLevelSave* level) {
  return level && (level->levelState == Define::LevelState::unLock ||
                   level->levelState == Define::LevelState::isFinish);
}

void UILevelItem::ShowState() {
  const DataGameLevelSave* level = CurrentLevel();
  // Past the mode's last level the card has nothing to stand for; on a page that is shown
  // (a mode whose level count is not a multiple of 20) it must not show another mode's state.
  SetShown(&gameObject(), level != nullptr);
  if (!level) return;
  std::string number = std::to_string(level->id);
  // Cleared first; only the open and locked cases below turn it back on, so a gift level loses its
  // mark once finished.
  SetShown(mLevelGiftIcon, false);
  // Level 20 open shows the gift mark and no number, level 21 open shows "21"; level 20 locked has
  // the gift mark in place of the lock mark, and its text stays "20".
  const bool gift = IsGiftLevel(gameLevelId);
  switch (level->levelState) {
    case Define::LevelState::isFinish:
      SetShown(mLevelLock, false);
      SetShown(mLevelNormal, false);
      SetShown(mLevelComplete, true);
      break;
    case Define::LevelState::unLock:
      SetShown(mLevelLock, false);
      SetShown(mLevelNormal, true);
      SetShown(mLevelComplete, false);
      if (gift) {
        // The gift mark takes the number's place.
        SetShown(mLevelGiftIcon, true);
        number.clear();
      }
      break;
    case Define::LevelState::isLock:
      SetShown(mLevelLock, true);
      SetShown(mLevelNormal, false);
      SetShown(mLevelComplete, false);
      // A card reused from a gift level must get its lock mark back.
      SetShown(mLevelLockIcon, !gift);
      if (gift) SetShown(mLevelGiftIcon, true);
      break;
  }
  if (mTextLevelNum && mTextLevelNum->text != number) mTextLevelNum->text = std::move(number);
}

void UILevelItem::OnClick() {
  PlayClick();
  DataGameProgress* progress = DataGameProgress::Instance();
  const DataGameLevelSave* level =
      progress ? progress->GetGameLevelData(PlayState::Of(context()).mPresentMode.id, gameLevelId)
               : nullptr;
  LogInfo("Click gamelevel is " + (level ? ToSaveJson(*level).dump() : std::string("null")));
  // A locked card, or one without a record, still clicks and logs, but the callback is not run.
  if (IsPlayable(level) && callback) callback(gameLevelId);
}

void UILevelItem::RemapReferences(const ReferenceMap& map) {
  map.Fix(mTextLevelNum);
  map.Fix(mLevelLock);
  map.Fix(mLevelNormal);
  map.Fix(mLevelComplete);
  map.Fix(mLevelGiftIcon);
  map.Fix(mLevelLockIcon);
}

}  // namespace hexfit
