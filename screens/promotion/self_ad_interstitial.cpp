#include "screens/promotion/self_ad_interstitial.h"

#include "foundation/speaker.h"
#include "foundation/utils.h"
#include "model/promotion/self_ad.h"
#include "model/promotion/self_ad_tags.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace hexfit {

void SelfAdInterstitial::Awake() {
  appTagName = SelfAdTagNames();
  if (uiCloseBtn) {
    uiCloseBtn->onClick.AddListener([this] {
      PlayClick();
      CloseAd();
    });
  }
}

void SelfAdInterstitial::SetAd(const SelfAdUnit& unit) {
  LogInfo("SetAd adUnit = " + OneLine(unit.assetName));
  adUnit = unit;
}

bool SelfAdInterstitial::IsShowing() const {
  return gameObject().activeSelf();
}

void SelfAdInterstitial::ShowAdInterstitial(std::function<void()> cb) {
  closeCb = std::move(cb);
  if (IsShowing()) return;
  leaving_ = false;
  gameObject().SetActive(true);
  for (Component* part : std::initializer_list<Component*>{uiAdImage, uiAdTag, uiCloseBtn}) {
    if (part) part->gameObject().SetActive(false);
  }
  load_ = {};
  // Unseen (though it already takes the presses) until its picture is ready to fade in with it.
  if (aniDialog) {
    for (Tween* ani : *aniDialog) {
      if (ani) ani->Sample(0);
    }
  }
  LogInfo("SetAd ShowAdInterstitial 2");
  gameObject().SetAsLastSibling();
  StartRoutine(ShowPicture());
}

Routine SelfAdInterstitial::ShowPicture() {
  if (adUnit) {
    LogInfo("SelfAdInterstitial picture " + OneLine(adUnit->texutre));
    co_await LoadPromotionPicture(uiAdImage, adUnit->texutre, load_);
    if (!load_.error.empty()) LogInfo("SelfAdInterstitial load error: " + OneLine(load_.error));
    const int index = Utils::GetRandomInt(static_cast<int>(appTagName.size()));
    LogInfo("appTagName.Count = " + std::to_string(appTagName.size()) +
            ", index = " + std::to_string(index));
    if (uiAdTag && !appTagName.empty()) {
      uiAdTag->sprite = SelfAdTagSprite(context(), appTagName[static_cast<size_t>(index)]);
    }
  }
  if (leaving_) co_return;  // closed while the picture was on its way
  if (adUnit && !load_.ok) {
    // A blank window whose every tap opened the store would be no promotion: it closes unseen,
    // and the picture waits to be fetched again.
    if (SelfAd* selfAd = SelfAd::Existing()) selfAd->PictureFailed(adUnit->texutre);
    leaving_ = true;
    gameObject().SetActive(false);
    if (std::function<void()> cb = std::move(closeCb)) cb();
    co_return;
  }
  for (Component* part : std::initializer_list<Component*>{uiAdImage, uiAdTag, uiCloseBtn}) {
    if (part) part->gameObject().SetActive(true);
  }
  Show(true, nullptr, nullptr);
}

void SelfAdInterstitial::OnAdClick() {
  if (!adUnit) return;
  PlayClick();
  OpenOutsideUrl(adUnit->url);
}

void SelfAdInterstitial::CloseAd() {
  leaving_ = true;
  Close(true, true, closeCb);
}

void SelfAdInterstitial::Update() {
  // Replaces the framework's step: the back key closes it the way its close button does.
  if (IsClosing() || leaving_) return;
  if (context().input().BackKeyDown()) {
    PlayClick();
    CloseAd();
  }
}

void SelfAdInterstitial::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(uiAdImage);
  map.Fix(uiAdTag);
  map.Fix(uiCloseBtn);
}

}  // namespace hexfit
