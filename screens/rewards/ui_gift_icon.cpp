#include "screens/rewards/ui_gift_icon.h"

#include "model/monetization/ad_sdk.h"
#include "model/promotion/self_ad.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// The picture loader reads local files only; a remote address (an icon whose picture has not
// come yet) would only fail, loudly.
bool IsLocal(const std::string& address) {
  return address.find("://") == std::string::npos || address.rfind("file://", 0) == 0;
}

// The ad manager decides, and cross-promotion has the icons.
class AdSdkGiftIconSource final : public GiftIconSource {
 public:
  bool IsShowRewardBoard() override {
    AdSdk* sdk = AdSdk::Instance();
    return sdk && sdk->IsShowRewardBoard();
  }
  void ShowMore() override {
    if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowMore();
  }
  std::optional<GiftIconPick> GetRandomIcon() override {
    SelfAd* selfAd = SelfAd::Existing();
    std::optional<SelfAdIconData> icon = selfAd ? selfAd->GetRandomIcon("", true) : std::nullopt;
    if (!icon) return std::nullopt;
    return GiftIconPick{icon->id, icon->iconUrl, icon->icon, icon->priority};
  }
  std::string IconPicture(const GiftIconPick& pick) override {
    SelfAd* selfAd = SelfAd::Existing();
    if (!selfAd) return pick.iconUrl;
    for (const SelfAdIconData& icon : selfAd->selfAdIconList) {
      if (icon.icon == pick.icon && icon.id == pick.appId) return icon.iconUrl;
    }
    return pick.iconUrl;
  }
  void ShowSelfAd(const GiftIconPick& pick) override {
    SelfAdIconData icon;
    icon.icon = pick.icon;
    icon.iconUrl = pick.iconUrl;
    icon.id = pick.appId;
    icon.priority = pick.priority;
    if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSelfAd(icon);
  }
};

}  // namespace

GiftIconSource& UIGiftIcon::Source() {
  if (!source) source = std::make_shared<AdSdkGiftIconSource>();
  return *source;
}

void UIGiftIcon::Awake() {
  if (uiGiftGo) uiGiftGo->SetActive(false);
}

void UIGiftIcon::LateUpdate() {
  if (!hasShow && Source().IsShowRewardBoard()) UpdateGiftIcon();
  // Put up before its picture had come: show the picture once it is cached.
  if (hasShow && shown_ && uiGift) {
    std::string now = Source().IconPicture(*shown_);
    if (now != shown_->iconUrl) {
      shown_->iconUrl = std::move(now);
      LoadPicture(shown_->iconUrl);
    }
  }
}

void UIGiftIcon::UpdateGiftIcon() {
  if (uiGiftGo) uiGiftGo->SetActive(false);
  Source();
  std::shared_ptr<GiftIconSource> from = source;
  if (showMoreDialog) {
    if (uiGiftBtn) {
      uiGiftBtn->onClick.RemoveAllListeners();
      uiGiftBtn->onClick.AddListener([from] { from->ShowMore(); });
    }
  } else {
    std::optional<GiftIconPick> icon = from->GetRandomIcon();
    // None yet: stay hidden and try again next frame (a tap may have used up the last one).
    if (!icon) {
      hasShow = false;
      return;
    }
    shown_ = icon;
    LoadPicture(icon->iconUrl);
    if (uiGiftBtn) {
      uiGiftBtn->onClick.RemoveAllListeners();
      GiftIconPick pick = *icon;
      uiGiftBtn->onClick.AddListener([this, from, pick] {
        from->ShowSelfAd(pick);
        // Each tap puts up another icon.
        UpdateGiftIcon();
      });
    }
  }
  if (uiGiftGo) uiGiftGo->SetActive(true);
  hasShow = true;
}

void UIGiftIcon::LoadPicture(const std::string& address) {
  if (!uiGift || !IsLocal(address)) return;
  if (pictureRoutine_) StopRoutine(pictureRoutine_);
  // Decoded once per file, on the picture thread, and shared by every tap that shows it again.
  pictureRoutine_ =
      StartRoutine(LoadPromotionPicture(uiGift, address, pictureLoad_, kMostIconSide));
}

void UIGiftIcon::RemapReferences(const ReferenceMap& map) {
  map.Fix(uiGiftGo);
  map.Fix(uiGift);
  map.Fix(uiGiftBtn);
}

}  // namespace hexfit
