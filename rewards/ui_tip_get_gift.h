// The gift dialog: an amount of hints and a line of text. The hints are credited when the
// player confirms with OK; the back key leaves it open. Four long-lived copies exist
// (UITipGetGift, UITipGetGiftAchievement, UITipGetGiftReward, UITipGetGiftAds).
#pragma once

#include <functional>
#include <string>

#include "shell/ui_dialog.h"

namespace hexfit {

class Text;

class UITipGetGift : public UIDialog {
  HEXFIT_COMPONENT(UITipGetGift)
 public:
  GameObject* mGiftBulb = nullptr;
  Text* mTipsNum = nullptr;
  Text* mTipsDesc = nullptr;
  int tipsNum = 0;
  // Runs once, after the next confirmation.
  std::function<void()> onClickCallback;

  // A gift of 0 hides the bulb and says the puzzle was already solved, whatever `desc` says.
  void SetGiftText(int giftnum, const std::string& desc);
  void SetClickCallback(std::function<void()> cb) { onClickCallback = std::move(cb); }
  void OKBtn();  // bound to the button named "OKBtn"

  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
