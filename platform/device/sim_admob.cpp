// AdMob on the simulated device: banner views that load per the profile's "banner" entry and
// show as a strip at the bottom, interstitials per "interstitial" that cover the screen until
// closed. A shown interstitial is used up; it loads again only when asked.
#include "platform/device/sim_networks.h"
#include "platform/services/admob_sdk.h"

namespace hexfit {
namespace {

// Joins the keywords with commas, so "a" and "b" are recorded as "a,b" and a request without
// keywords as an empty text.
std::string Keywords(const AdmobRequest& request) {
  std::string text;
  for (const std::string& k : request.keywords) text += (text.empty() ? "" : ",") + k;
  return text;
}

class SimAdmobBanner final : public AdmobBannerView, public SimulatedAdObject {
 public:
  SimAdmobBanner(std::weak_ptr<SimulatedDevice> device, std::string unit)
      : SimulatedAdObject(std::move(device), "admob"), unit_(std::move(unit)) {
    Record("AdmobBanner", "<init>", {unit_, "BANNER", "BOTTOM"});
  }
  // The strip goes first, since the overlay would otherwise keep showing a banner that nobody
  // holds the number of any more.
  ~SimAdmobBanner() override {
    TakeDownBanner(strip_);
    Record("AdmobBanner", "destroy", {unit_});
  }

  void LoadAd(const AdmobRequest& request) override {
    Record("AdmobBanner", "loadAd", {unit_, Keywords(request)});
    LoadAs(Profile().banner, loaded_, onAdLoaded, onAdFailedToLoad);
  }
  void Show() override {
    Record("AdmobBanner", "show", {unit_});
    if (!loaded_ || strip_) return;
    if (TestAdOverlay* overlay = Overlay()) strip_ = overlay->ShowBanner(Name(), unit_);
  }
  void Hide() override {
    Record("AdmobBanner", "hide", {unit_});
    TakeDownBanner(strip_);
  }
  // Not a call the game makes to the SDK's Java side: the size is known in the app.
  int HeightInPixels() const override {
    TestAdOverlay* overlay = Overlay();
    return overlay ? overlay->BannerHeightInPixels() : 0;
  }

 private:
  std::string unit_;
  bool loaded_ = false;
  // The overlay's number for the visible strip, 0 when there is none.
  int strip_ = 0;
};

// An interstitial that goes from loaded to shown once per load; the owner hears of opening and
// closing through notifications.
class SimAdmobInterstitial final : public AdmobInterstitial, public SimulatedAdObject {
 public:
  SimAdmobInterstitial(std::weak_ptr<SimulatedDevice> device, std::string unit)
      : SimulatedAdObject(std::move(device), "admob"), unit_(std::move(unit)) {
    Record("AdmobInterstitial", "<init>", {unit_});
  }

  void LoadAd(const AdmobRequest& request) override {
    Record("AdmobInterstitial", "loadAd", {unit_, Keywords(request)});
    LoadAs(Profile().interstitial, loaded_, onAdLoaded, onAdFailedToLoad);
  }
  bool IsLoaded() override { return loaded_; }
  void Show() override {
    Record("AdmobInterstitial", "show", {unit_});
    TestAdOverlay* overlay = Overlay();
    if (!loaded_ || !overlay) return;
    // The overlay may hold this handler longer than the object lives, so Guarded checks for the
    // object when the ad closes, and Later checks again before the notification is delivered.
    auto closed = Guarded([this] { Later(0, [this] { Notify(onAdClosed); }); });
    // When the overlay refuses the ad, loaded_ stays true and no notification follows, so the same
    // ad can be shown later.
    if (!overlay->ShowInterstitial(Name(), unit_, nullptr, closed)) return;
    loaded_ = false;
    Later(0, [this] { Notify(onAdOpening); });
  }

 private:
  std::string unit_;
  bool loaded_ = false;
};

// Hands out ad objects that share its weak reference to the device, so neither the SDK nor its ads
// keep the device alive.
class SimAdmob final : public AdmobSdk {
 public:
  explicit SimAdmob(std::weak_ptr<SimulatedDevice> device) : device_(std::move(device)) {}
  std::unique_ptr<AdmobBannerView> CreateBannerView(const std::string& unit, AdmobAdSize,
                                                    AdmobAdPosition) override {
    return std::make_unique<SimAdmobBanner>(device_, unit);
  }
  std::unique_ptr<AdmobInterstitial> CreateInterstitial(const std::string& unit) override {
    return std::make_unique<SimAdmobInterstitial>(device_, unit);
  }

 private:
  std::weak_ptr<SimulatedDevice> device_;
};

}  // namespace

std::unique_ptr<AdmobSdk> MakeSimulatedAdmob(std::shared_ptr<SimulatedDevice> device) {
  return std::make_unique<SimAdmob>(device);
}

}  // namespace hexfit
