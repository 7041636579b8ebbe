/*
 * Keeps a set of rows matched to the reward board's list and fills them in small steps. Awake
 * makes a first stock, BeforeShow trims or extends it to the board's count, and UpdateItemState
 * starts the routine that gives each row the record at the same index. BeforeShow also puts the
 * other dialogs and the banner away, and CloseWindow brings them back through the callback it
 * gives Close.
 */
#include "screens/promotion/ui_more.h"

#include <algorithm>
#include <string>

#include "foundation/speaker.h"
#include "model/monetization/ad_sdk.h"
#include "model/promotion/ad_reward_board.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "screens/promotion/ui_more_list_item.h"
#include "uikit/navigator.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
// Does not add the row to moreItemList. The name is numbered from the list's size, so the caller
// must push each row before making the next, or two would share a name.
UIMoreListItem* UIMore::MakeRow() {
  if (!mParent) return nullptr;
  UIMoreListItem* row = UIMoreListItem::Create(*mParent);
  if (row) row->gameObject().SetName("UIMoreListItem" + std::to_string(moreItemList.size() + 1));
  return row;
}

void UIMore::Awake() {
  if (!mParent) {
    LogError("UIMore: no row parent in the layout");
    return;
  }
  for (int i = 0; i < kRowsMade; ++i) {
    UIMoreListItem* row = MakeRow();
    if (!row) return;
    moreItemList.push_back(row);
  }
}

void UIMore::BeforeShow() {
  if (AdSdk* sdk = AdSdk::Instance()) {
    sdk->HideBanner();
    sdk->SetUIMoreState(true);
  }
  HideOtherDialogs();
  AdRewardBoard* board = AdRewardBoard::Existing();
  const size_t wanted = board ? board->GetAdRewardList().size() : 0;
  // With 30 rows and 12 records, 18 rows are destroyed from the end; with 35 records the next loop
  // makes 5 more.
  while (moreItemList.size() > wanted) {
    context().Destroy(moreItemList.back()->gameObject());
    moreItemList.pop_back();
  }
  while (moreItemList.size() < wanted) {
    UIMoreListItem* row = MakeRow();
    // Without this break a row that cannot be made would keep the loop running forever, as the
    // list would never grow.
    if (!row) break;
    moreItemList.push_back(row);
  }
  // Named by place, as the list shows them: collected rows leave gaps in the order they were
  // made.
  for (size_t i = 0; i < moreItemList.size(); ++i) {
    moreItemList[i]->gameObject().SetName("UIMoreListItem" + std::to_string(i + 1));
  }
  ShowEmptyNote();
  UpdateItemState();
  if (mScrollController) {
    mScrollController->SetPageNum(1);
    mScrollController->MoveToPageIndex(0);
  }
}

void UIMore::UpdateItemState() {
  // A filling still under way is stopped first, or two routines would write to the same rows in
  // turn.
  if (rowRoutine_) StopRoutine(rowRoutine_);
  rowRoutine_ = StartRoutine(RowUpdate());
}

Routine UIMore::RowUpdate() {
  if (rewardRate == 0) rewardRate = 1;
  AdRewardBoard* board = AdRewardBoard::Existing();
  // A copy, because the routine waits between frames and the board's list may change meanwhile.
  // The rows are read live, so the index is checked against them on each pass.
  const std::vector<AdRewardSave> records =
      board ? board->GetAdRewardList() : std::vector<AdRewardSave>{};
  for (size_t i = 0; i < records.size(); ++i) {
    if (i < moreItemList.size() && moreItemList[i]) {
      moreItemList[i]->SetRate(rewardRate);
      moreItemList[i]->ShowState(records[i]);
    }
    // A few rows a frame: each may start loading its picture.
    if ((i + 1) % 3 == 0) co_await NextFrame();
  }
}

void UIMore::HideOtherDialogs() {
  putAside_.Hide(*this, uiDialogs, nullptr);
}

void UIMore::RestoreDialogs() {
  putAside_.Restore(uiDialogs);
}

void UIMore::DoClose() {
  PlayClick();
  CloseWindow();
}

// The dialogs return first, then the state set in BeforeShow is cleared before the banner is asked
// for.
void UIMore::CloseWindow() {
  Close(true, false, [this] {
    RestoreDialogs();
    if (AdSdk* sdk = AdSdk::Instance()) {
      sdk->SetUIMoreState(false);
      sdk->ShowBanner();
    }
  });
}

void UIMore::AfterClose() {
  UIDialog::AfterClose();
  putAside_.Forget();
}

// Only takes the row out of the list and does not destroy it; a row not found is ignored. The note
// is updated here because this may have been the last row.
void UIMore::RemoveItem(UIMoreListItem* item) {
  auto it = std::find(moreItemList.begin(), moreItemList.end(), item);
  if (it != moreItemList.end()) moreItemList.erase(it);
  ShowEmptyNote();
}

void UIMore::ShowEmptyNote() {
  // An empty panel would look like a list still loading.
  if (emptyNote) emptyNote->SetActive(moreItemList.empty());
}

void UIMore::OnApplicationPause(bool paused) {
  if (!gameObject().activeInHierarchy()) return;
  LogInfo(std::string("UIMore ") + (paused ? "OnPause" : "OnResume"));
  // Runs on pause as well as on resume. The board goes first, so that a row consulting it finds
  // the new state.
  if (AdRewardBoard* board = AdRewardBoard::Existing()) board->RefreshAllState();
  for (UIMoreListItem* row : moreItemList) {
    if (row) row->RefreshState();
  }
}

void UIMore::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mScrollController);
  map.Fix(mParent);
  map.Fix(emptyNote);
  // Taken by reference so that the pointers stored in the list are the ones updated.
  for (UIMoreListItem*& row : moreItemList) map.Fix(row);
}

}  // namespace hexfit
