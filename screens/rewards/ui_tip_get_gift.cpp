/*
 * Fills the gift dialog and, once it is confirmed, closes it and runs the stored callback from the
 * step handed to Close.
 */
#include "screens/rewards/ui_tip_get_gift.h"

#include "foundation/speaker.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {

void UITipGetGift::SetGiftText(int giftnum, const std::string& desc) {
  if (giftnum == 0) {
    if (mGiftBulb) mGiftBulb->SetActive(false);
    if (mTipsDesc) mTipsDesc->text = "You have already solved it.\nCome back tomorrow!";
    tipsNum = 0;
    return;
  }
  if (mGiftBulb) mGiftBulb->SetActive(true);
  // Both branches set tipsNum, so it never keeps the amount of an earlier gift.
  tipsNum = giftnum;
  if (mTipsNum) mTipsNum->text = "+" + std::to_string(giftnum);
  if (mTipsDesc) mTipsDesc->text = desc;
}

void UITipGetGift::OKBtn() {
  if (confirmed_) return;
  // Makes a second tap return early; BeforeShow clears it, which lets the same dialog be confirmed
  // again on its next show.
  confirmed_ = true;
  PlayClick();
  Close(true, false, [this] {
    if (onClickCallback) {
      // Cleared before it runs: it may open this dialog again with a callback of its own.
      auto cb = std::move(onClickCallback);
      onClickCallback = nullptr;
      cb();
    }
  });
}

void UITipGetGift::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(mGiftBulb);
  map.Fix(mTipsNum);
  map.Fix(mTipsDesc);
}

}  // namespace hexfit
