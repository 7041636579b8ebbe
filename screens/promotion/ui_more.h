// The more-games list: the reward board's apps still to install or to collect, one row each.
// While it is open it stands alone (the dialogs that were shown are hidden and come back when it
// closes, new notices aside) and the banner is away. Coming back to the app while it is open
// checks the installed packages again, so an app just installed from it turns its button into
// a collect button.
#pragma once

#include <cstdint>
#include <vector>

#include "uikit/dialogs_put_aside.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class UIMoreListItem;
class UIScrollRectController;

class UIMore : public UIDialog {
  HEXFIT_COMPONENT(UIMore)
 public:
  static constexpr int kRowsMade = 30;

  // Bound by the layout.
  UIScrollRectController* mScrollController = nullptr;
  GameObject* mParent = nullptr;  // the rows live under it; its layout arranges them
  int rewardRate = 0;             // the rewards' multiplier; 0 counts as 1
  GameObject* emptyNote = nullptr;  // says so when there is no game to show

  std::vector<UIMoreListItem*> moreItemList;
  // The dialogs hidden while the list shows (one made from a template may be removed while it
  // is hidden here).
  std::vector<Live<UIDialog>> uiDialogs;

  void CloseWindow();
  void RemoveItem(UIMoreListItem* item);
  void UpdateItemState();

  void Awake() override;
  void BeforeShow() override;
  void DoClose() override;
  void AfterClose() override;
  void OnApplicationPause(bool paused) override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine RowUpdate();
  void HideOtherDialogs();
  void ShowEmptyNote();
  void RestoreDialogs();
  UIMoreListItem* MakeRow();
  RoutineHandle rowRoutine_;
  // What the list hid, between the first BeforeShow and the end of the close.
  DialogsPutAside putAside_;
};

}  // namespace hexfit
