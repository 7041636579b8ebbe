#include "screens/promotion/ui_more_list_item.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "foundation/speaker.h"
#include "foundation/utils.h"
#include "model/monetization/ad_sdk.h"
#include "model/promotion/ad_reward_board.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/instantiate.h"
#include "platform/services/log.h"
#include "screens/promotion/ui_more.h"
#include "uikit/navigator.h"

namespace hexfit {

UIMoreListItem* UIMoreListItem::Create(GameObject& parent) {
  auto* item = InstantiateAs<UIMoreListItem>(
      parent, kTemplate, std::string("UIMoreListItem.Create: ") + kTemplate + " has no row on it");
  if (!item) return nullptr;
  item->gameObject().SetLocalPosition({0, 0, 0});
  item->gameObject().SetLocalScale(1.0f);
  return item;
}

int UIMoreListItem::RewardAmount() const {
  const int64_t amount =
      static_cast<int64_t>(mRewardsave.reward) * static_cast<int64_t>(std::max(mRate, 0));
  return static_cast<int>(std::min<int64_t>(amount, std::numeric_limits<int>::max()));
}

void UIMoreListItem::ShowState(const AdRewardSave& rewardsave) {
  mRewardsave = rewardsave;
  if (mImg) {
    if (rewardsave.icon.empty()) {
      mImg->sprite = mSprit;
    } else if (rewardsave.icon.find("://") == std::string::npos ||
               rewardsave.icon.rfind("file://", 0) == 0) {
      // Shown again each time the list opens or the player comes back: a picture already up
      // is not asked for again, and one asked for is decoded once for every row and the gift
      // icon, on the picture thread.
      const std::string path = Utils::LocalPathOf(rewardsave.icon);
      const std::string file = path.substr(path.rfind('/') + 1);
      if (!mImg->sprite || mImg->sprite == mSprit || mImg->sprite->name != file) {
        if (pictureRoutine_) StopRoutine(pictureRoutine_);
        pictureRoutine_ =
            StartRoutine(LoadPromotionPicture(mImg, rewardsave.icon, pictureLoad_, kMostIconSide));
      }
    }
    // A remote address (an icon that has not come yet) leaves the picture as it was: the loader
    // reads local files only.
  }
  if (mTitle) mTitle->text = rewardsave.title;
  if (mDesc) mDesc->text = rewardsave.desc;
  const std::string label = "+" + std::to_string(RewardAmount());
  if (mRewardDownload) mRewardDownload->text = label;
  if (mRewardColect) mRewardColect->text = label;
  const bool notInstalled = rewardsave.state == APP_STATE_NOT_INTALL;
  if (mBtnDownload) mBtnDownload->SetActive(notInstalled);
  if (mBtnCollect) mBtnCollect->SetActive(!notInstalled);
}

void UIMoreListItem::RefreshState() {
  AdRewardBoard* board = AdRewardBoard::Existing();
  const AdRewardSave* record = board ? board->Find(mRewardsave.appId) : nullptr;
  ShowState(record ? *record : mRewardsave);
}

void UIMoreListItem::OnClick() {
  // Collected already: the row is on its way out.
  if (gameObject().isDestroyed()) return;
  PlayClick();
  AdRewardBoard* board = AdRewardBoard::Instance();
  if (!board) return;
  // The board's record decides, not what the row last showed.
  const AdRewardSave* record = board->Find(mRewardsave.appId);
  if (!record) {
    LogWarning("UIMoreListItem: " + OneLine(mRewardsave.appId) + " is not on the board");
    return;
  }
  const std::string appId = record->appId;
  if (record->state == APP_STATE_NOT_INTALL) {
    board->OpenMarket(appId, record->url);
    if (AdSdk* sdk = AdSdk::Instance()) sdk->UmengOnEvent("UmengMorePlayNowEvent", appId);
    return;
  }
  mRewardsave = *record;
  // Paid and marked rewarded by the board; the gift dialog only shows it.
  const std::optional<int> paid = board->CollectReward(appId, RewardAmount());
  if (!paid) {
    RefreshState();
    return;
  }
  if (Navigator* nav = Navigator::Current()) nav->ShowGetGiftReward(*paid);
  // The list the row lies in lets go of it.
  if (UIMore* more = gameObject().GetComponentInParent<UIMore>()) more->RemoveItem(this);
  context().Destroy(gameObject());
  if (AdSdk* sdk = AdSdk::Instance()) sdk->UmengOnEvent("UmengMoreGetGiftEvent", appId);
}

void UIMoreListItem::RemapReferences(const ReferenceMap& map) {
  map.Fix(mBtn);
  map.Fix(mImg);
  map.Fix(mTitle);
  map.Fix(mDesc);
  map.Fix(mRewardDownload);
  map.Fix(mRewardColect);
  map.Fix(mBtnDownload);
  map.Fix(mBtnCollect);
}

}  // namespace hexfit
