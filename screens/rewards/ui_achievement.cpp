#include "screens/rewards/ui_achievement.h"

#include <string>

#include "foundation/speaker.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "model/progression/data_game_achievement.h"
#include "screens/rewards/ui_achievement_item.h"
#include "screens/rewards/ui_tip_top_new_achievement.h"
#include "uikit/navigator.h"
#include "uikit/ui_scroll_rect_controller.h"
#include "screens/shell/ui_tip_top.h"

namespace hexfit {
namespace {

GameObject* CanvasOf(const GameObject& panel) {
  if (Navigator* nav = Navigator::Current(); nav && nav->Canvas()) return nav->Canvas();
  for (GameObject* o = panel.parent(); o; o = o->parent()) {
    if (o->name() == "Canvas") return o;
  }
  return panel.parent();
}

}  // namespace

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
  if (fillRoutine_) StopRoutine(fillRoutine_);
  fillRoutine_ = StartRoutine(FillRows());
}

void UIAchievement::HideOtherDialogs() {
  // Shown again while already open (the notice tapped above it), the screen keeps the list of
  // what it hid the first time, or closing it would leave the player on an empty canvas.
  if (!open_) {
    uiDialogs.clear();
  }
  open_ = true;
  GameObject* canvas = CanvasOf(gameObject());
  if (!canvas) return;
  for (UIDialog* dialog : canvas->GetComponentsInChildren<UIDialog>()) {
    if (dialog == this || dynamic_cast<UITipTopNewAchievement*>(dialog)) continue;
    if (!dialog->IsShow()) continue;
    dialog->gameObject().SetActive(false);
    uiDialogs.emplace_back(dialog);
  }
}

Routine UIAchievement::FillRows() {
  filling_ = true;
  DataGameAchievement* manager = DataGameAchievement::Instance();
  std::vector<DataGameAchievementSave*> records;
  if (manager) records = manager->GetSortAchievement();
  for (size_t i = 0; i < uiAchievementItemList.size() && i < records.size(); ++i) {
    if (UIAchievementItem* item = uiAchievementItemList[i]; item && records[i]) {
      item->ShowState(*records[i]);
    }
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
    if (Navigator* nav = Navigator::Current()) nav->UpdateAchievementData();
  });
}

void UIAchievement::AfterClose() {
  UIDialog::AfterClose();
  // However it was closed, the next opening starts a fresh list.
  open_ = false;
  filling_ = false;
}

void UIAchievement::RestoreDialogs() {
  for (const Live<UIDialog>& hidden : uiDialogs) {
    UIDialog* dialog = hidden.get();
    // A dialog made from a template may have been removed while we were open.
    if (!dialog) continue;
    if (dynamic_cast<UITipTopNewAchievement*>(dialog) || dynamic_cast<UITipTop*>(dialog)) continue;
    dialog->gameObject().SetActive(true);
  }
  uiDialogs.clear();
  open_ = false;
}

void UIAchievement::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mScrollController);
  map.Fix(mProgress);
  map.Fix(mItemParent);
  for (UIAchievementItem*& item : uiAchievementItemList) map.Fix(item);
}

}  // namespace hexfit
