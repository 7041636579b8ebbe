// The achievements screen: the overall progress and one row per achievement, complete ones
// first. While it is open it stands alone: the dialogs that were visible are hidden (their
// hooks do not run) and shown again when it closes; a new-achievement notice stays above it.
#pragma once

#include <cstdint>
#include <vector>

#include "uikit/dialogs_put_aside.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;
class UIAchievementItem;
class UIScrollRectController;

class UIAchievement : public UIDialog {
  HEXFIT_COMPONENT(UIAchievement)
 public:
  // Rows refilled per frame while the screen opens, so no frame does much of the work.
  static constexpr int kRowsPerFrame = 6;

  // Bound by the layout.
  UIScrollRectController* mScrollController = nullptr;
  Text* mProgress = nullptr;
  GameObject* mItemParent = nullptr;  // its layout arranges the rows

  // The rows, made once ("UIAchievementItem1" ...), in the order of the manager's records.
  std::vector<UIAchievementItem*> uiAchievementItemList;
  // The dialogs hidden while the screen is open (one made from a template may be removed while
  // it is hidden here).
  std::vector<Live<UIDialog>> uiDialogs;

  // Makes one row per achievement; does nothing once the rows exist.
  void CreatAchievementItem();
  // Closes without showing a previous screen, then restores the hidden dialogs.
  void CloseWindow();
  // Whether the rows are still being refilled.
  bool filling() const { return filling_; }

  void Awake() override;
  void BeforeShow() override;
  void DoClose() override;  // also the screen's close button
  void AfterClose() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine FillRows();
  void HideOtherDialogs();
  void RestoreDialogs();
  bool filling_ = false;
  // What the screen hid, between the first BeforeShow and the end of the close.
  DialogsPutAside putAside_;
  RoutineHandle fillRoutine_;
};

}  // namespace hexfit
