// The normal mode menu: the 25 chapters as cards on two pages (12 on the first, 13 on the
// second), the star total in the header and the achievements badge. Choosing a playable card
// makes its mode the current one and opens the level list. Cards are built once and refreshed
// three per frame on every show, so a show never stalls a frame.
#pragma once

#include <vector>

#include "model/progression/data_game_mode_save.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;
class UIMenuItemVertical;
class UIScrollRectController;

class UIMenuVertical : public UIDialog {
  HEXFIT_COMPONENT(UIMenuVertical)
 public:
  static constexpr int kPageOneCards = 12;
  static constexpr int kMaxCards = 25;
  static constexpr int kCardsPerFrame = 3;
  static constexpr int kPageNum = 2;

  // Bound by the layout.
  Text* mStarNum = nullptr;
  UIScrollRectController* mScrollController = nullptr;
  GameObject* mMenuItemParentPageOne = nullptr;
  GameObject* mMenuItemParentPageTwo = nullptr;
  GameObject* mAchievementNumObj = nullptr;
  Text* mAchievementNumText = nullptr;
  std::vector<UIMenuItemVertical*> uiMenuItemList;

  // Builds the cards once; later calls change nothing.
  void CreatMenuItem();
  // The cards' callback: closes the menu, then opens the chosen mode's level list.
  void SelectGameMode(const DataGameModeSave& gameMode);
  // The header counter now, the cards over the next frames.
  virtual void UpdateItemState();
  Routine AsyncUpdateItemState();
  // Bound to the button "ShowAchievement".
  void ShowAchievement();
  // The back key: back to the home, with the menu alone on screen.
  void DoClose() override;
  // Bound to the button "Back": back to the home, whatever notice lies over the menu.
  void Back();
  // The number of achievements ready to claim; the badge shows when it is not 0.
  void UpdateAchievementData(int numTip);

  void Awake() override;
  void BeforeShow() override;
  void AfterShow() override;
  void RemapReferences(const ReferenceMap& map) override;

 protected:
  // What differs in the rotate menu.
  virtual const std::vector<DataGameModeSave>& ModeList() const;
  virtual UIMenuItemVertical* CreatCard(GameObject& parent, const DataGameModeSave& mode);
  virtual int HeaderCount() const;
  virtual void ShowModeLevels();

 private:
  RoutineHandle refresh_;
};

}  // namespace hexfit
