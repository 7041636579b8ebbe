// Audience Network: banners and interstitials. Its loaded banner view is released at once (the
// loaded handler hides it, and hiding releases), so it shows nothing; an interstitial loads
// again only after the player clicked it.
#pragma once

#include <memory>

#include "model/monetization/ad_base.h"
#include "platform/services/audience_network_sdk.h"

namespace hexfit {

class AdFacebook final : public AdBase {
 public:
  ~AdFacebook() override;
  std::unique_ptr<AudienceAdView> bannerAd;
  std::unique_ptr<AudienceInterstitial> interstitialAd;

  std::string ToString() const override { return "fb"; }
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial() override;
  bool IsBannerLoaded() override { return bannerLoaded; }
  bool IsInterstitalLoaded() override { return interstitialLoaded; }
  void AddTestDevice(const std::string& deviceId) override;

 protected:
  void RequestBanner() override;
  void RequestInterstitial() override;

 private:
  std::unique_ptr<AudienceAdView> retiredView_;
  std::unique_ptr<AudienceInterstitial> retiredInterstitial_;
};

}  // namespace hexfit
