/*
 * Draws a mode card from the live mode record and passes that record to the callback when the card
 * is clicked. Bind keeps only the mode's id; ShowState and OnClick both fetch the record through
 * the virtual gameMode, so a subclass that overrides it redirects the face and the click together.
 * The face follows a change in the store only when ShowState runs again.
 */
#include "screens/shell/ui_menu_item_vertical.h"

#include <string>

#include "foundation/speaker.h"
#include "model/progression/data_game_progress.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"
#include "uikit/ui_helpers.h"

namespace hexfit {
namespace {

void SetText(Text* text, const std::string& value) {
  // Writes only a changed value, and passes over a text the card does not have.
  if (text && text->text != value) text->text = value;
}

}  // namespace

UIMenuItemVertical* UIMenuItemVertical::Creat(GameObject& parent, const DataGameModeSave& modedata,
                                              Callback cbclick) {
  auto* card = InstantiateAs<UIMenuItemVertical>(
      parent, kTemplate, std::string("The template ") + kTemplate + " has no card on it");
  if (card) card->Bind(parent, modedata, std::move(cbclick));
  return card;
}

void UIMenuItemVertical::Bind(GameObject& parent, const DataGameModeSave& modedata,
                              Callback cbclick) {
  GameObject& o = gameObject();
  if (o.parent() != &parent) o.SetParent(&parent);
  o.SetLocalPosition({0, 0, 0});
  o.SetLocalScale(1.0f);
  gameModeId = modedata.id;
  callback = std::move(cbclick);
}

const DataGameModeSave* UIMenuItemVertical::gameMode() const {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetGameModeData(gameModeId) : nullptr;
}

const std::string& UIMenuItemVertical::LockDesc(const DataGameModeSave& data) const {
  return data.gameToUnLockDesc;
}

void UIMenuItemVertical::ShowState() {
  const DataGameModeSave* data = gameMode();
  // Without a record the card keeps the face it had.
  if (!data) return;
  int finished = 0;
  for (const DataGameLevelSave& level : data->levels) {
    if (level.levelState == Define::LevelState::isFinish) ++finished;
  }
  const int total = static_cast<int>(data->levels.size());
  SetText(mTitleTxt, data->gameModeName);
  SetText(mProgressTxt, std::to_string(finished) + "/" + std::to_string(total));
  SetText(mContentDescTxt, data->gameDesc);
  SetText(mLockDescTxt, LockDesc(*data));
  const bool locked = data->isLock;
  // With 60 levels, 59 finished gives "59/60" and the playable face, 60 the complete one. A locked
  // mode never counts as complete; an unlocked one without levels does, since 0 equals 0.
  const bool complete = !locked && finished == total;
  SetShown(mNormal, !locked && !complete);
  SetShown(mComplete, complete);
  SetShown(mLock, locked);
}

void UIMenuItemVertical::OnClick() {
  PlayClick();
  const DataGameModeSave* data = gameMode();
  // The lock is read from the record at the moment of the click, not from the face last drawn.
  if (!data || data->isLock) return;
  if (callback) callback(*data);
}

void UIMenuItemVertical::RemapReferences(const ReferenceMap& map) {
  map.Fix(mTitleTxt);
  map.Fix(mProgressTxt);
  map.Fix(mContentDescTxt);
  map.Fix(mLockDescTxt);
  map.Fix(mNormal);
  map.Fix(mComplete);
  map.Fix(mLock);
}

}  // namespace hexfit
