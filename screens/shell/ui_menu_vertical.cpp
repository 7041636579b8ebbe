#include "screens/shell/ui_menu_vertical.h"

#include <string>

#include "foundation/speaker.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/play_state.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "screens/shell/ui_menu_item_vertical.h"
#include "uikit/navigator.h"
#include "uikit/ui_helpers.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
void UIMenuVertical::Awake() {
  CreatMenuItem();
}

const std::vector<DataGameModeSave>& UIMenuVertical::ModeList() const {
  static const std::vector<DataGameModeSave> none;
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetDataGameModeList() : none;
}

UIMenuItemVertical* UIMenuVertical::CreatCard(GameObject& parent, const DataGameModeSave& mode) {
  return UIMenuItemVertical::Creat(
      parent, mode, [this](const DataGameModeSave& chosen) { SelectGameMode(chosen); });
}

int UIMenuVertical::HeaderCount() const {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetPresentStar() : 0;
}

void UIMenuVertical::CreatMenuItem() {
  if (!uiMenuItemList.empty()) return;
  if (!mMenuItemParentPageOne || !mMenuItemParentPageTwo) {
    LogError(std::string(TypeName()) + ": no pages to put the mode cards on");
    return;
  }
  const std::vector<DataGameModeSave>& modes = ModeList();
  for (size_t k = 0; k < modes.size() && k < static_cast<size_t>(kMaxCards); ++k) {
    GameObject& page =
        k < static_cast<size_t>(kPageOneCards) ? *mMenuItemParentPageOne : *mMenuItemParentPageTwo;
    if (UIMenuItemVertical* card = CreatCard(page, modes[k])) uiMenuItemList.push_back(card);
  }
}

void UIMenuVertical::SelectGameMode(const DataGameModeSave& gameMode) {
  // The chosen record is taken as it is now; the level list reads the live one again.
  DataGameModeSave chosen = gameMode;
  Close(true, false, [this, chosen = std::move(chosen)] {
    if (!Navigator::Current()) return;
    PlayState::Of(context()).mPresentMode = chosen;
    ShowModeLevels();
    LogInfo("UIControl.gUIControl.mPresentMode.gameModeName: " + chosen.gameModeName);
  });
}

void UIMenuVertical::ShowModeLevels() {
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::level, true, this, nullptr);
}

void UIMenuVertical::UpdateItemState() {
  if (mStarNum) mStarNum->text = std::to_string(HeaderCount());
  // Hidden, there is nothing to show: the next show refreshes the cards anyway.
  if (!gameObject().activeInHierarchy()) return;
  StopRoutine(refresh_);
  refresh_ = StartRoutine(AsyncUpdateItemState());
}

Routine UIMenuVertical::AsyncUpdateItemState() {
  // Spread over frames so a show never pays for every card at once.
  int done = 0;
  for (size_t i = 0; i < uiMenuItemList.size(); ++i) {
    if (UIMenuItemVertical* card = uiMenuItemList[i]) card->ShowState();
    if (++done % kCardsPerFrame == 0 && i + 1 < uiMenuItemList.size()) co_await NextFrame();
  }
  refresh_ = {};
}

void UIMenuVertical::ShowAchievement() {
  PlayClick();
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::achievement, true, nullptr, nullptr);
}

void UIMenuVertical::UpdateAchievementData(int numTip) {
  ShowAchievementBadge(mAchievementNumObj, mAchievementNumText, numTip);
}

void UIMenuVertical::BeforeShow() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayMusicTitle();
  if (Navigator* nav = Navigator::Current()) nav->UpdateAchievementData();
  UpdateItemState();
  if (mScrollController) {
    mScrollController->SetPageNum(kPageNum);
    mScrollController->MoveToPageIndex(0);
  }
}

void UIMenuVertical::AfterShow() {
  UIDialog::AfterShow();
  if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSwitchMenuVideo();
}

void UIMenuVertical::DoClose() {
  // Only with the menu alone on screen: a notice over it takes the key for itself.
  if (ShownDialogsOnCanvas() != 1) return;
  Back();
}

void UIMenuVertical::Back() {
  // A button, not the key: a notice that lets taps through (a new achievement, a mode opened)
  // does not stop it, and a modal dialog keeps it from being tapped at all.
  if (IsClosing()) return;
  PlayClick();
  Close(true, true, nullptr);
}

void UIMenuVertical::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mStarNum);
  map.Fix(mScrollController);
  map.Fix(mMenuItemParentPageOne);
  map.Fix(mMenuItemParentPageTwo);
  map.Fix(mAchievementNumObj);
  map.Fix(mAchievementNumText);
  for (UIMenuItemVertical*& card : uiMenuItemList) map.Fix(card);
  // A copy runs its own refresh, not the original's.
  refresh_ = {};
}

}  // namespace hexfit
