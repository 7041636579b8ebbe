// The gift dialog: an amount of hints and a line of text. It shows a gift that the model has
// already credited, together with the record that marks the reward taken (a win, a claimed
// achievement, a rating, a share), so nothing is lost when the game ends while it is up, and OK
// only closes it and lets the flow that opened it go on. The back key leaves it open. Four
// long-lived copies exist (UITipGetGift, UITipGetGiftAchievement, UITipGetGiftReward,
// UITipGetGiftAds).
#pragma once

#include <functional>
#include <string>

#include "uikit/ui_dialog.h"

namespace hexfit {

class Text;

class UITipGetGift : public UIDialog {
  HEXFIT_COMPONENT(UITipGetGift)
 public:
  GameObject* mGiftBulb = nullptr;
  Text* mTipsNum = nullptr;
  Text* mTipsDesc = nullptr;
  // The hints shown.
  int tipsNum = 0;
  // Runs once, after the next confirmation.
  std::function<void()> onClickCallback;

  // A gift of 0 hides the bulb and says the puzzle was already solved, whatever `desc` says.
  void SetGiftText(int giftnum, const std::string& desc);
  void SetClickCallback(std::function<void()> cb) { onClickCallback = std::move(cb); }
  // Bound to the button named "OKBtn"; taps while the dialog fades out do nothing.
  void OKBtn();

  void BeforeShow() override { confirmed_ = false; }
  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;

 private:
  bool confirmed_ = false;
};

}  // namespace hexfit
