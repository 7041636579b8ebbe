#include "rewards/ui_tip_get_gift.h"

#include "foundation/speaker.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "progression/data_game_user.h"

namespace hexfit {

void UITipGetGift::SetGiftText(int giftnum, const std::string& desc) {
  if (giftnum == 0) {
    if (mGiftBulb) mGiftBulb->SetActive(false);
    if (mTipsDesc) mTipsDesc->text = "You have already solved it.\nCome back tomorrow!";
    tipsNum = 0;
    return;
  }
  if (mGiftBulb) mGiftBulb->SetActive(true);
  tipsNum = giftnum;
  if (mTipsNum) mTipsNum->text = "+" + std::to_string(giftnum);
  if (mTipsDesc) mTipsDesc->text = desc;
}

void UITipGetGift::OKBtn() {
  PlayClick();
  Close(true, false, [this] {
    // The wallet tells the screens that show the count.
    if (DataGameUser* user = DataGameUser::Instance()) user->AddUserTipGifts(tipsNum);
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
