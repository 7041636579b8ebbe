/*
 * Serves Audience Network banners and interstitials. Each request needs a non-empty id and an SDK,
 * then replaces the ad object, registers it under the parent object's name, hooks the handlers and
 * starts the load. The loaded flags are what the show and hide calls test first. An interstitial
 * is used up by showing it, and a click is what sets the next load going.
 */
#include "model/monetization/adapters/ad_facebook.h"

#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "platform/services/sdk_provider.h"

namespace hexfit {
namespace {

std::string HostName(GameObject* go) {
  return go ? go->name() : std::string();
}

}  // namespace

AdFacebook::~AdFacebook() = default;

void AdFacebook::RequestBanner() {
  if (idBanner.empty()) {
    LogInfo("RequestBanner banner id = null");
    return;
  }
  AudienceNetworkSdk* sdk = Sdks().AudienceNetwork();
  if (!sdk) {
    LogInfo("AdFacebook: no Audience Network SDK on this device; nothing loads");
    return;
  }
  // The replaced view lives on until the next request, because this one may have been started from
  // one of its own handlers; destroying it now would free an object that is still on the call
  // stack.
  retiredView_ = std::move(bannerAd);
  bannerAd = sdk->CreateAdView(idBanner, AudienceAdSize::BannerHeight90);
  if (!bannerAd) return;
  bannerAd->Register(HostName(goParent));
  bannerAd->onAdViewLoaded = Guarded([this] {
    LogInfo("Ad view loaded.");
    BannerLoadSucceeded();
  });
  bannerAd->onAdViewDidFailWithError = Guarded([this](const std::string& error) {
    BannerLoadFailed("Ad view failed to load with error: " + error, error);
  });
  MarkLoading(bannerState, bannerLoad);
  bannerAd->LoadAd();
}

void AdFacebook::RequestInterstitial() {
  if (idInterstitail.empty()) {
    LogInfo("RequestBanner interstitail id = null");
    return;
  }
  AudienceNetworkSdk* sdk = Sdks().AudienceNetwork();
  if (!sdk) {
    LogInfo("AdFacebook: no Audience Network SDK on this device; nothing loads");
    return;
  }
  retiredInterstitial_ = std::move(interstitialAd);
  interstitialAd = sdk->CreateInterstitial(idInterstitail);
  if (!interstitialAd) return;
  interstitialAd->Register(HostName(goParent));
  interstitialAd->onInterstitialAdDidLoad = Guarded([this] {
    LogInfo("Interstitial ad loaded.");
    InterstitialLoadSucceeded();
  });
  interstitialAd->onInterstitialAdDidFailWithError = Guarded([this](const std::string& error) {
    InterstitialLoadFailed("Interstitial ad failed to load with error: " + error, error);
  });
  interstitialAd->onInterstitialAdDidClick = Guarded([this] {
    LogInfo("Interstitial ad clicked.");
    // The reload goes through the same object, so its handlers stay in place and report the new
    // load too.
    MarkLoading(interstitialState, interstitialLoad);
    interstitialAd->LoadAd();
  });
  MarkLoading(interstitialState, interstitialLoad);
  interstitialAd->LoadAd();
}

void AdFacebook::ShowBanner() {
  // The view was released when it loaded; what showing it does is the SDK's business.
  if (bannerLoaded && bannerAd) bannerAd->Show(60);
}

void AdFacebook::HideBanner() {
  if (bannerLoaded && bannerAd) bannerAd->Dispose();
}

void AdFacebook::ShowInterstitial() {
  if (!interstitialLoaded || !interstitialAd) return;
  Note("interstitial shown");
  interstitialAd->Show();
  // Dropping the flag makes a second call return early until another load succeeds. The state
  // becomes notRequested rather than loading, as showing starts no load.
  interstitialLoaded = false;
  interstitialState = LoadState::notRequested;
}

void AdFacebook::AddTestDevice(const std::string& deviceId) {
  if (AudienceNetworkSdk* sdk = Sdks().AudienceNetwork()) sdk->AddTestDevice(deviceId);
}

}  // namespace hexfit
