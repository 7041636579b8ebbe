// The simulated device's SDKs: one driver per ad network, configured per network and format by
// the profile ("fill", "fail", "fail:MESSAGE"; for videos also "complete" and "skip"; a load
// latency; a video length), and the share dialog, whose result the profile gives. Each records
// its calls in the device's call log under a class name of its own:
//
//   AdmobBanner, AdmobInterstitial           AdMob (network "admob")
//   AudienceAdView, AudienceInterstitial,    Audience Network ("fb")
//   AudienceSettings
//   IronSource                               ironSource ("ironsrc")
//   Vungle                                   Vungle ("vg")
//   SlateAds                                 the engine vendor's video service ("sld")
//   ShareDialog                              the share SDK
#pragma once

#include <memory>

#include "platform/services/sdk_provider.h"

namespace hexfit {

class SimulatedDevice;

class SimulatedSdks final : public SdkProvider {
 public:
  explicit SimulatedSdks(std::shared_ptr<SimulatedDevice> device);
  ~SimulatedSdks() override;

  AdmobSdk* Admob() override { return admob_.get(); }
  AudienceNetworkSdk* AudienceNetwork() override { return audience_.get(); }
  IronSourceAgent* IronSource() override { return ironSource_.get(); }
  VungleSdk* Vungle() override { return vungle_.get(); }
  SlateAdsSdk* SlateAds() override { return slate_.get(); }
  ShareSdk* Share() override { return share_.get(); }

 private:
  std::shared_ptr<SimulatedDevice> device_;
  std::unique_ptr<AdmobSdk> admob_;
  std::unique_ptr<AudienceNetworkSdk> audience_;
  std::unique_ptr<IronSourceAgent> ironSource_;
  std::unique_ptr<VungleSdk> vungle_;
  std::unique_ptr<SlateAdsSdk> slate_;
  std::unique_ptr<ShareSdk> share_;
};

}  // namespace hexfit
