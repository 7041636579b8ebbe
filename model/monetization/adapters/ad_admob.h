// AdMob: banners and interstitials. A loaded banner waits hidden until the ad manager picks it;
// a closed interstitial loads the next one at once.
#pragma once

#include <memory>

#include "model/monetization/ad_base.h"
#include "platform/services/admob_sdk.h"

namespace hexfit {

class AdAdmob final : public AdBase {
 public:
  ~AdAdmob() override;
  std::unique_ptr<AdmobBannerView> bannerView;
  std::unique_ptr<AdmobInterstitial> interstitial;

  std::string ToString() const override { return "admob"; }
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial() override;
  bool IsBannerLoaded() override { return bannerLoaded; }
  bool IsInterstitalLoaded() override { return interstitialLoaded; }
  float BannerHeightAtBottom() const override;

  AdmobRequest CreateAdRequest();

 protected:
  void RequestBanner() override;
  void RequestInterstitial() override;

 private:
  AdmobSdk* Sdk();
  // A replaced view may be the one whose notification is running; it goes at the next request.
  std::unique_ptr<AdmobBannerView> retiredView_;
  bool bannerShown_ = false;
};

}  // namespace hexfit
