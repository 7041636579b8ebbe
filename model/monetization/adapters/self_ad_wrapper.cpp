/*
 * Shows promoted apps as interstitials. Init hands the configuration address to the shared SelfAd
 * object, ShowInterstitial asks that object for a unit, and the host's screens draw it; banners
 * are only logged.
 */
#include "model/monetization/adapters/self_ad_wrapper.h"

#include "model/monetization/ad_config.h"
#include "model/monetization/ad_host.h"
#include "model/monetization/ad_screens.h"
#include "model/promotion/self_ad.h"
#include "platform/services/log.h"

namespace hexfit {

// Without a configuration the base set-up is skipped and confUrl keeps the value it had.
void SelfAdWrapper::Init(GameObject* go, AdConfig* conf, EventCallback callback) {
  if (conf) {
    AdBase::Init(go, conf, std::move(callback));
    confUrl = conf->OwnConfUrl();
  }
  canvasGo = go;
  selfAd = SelfAd::Instance();
  // On cross-promotion's own object, so the fetch does not end with this adapter's canvas.
  if (selfAd) selfAd->Init(confUrl);
}

void SelfAdWrapper::ChangeParent(GameObject* go) {
  AdBase::ChangeParent(go);
  canvasGo = go;
}

void SelfAdWrapper::ShowBanner() {
  LogInfo("SelfAdWrapper ShowBanner");
}

void SelfAdWrapper::HideBanner() {
  LogInfo("SelfAdWrapper ShowBanner");
}

bool SelfAdWrapper::IsInterstitalLoaded() {
  // The stored pointer is compared with the existing object before it is used, so a promotion
  // object that is gone or replaced reads as nothing loaded.
  return selfAd && SelfAd::Existing() == selfAd && selfAd->IsShowAd();
}

void SelfAdWrapper::ShowInterstitial() {
  LogInfo("SelfAdWrapper ShowInterstitial");
  std::optional<SelfAdUnit> unit;
  if (selfAd && SelfAd::Existing() == selfAd) unit = selfAd->GetAvaiableAd("interstitial", false);
  // The pointer refers to the local unit and holds for this call only.
  ShowInterstitial(unit ? &*unit : nullptr);
}

void SelfAdWrapper::ShowInterstitial(const SelfAdUnit* adUnit) {
  if (!adUnit) {
    LogInfo("adUnit == null!!!!");
    return;
  }
  AdScreens* screens = host ? host->Screens() : nullptr;
  // The screens make the promotion window from its template when the scene has none.
  if (!screens ||
      !screens->ShowPromotion(*adUnit, [this] { SafeCallback(AdEvent::interstitial_closed); })) {
    LogWarning("SelfAdWrapper: this scene cannot show a promotion");
    return;
  }
  // Sent only once the window is up; the early returns above send no event.
  SafeCallback(AdEvent::interstitial_opened);
}

}  // namespace hexfit
