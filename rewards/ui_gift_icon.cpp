#include "rewards/ui_gift_icon.h"

#include "foundation/utils.h"
#include "monetization/ad_sdk.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// The ad manager decides; cross-promotion has no icons to offer in this build.
class AdSdkGiftIconSource final : public GiftIconSource {
 public:
  bool IsShowRewardBoard() override {
    AdSdk* sdk = AdSdk::Instance();
    return sdk && sdk->IsShowRewardBoard();
  }
  void ShowMore() override {
    if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowMore();
  }
  std::optional<GiftIconPick> GetRandomIcon() override { return std::nullopt; }
  void ShowSelfAd(const GiftIconPick& icon) override {
    LogInfo("UIGiftIcon: no cross-promotion to show " + icon.appId);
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
    if (uiGift) StartRoutine(Utils::SetTexture(uiGift, icon->iconUrl));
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

void UIGiftIcon::RemapReferences(const ReferenceMap& map) {
  map.Fix(uiGiftGo);
  map.Fix(uiGift);
  map.Fix(uiGiftBtn);
}

}  // namespace hexfit
