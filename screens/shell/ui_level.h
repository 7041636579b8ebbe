// The normal level list: the current mode's levels as numbered cards, twenty to a page, as many
// pages as the mode has levels for. The header shows the mode's name, the star total and how
// far the mode has got.
// Choosing a playable card makes it the current level and opens the play screen; coming back
// from it refreshes every card, so a level just won shows finished and the next one open.
#pragma once

#include <array>
#include <vector>

#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;
class UILevelItem;
class UIScrollRectController;

class UILevel : public UIDialog {
  HEXFIT_COMPONENT(UILevel)
 public:
  static constexpr int kPages = 5;
  static constexpr int kCardsPerPage = 20;
  static constexpr int kMaxLevels = kPages * kCardsPerPage;

  // Bound by the layout.
  Text* uiLevelTitle = nullptr;
  Text* mStarNum = nullptr;
  Text* mChapterProgress = nullptr;  // may be absent: the mode's finished levels over all, "15/60"
  UIScrollRectController* mScrollController = nullptr;
  std::array<GameObject*, kPages> mLevelItemPageParents{};
  GameObject* mAchievementNumObj = nullptr;
  Text* mAchievementNumText = nullptr;
  std::vector<UILevelItem*> uiLevelItemList;

  // Builds the 100 cards once; later calls change nothing.
  void CreatLevelItem();
  // The cards' callback: closes the list, then opens the play screen on that level.
  void SelectGameLevel(int gamelevelid);
  // Every card of the shown pages, in this frame.
  void UpdateItemState();
  // Bound to the button "ShowAchievement".
  void ShowAchievement();
  // The back key: back to the mode menu, with the list alone on screen.
  void DoClose() override;
  // Bound to the button "Back": back to the mode menu, whatever notice lies over the list.
  void Back();
  // The number of achievements ready to claim; the badge shows when it is not 0.
  void UpdateAchievementData(int numTip);

  void Awake() override;
  void BeforeShow() override;
  void AfterShow() override;
  void RemapReferences(const ReferenceMap& map) override;

 protected:
  // What differs in the rotate list.
  virtual UILevelItem* CreatCard(GameObject& parent, int levelid);
  virtual int HeaderCount() const;
  virtual int FinishedLevels(int modeId) const;
};

}  // namespace hexfit
