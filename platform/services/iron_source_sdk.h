// What the ironSource adapter asks of the ironSource agent, one per app: start-up with the app
// key, interstitials it loads on request, rewarded videos it loads by itself, and its
// notifications. Notifications follow the rules of admob_sdk.h.
#pragma once

#include <functional>
#include <string>

namespace hexfit {

class IronSourceAgent {
 public:
  virtual ~IronSourceAgent() = default;
  std::function<void()> onBannerAdLoaded;
  std::function<void(const std::string& description)> onBannerAdLoadFailed;
  std::function<void()> onRewardedVideoAdRewarded;
  // How loads end, as they end: an interstitial ready or failed, a rewarded video available
  // or not any more.
  std::function<void()> onInterstitialAdReady;
  std::function<void(const std::string& description)> onInterstitialAdLoadFailed;
  std::function<void(bool available)> onRewardedVideoAvailabilityChanged;

  virtual void ReportAppStarted() = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;
};

}  // namespace hexfit
