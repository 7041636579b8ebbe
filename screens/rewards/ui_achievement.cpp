/*
 * Builds the achievement rows once on Awake, then on each show returns the scroller to its first
 * page, writes the progress text and starts a routine that refills the rows in batches. A row
 * belongs to no fixed achievement: the sorted records are dealt out by position again on every
 * show. Closing restores the dialogs that were put aside and has the navigator refresh its
 * achievement data.
 */
#include "screens/rewards/ui_achievement.h"

#include <string>

#include "foundation/speaker.h"
#include "model/progression/data_game_achievement.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "screens/rewards/ui_achievement_item.h"
#include "screens/rewards/ui_tip_top_new_achievement.h"
#include "uikit/navigator.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
void UIAchievement::Awake() {
  CreatAchievementItem();
}

void UIAchievement::CreatAchievementItem() {
  if (!uiAchievementItemList.empty()) return;
  if (!mItemParent) {
    LogError("UIAchievement.CreatAchievementItem: no row parent in the layout");
    return;
  }
  DataGameAchievement* manager = DataGameAchievement::Instance();
  if (!manager) return;
  const size_t count = manager->GetAllAchievement().size();
  for (size_t i = 0; i < count; ++i) {
    UIAchievementItem* item = UIAchievementItem::Creat(*mItemParent);
    if (!item) return;
    item->gameObject().SetName("UIAchievementItem" + std::to_string(i + 1));
    uiAchievementItemList.push_back(item);
  }
}

void UIAchievement::BeforeShow() {
  HideOtherDialogs();
  if (mScrollController) {
    mScrollController->SetPageNum(1);
    mScrollController->MoveToPageIndex(0);
  }
  DataGameAchievement* manager = DataGameAchievement::Instance();
  if (mProgress && manager) mProgress->text = manager->GetProgress();
  // If the screen is shown again before the last refill ended, two routines would be writing to
  // the same rows.
  if (fillRoutine_) StopRoutine(fillRoutine_);
  fillRoutine_ = StartRoutine(FillRows());
}

void UIAchievement::HideOtherDialogs() {
  // The notice that was tapped to open the screen (or arrives while it is open) stays above it.
  putAside_.Hide(*this, uiDialogs, [](const UIDialog& dialog) {
    // True leaves the dialog visible.
    return dynamic_cast<const UITipTopNewAchievement*>(&dialog) != nullptr;
  });
}

Routine UIAchievement::FillRows() {
  filling_ = true;
  DataGameAchievement* manager = DataGameAchievement::Instance();
  std::vector<DataGameAchievementSave*> records;
  if (manager) records = manager->GetSortAchievement();
  // Both sizes bound the loop, so a row without a record keeps its earlier content.
  for (size_t i = 0; i < uiAchievementItemList.size() && i < records.size(); ++i) {
    if (UIAchievementItem* item = uiAchievementItemList[i]; item && records[i]) {
      item->ShowState(*records[i]);
    }
    // With 6 rows a frame, the routine pauses after i = 5 and goes on with i = 6 in the next
    // frame.
    if ((i + 1) % kRowsPerFrame == 0) co_await NextFrame();
  }
  filling_ = false;
}

void UIAchievement::DoClose() {
  PlayClick();
  CloseWindow();
}

void UIAchievement::CloseWindow() {
  Close(true, false, [this] {
    filling_ = false;
    RestoreDialogs();
    // Claims made here change how many achievements are still waiting, so the count is refreshed
    // on the way out.
    if (Navigator* nav = Navigator::Current()) nav->UpdateAchievementData();
  });
}

void UIAchievement::AfterClose() {
  UIDialog::AfterClose();
  // However it was closed, the next opening starts a fresh list.
  putAside_.Forget();
  filling_ = false;
}

void UIAchievement::RestoreDialogs() {
  putAside_.Restore(uiDialogs);
}

void UIAchievement::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mScrollController);
  map.Fix(mProgress);
  map.Fix(mItemParent);
  for (UIAchievementItem*& item : uiAchievementItemList) map.Fix(item);
}

}  // namespace hexfit
