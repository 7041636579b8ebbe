// What the Audience Network adapter asks of its SDK: ad views and interstitials for a placement,
// registered with the game object that hosts them, and the SDK's list of test devices.
// Notifications follow the rules of admob_sdk.h (main thread, later than the call, copied
// before they are called).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hexfit {

enum class AudienceAdSize { BannerHeight90 };

class AudienceAdView {
 public:
  virtual ~AudienceAdView() = default;
  std::function<void()> onAdViewLoaded;
  std::function<void(const std::string& error)> onAdViewDidFailWithError;
  // `host` names the game object the view belongs to.
  virtual void Register(const std::string& host) = 0;
  virtual void LoadAd() = 0;
  // At `y` layout units below the top of the screen. What a released view does is the SDK's
  // business.
  virtual void Show(double y) = 0;
  // Releases the view; it shows nothing afterwards.
  virtual void Dispose() = 0;
};

class AudienceInterstitial {
 public:
  virtual ~AudienceInterstitial() = default;
  std::function<void()> onInterstitialAdDidLoad;
  std::function<void(const std::string& error)> onInterstitialAdDidFailWithError;
  std::function<void()> onInterstitialAdDidClick;
  virtual void Register(const std::string& host) = 0;
  virtual void LoadAd() = 0;
  virtual bool Show() = 0;
};

class AudienceNetworkSdk {
 public:
  virtual ~AudienceNetworkSdk() = default;
  virtual std::unique_ptr<AudienceAdView> CreateAdView(const std::string& placementId,
                                                       AudienceAdSize size) = 0;
  virtual std::unique_ptr<AudienceInterstitial> CreateInterstitial(
      const std::string& placementId) = 0;
  virtual void AddTestDevice(const std::string& deviceId) = 0;
};

}  // namespace hexfit
