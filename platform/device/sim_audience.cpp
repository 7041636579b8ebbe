// Audience Network on the simulated device: ad views per the profile's "banner" entry (shown as
// a strip at the given height until released), interstitials per "interstitial"; a tap on an
// interstitial's ad body is a click. A shown interstitial is used up.
#include "platform/device/sim_networks.h"
#include "platform/services/audience_network_sdk.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// An ad view with a one-way end: once Dispose has set released_, nothing sets it back, and both
// LoadAd and Show do nothing beyond recording the call.
class SimAudienceAdView final : public AudienceAdView, public SimulatedAdObject {
 public:
  SimAudienceAdView(std::weak_ptr<SimulatedDevice> device, std::string placement)
      : SimulatedAdObject(std::move(device), "fb"), placement_(std::move(placement)) {
    Record("AudienceAdView", "<init>", {placement_, "BANNER_HEIGHT_90"});
  }
  // Covers a view destroyed without Dispose. After Dispose strip_ is already 0 and nothing is
  // taken down. Unlike Dispose, this leaves no entry in the call log.
  ~SimAudienceAdView() override { TakeDownBanner(strip_); }

  void Register(const std::string& host) override {
    Record("AudienceAdView", "register", {placement_, host});
  }
  void LoadAd() override {
    Record("AudienceAdView", "loadAd", {placement_});
    // This stops new loads only. An answer already on its way when Dispose is called can still set
    // loaded_, which is why Show tests released_ for itself.
    if (released_) return;
    LoadAs(Profile().banner, loaded_, onAdViewLoaded, onAdViewDidFailWithError);
  }
  void Show(double y) override {
    Record("AudienceAdView", "show", {placement_, LogNumber(y)});
    // A released view has nothing left to show.
    if (released_ || !loaded_ || strip_) return;
    if (TestAdOverlay* overlay = Overlay()) {
      // The height goes to the overlay as a float, while the log entry above is made from the full
      // double.
      strip_ = overlay->ShowBanner(Name(), placement_, static_cast<float>(y));
    }
  }
  void Dispose() override {
    Record("AudienceAdView", "dispose", {placement_});
    // Set before the strip is taken down; calling Dispose again is harmless, as TakeDownBanner
    // does nothing for 0.
    released_ = true;
    TakeDownBanner(strip_);
  }

 private:
  std::string placement_;
  bool loaded_ = false;
  bool released_ = false;
  int strip_ = 0;
};

// Loads like the ad view but tells its caller directly, by the result of Show, whether the ad went
// up.
class SimAudienceInterstitial final : public AudienceInterstitial, public SimulatedAdObject {
 public:
  SimAudienceInterstitial(std::weak_ptr<SimulatedDevice> device, std::string placement)
      : SimulatedAdObject(std::move(device), "fb"), placement_(std::move(placement)) {
    Record("AudienceInterstitial", "<init>", {placement_});
  }

  void Register(const std::string& host) override {
    Record("AudienceInterstitial", "register", {placement_, host});
  }
  void LoadAd() override {
    Record("AudienceInterstitial", "loadAd", {placement_});
    LoadAs(Profile().interstitial, loaded_, onInterstitialAdDidLoad,
           onInterstitialAdDidFailWithError);
  }
  // True means the overlay took the ad and the load is used up. On false loaded_ is unchanged, so
  // a loaded ad that found no overlay, or was refused by it, can be tried again.
  bool Show() override {
    Record("AudienceInterstitial", "show", {placement_});
    TestAdOverlay* overlay = Overlay();
    if (!loaded_ || !overlay) return false;
    // The tap is recorded at once and the notification goes through Later. Guarded matters because
    // the owner may drop this object while its ad is still on the screen.
    auto clicked = Guarded([this] {
      Record("AudienceInterstitial", "click", {placement_});
      Later(0, [this] { Notify(onInterstitialAdDidClick); });
    });
    // The last argument is the closed handler; with nullptr there, the owner is not told when the
    // ad closes.
    if (!overlay->ShowInterstitial(Name(), placement_, clicked, nullptr)) return false;
    loaded_ = false;
    return true;
  }

 private:
  std::string placement_;
  bool loaded_ = false;
};

// Creates the ad objects and passes on its weak device reference. It is not a SimulatedAdObject
// itself, so it has no Record helper and reaches the call log through the device.
class SimAudience final : public AudienceNetworkSdk {
 public:
  explicit SimAudience(std::weak_ptr<SimulatedDevice> device) : device_(std::move(device)) {}
  std::unique_ptr<AudienceAdView> CreateAdView(const std::string& placement,
                                               AudienceAdSize) override {
    return std::make_unique<SimAudienceAdView>(device_, placement);
  }
  std::unique_ptr<AudienceInterstitial> CreateInterstitial(const std::string& placement) override {
    return std::make_unique<SimAudienceInterstitial>(device_, placement);
  }
  // The id is recorded and changes nothing about how ads load. Once the device is gone the call
  // does nothing.
  void AddTestDevice(const std::string& deviceId) override {
    if (auto device = device_.lock()) {
      // Spelling out the vector type picks the Record overload that takes texts rather than
      // BridgeArgs.
      device->calls().Record("AudienceSettings", "addTestDevice",
                             std::vector<std::string>{deviceId});
    }
  }

 private:
  std::weak_ptr<SimulatedDevice> device_;
};

}  // namespace

std::unique_ptr<AudienceNetworkSdk> MakeSimulatedAudience(std::shared_ptr<SimulatedDevice> device) {
  return std::make_unique<SimAudience>(device);
}

}  // namespace hexfit
