/*
 * Loads and shows AdMob banners and interstitials. A request creates an SDK object, hooks its
 * handlers, marks the load as running and starts it; the handlers then report success or failure
 * through the base class, and the loaded flags decide whether a show call does anything. Banner
 * visibility is tracked separately, because the page layout asks how much room the banner takes.
 */
#include "model/monetization/adapters/ad_admob.h"

#include "model/monetization/ad_config.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "platform/services/sdk_provider.h"

namespace hexfit {

AdAdmob::~AdAdmob() = default;

AdmobSdk* AdAdmob::Sdk() {
  AdmobSdk* sdk = Sdks().Admob();
  if (!sdk) LogInfo("AdAdmob: no AdMob SDK on this device; nothing loads");
  return sdk;
}

AdmobRequest AdAdmob::CreateAdRequest() {
  AdmobRequest request;
  if (adConf) request.keywords = adConf->RequestKeywords();
  return request;
}

void AdAdmob::RequestBanner() {
  AdmobSdk* sdk = Sdk();
  if (!sdk) return;
  // This frees the view retired by the previous request, so at most one replaced view is alive
  // beside the current one.
  retiredView_ = std::move(bannerView);
  bannerView = sdk->CreateBannerView(idBanner, AdmobAdSize::Banner, AdmobAdPosition::Bottom);
  if (!bannerView) return;
  bannerView->onAdLoaded = Guarded([this] { BannerLoadSucceeded(); });
  bannerView->onAdFailedToLoad = Guarded([this](const std::string& message) {
    BannerLoadFailed("RequestBanner OnAdFailedToLoad error: " + message, message);
  });
  MarkLoading(bannerState, bannerLoad);
  bannerView->LoadAd(CreateAdRequest());
}

void AdAdmob::RequestInterstitial() {
  AdmobSdk* sdk = Sdk();
  if (!sdk) return;
  interstitial = sdk->CreateInterstitial(idInterstitail);
  if (!interstitial) return;
  interstitial->onAdLoaded = Guarded([this] {
    LogInfo("Admob interstitial OnAdLoaded");
    InterstitialLoadSucceeded();
  });
  interstitial->onAdFailedToLoad = Guarded([this](const std::string& message) {
    InterstitialLoadFailed("Admob interstitial OnAdFailedToLoad error: " + message, message);
  });
  interstitial->onAdOpening = Guarded([this] { SafeCallback(AdEvent::interstitial_opened); });
  interstitial->onAdClosed = Guarded([this] {
    LogInfo("Admob interstitial OnAdClosed");
    // The same object is reused, so the flag drops before the reload; left set, a show call could
    // pass the check with no ad ready. The closed event goes out last, when the next load has
    // already been started.
    interstitialLoaded = false;
    MarkLoading(interstitialState, interstitialLoad);
    interstitial->LoadAd(CreateAdRequest());
    SafeCallback(AdEvent::interstitial_closed);
  });
  MarkLoading(interstitialState, interstitialLoad);
  interstitial->LoadAd(CreateAdRequest());
}

void AdAdmob::ShowBanner() {
  LogInfo("AdAdmob ShowBanner");
  if (IsBannerLoaded() && bannerView) {
    bannerView->Show();
    bannerShown_ = true;
  }
}

void AdAdmob::HideBanner() {
  LogInfo("AdAdmob HideBanner");
  if (bannerView) bannerView->Hide();
  bannerShown_ = false;
}

float AdAdmob::BannerHeightAtBottom() const {
  if (!bannerShown_ || !bannerView) return 0;
  // The views are made at the bottom of the screen, which the 1280 units of the page fill.
  const float screen = Context::Current().mainCamera().screenSize.y;
  // Pixels become page units: a 150 pixel banner on a 1920 pixel high screen gives 150 * 1280 /
  // 1920 = 100. A screen height of 0 answers 0 instead of dividing by it.
  return screen > 0 ? static_cast<float>(bannerView->HeightInPixels()) * 1280.0f / screen : 0;
}

void AdAdmob::ShowInterstitial() {
  LogInfo("AdAdmob ShowInterstitial");
  if (IsInterstitalLoaded() && interstitial) {
    Note("interstitial shown");
    interstitial->Show();
  }
}

}  // namespace hexfit
