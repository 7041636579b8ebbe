/*
 * Fills one row from an achievement record and answers its two buttons. ShowState keeps a pointer
 * to the record, not a copy, so both handlers first go through LiveRecord, which looks for that
 * pointer among the manager's present records. A claim is decided by the manager, and the row is
 * then drawn again from the same record.
 */
#include "screens/rewards/ui_achievement_item.h"

#include <optional>

#include "foundation/speaker.h"
#include "model/progression/data_game_achievement.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"
#include "uikit/navigator.h"

namespace hexfit {

UIAchievementItem* UIAchievementItem::Creat(GameObject& parent) {
  auto* item = InstantiateAs<UIAchievementItem>(
      parent, kTemplate,
      std::string("UIAchievementItem.Creat: ") + kTemplate + " has no row on it");
  if (!item) return nullptr;
  item->gameObject().SetLocalPosition({0, 0, 0});
  item->gameObject().SetLocalScale(1.0f);
  return item;
}

// For 3 the text reads "Complete quest and get 3 hints!", coloured from "get" to the end.
std::string UIAchievementItem::TipText(int rewardAmount) {
  return "Complete quest and <color=#64ff00>get " + std::to_string(rewardAmount) +
         " hints!</color>";
}

void UIAchievementItem::ShowState(DataGameAchievementSave& achievement) {
  gameAchievement = &achievement;
  if (mTitle) mTitle->text = achievement.title;
  if (mDesc) mDesc->text = achievement.desc;
  if (mProgress) {
    mProgress->text =
        std::to_string(achievement.currentAmount) + "/" + std::to_string(achievement.targetAmount);
  }
  for (GameObject* face : {mContent, mComplete, mFinish}) {
    if (face) face->SetActive(false);
  }
  // The order matters: a claimed record can still have its full count, so finished is tested
  // first. A count of 3/5 shows mContent, 5/5 shows mComplete, and 5/5 with finished set shows
  // mFinish.
  GameObject* shown = achievement.finished                                    ? mFinish
                      : achievement.currentAmount == achievement.targetAmount ? mComplete
                                                                              : mContent;
  if (shown) shown->SetActive(true);
}

DataGameAchievementSave* UIAchievementItem::LiveRecord() const {
  if (!gameAchievement) return nullptr;
  DataGameAchievement* manager = DataGameAchievement::Instance();
  if (!manager) return nullptr;
  // The row remembers a record across frames; make sure it still is one of the manager's.
  for (DataGameAchievementSave* r : manager->GetAllAchievement()) {
    // Only addresses are compared, so a record that no longer exists is not read.
    if (r == gameAchievement) return r;
  }
  return nullptr;
}

void UIAchievementItem::OnClick() {
  PlayClick();
  DataGameAchievementSave* record = LiveRecord();
  if (!record) {
    // A row that was never filled stays silent; only a pointer the manager no longer holds is
    // logged.
    if (gameAchievement) LogWarning("UIAchievementItem.OnClick: the row's record is gone");
    return;
  }
  DataGameAchievement* manager = DataGameAchievement::Instance();
  // Claimed already (or not yet complete): a tap that reached the row anyway pays nothing.
  std::optional<int> paid = manager ? manager->ClaimAchievement(*record) : std::nullopt;
  if (paid) {
    if (Navigator* nav = Navigator::Current()) nav->ShowGetGiftAchievement(*paid);
  }
  // Redrawn whether or not anything was paid, so the face follows the record's present state.
  ShowState(*record);
}

void UIAchievementItem::OnTipClick() {
  PlayClick();
  DataGameAchievementSave* record = LiveRecord();
  if (!record) return;
  if (Navigator* nav = Navigator::Current()) {
    nav->ShowTipAchievement(record->title, TipText(record->rewardAmount), true, nullptr, nullptr);
  }
}

void UIAchievementItem::RemapReferences(const ReferenceMap& map) {
  // gameAchievement is left out because it points at one of the manager's records, not at an
  // object of the layout.
  map.Fix(mTitle);
  map.Fix(mDesc);
  map.Fix(mProgress);
  map.Fix(mContent);
  map.Fix(mComplete);
  map.Fix(mFinish);
}

}  // namespace hexfit
