#include "screens/shell/ui_level.h"

#include <cstdint>
#include <string>

#include "foundation/speaker.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/play_state.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "screens/shell/ui_level_item.h"
#include "uikit/navigator.h"
#include "uikit/ui_helpers.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit {
void UILevel::Awake() {
  CreatLevelItem();
}

UILevelItem* UILevel::CreatCard(GameObject& parent, int levelid) {
  return UILevelItem::Creat(parent, levelid, [this](int id) { SelectGameLevel(id); });
}

int UILevel::HeaderCount() const {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetPresentStar() : 0;
}

int UILevel::FinishedLevels(int modeId) const {
  DataGameProgress* progress = DataGameProgress::Instance();
  return progress ? progress->GetGameModeLevelStar(modeId) : 0;
}

void UILevel::CreatLevelItem() {
  if (!uiLevelItemList.empty()) return;
  for (int id = 1; id <= kMaxLevels; ++id) {
    GameObject* page = mLevelItemPageParents[static_cast<size_t>((id - 1) / kCardsPerPage)];
    if (!page) {
      LogError(std::string(TypeName()) + ": no page for level card " + std::to_string(id));
      continue;
    }
    if (UILevelItem* card = CreatCard(*page, id)) uiLevelItemList.push_back(card);
  }
}

void UILevel::SelectGameLevel(int gamelevelid) {
  Close(true, false, [this, gamelevelid] {
    Navigator* nav = Navigator::Current();
    if (!nav) return;
    PlayState::Of(context()).mPresentLevelId = gamelevelid;
    nav->Show(Panel::game, true, this, nullptr);
    LogInfo("UIControl.gUIControl.mPresentLevel.id: " + std::to_string(gamelevelid));
  });
}

void UILevel::UpdateItemState() {
  for (UILevelItem* card : uiLevelItemList) {
    if (card) card->ShowState();
  }
}

void UILevel::ShowAchievement() {
  PlayClick();
  if (Navigator* nav = Navigator::Current()) nav->Show(Panel::achievement, true, nullptr, nullptr);
}

void UILevel::UpdateAchievementData(int numTip) {
  ShowAchievementBadge(mAchievementNumObj, mAchievementNumText, numTip);
}

void UILevel::BeforeShow() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayMusicTitle();
  Navigator* nav = Navigator::Current();
  if (nav) nav->UpdateAchievementData();
  // Without a controller nothing chose a mode to list.
  const DataGameModeSave* mode = nav ? &PlayState::Of(context()).mPresentMode : nullptr;
  if (uiLevelTitle) uiLevelTitle->text = mode ? mode->gameModeName : std::string();
  if (mStarNum) mStarNum->text = std::to_string(HeaderCount());
  if (mChapterProgress) {
    mChapterProgress->text =
        mode ? std::to_string(FinishedLevels(mode->id)) + "/" + std::to_string(mode->levelNum)
             : std::string();
  }
  if (mScrollController) {
    // A page for every started twenty, so a mode whose level count is not a multiple of 20
    // still reaches its last levels; and at least one page, which the pager needs to glide to.
    int pages =
        mode ? static_cast<int>((int64_t{mode->levelNum} + kCardsPerPage - 1) / kCardsPerPage) : 0;
    if (pages < 1) pages = 1;
    if (pages > kPages) pages = kPages;
    mScrollController->SetPageNum(pages);
    mScrollController->MoveToPageIndex(0);
  }
  UpdateItemState();
}

void UILevel::AfterShow() {
  UIDialog::AfterShow();
  if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSwitchMenuVideo();
}

void UILevel::DoClose() {
  // Only with the list alone on screen: a dialog over it takes the key for itself.
  if (ShownDialogsOnCanvas() != 1) return;
  Back();
}

void UILevel::Back() {
  // A button, not the key: a notice that lets taps through (a new achievement) does not stop
  // it, and a modal dialog keeps it from being tapped at all.
  if (IsClosing()) return;
  PlayClick();
  Close(true, true, nullptr);
}

void UILevel::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(uiLevelTitle);
  map.Fix(mStarNum);
  map.Fix(mChapterProgress);
  map.Fix(mScrollController);
  for (GameObject*& page : mLevelItemPageParents) map.Fix(page);
  map.Fix(mAchievementNumObj);
  map.Fix(mAchievementNumText);
  for (UILevelItem*& card : uiLevelItemList) map.Fix(card);
}

}  // namespace hexfit
