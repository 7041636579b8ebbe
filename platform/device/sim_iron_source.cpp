// ironSource on the simulated device. Its agent starts with Init; after the network's latency
// it reports one banner result per the profile's "banner" entry (it never shows a banner), and
// makes a rewarded video available per "video". Interstitials load when asked ("interstitial");
// shown ones and watched videos are loaded again by the agent itself. Each load's end is
// notified as the real agent does.
#include "platform/device/sim_networks.h"
#include "platform/services/iron_source_sdk.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

constexpr const char* kClass = "IronSource";

class SimIronSource final : public IronSourceAgent, public SimulatedAdObject {
 public:
  explicit SimIronSource(std::weak_ptr<SimulatedDevice> device)
      : SimulatedAdObject(std::move(device), "ironsrc") {}

  void ReportAppStarted() override { Record(kClass, "reportAppStarted"); }
  void SetClientSideCallbacks(bool on) override {
    Record(kClass, "setClientSideCallbacks", {BoolText(on)});
  }
  void Init(const std::string& appKey) override {
    Record(kClass, "init", {appKey});
    if (inited_) return;
    inited_ = true;
    const AdOutcome banner = Profile().banner;
    AfterLoad([this, banner] {
      if (banner.Loads()) {
        Notify(onBannerAdLoaded);
      } else {
        Notify(onBannerAdLoadFailed, banner.message);
      }
    });
    LoadVideo();
  }
  void LoadInterstitial() override {
    Record(kClass, "loadInterstitial");
    if (!inited_) {
      LogWarning("[device] IronSource.loadInterstitial before init: nothing loads");
      return;
    }
    const AdOutcome outcome = Profile().interstitial;
    AfterLoad([this, outcome] {
      interstitialReady_ = outcome.Loads();
      if (interstitialReady_) {
        Notify(onInterstitialAdReady);
      } else {
        Notify(onInterstitialAdLoadFailed, outcome.message);
      }
    });
  }
  bool IsInterstitialReady() override {
    Record(kClass, "isInterstitialReady");
    return interstitialReady_;
  }
  void ShowInterstitial() override {
    Record(kClass, "showInterstitial");
    TestAdOverlay* overlay = Overlay();
    if (!interstitialReady_ || !overlay) return;
    auto closed = Guarded([this] { LoadInterstitial(); });
    if (!overlay->ShowInterstitial(Name(), "", nullptr, closed)) return;
    interstitialReady_ = false;
  }
  bool IsRewardedVideoAvailable() override {
    Record(kClass, "isRewardedVideoAvailable");
    return videoAvailable_;
  }
  void ShowRewardedVideo() override {
    Record(kClass, "showRewardedVideo");
    TestAdOverlay* overlay = Overlay();
    if (!videoAvailable_ || !overlay) return;
    const NetworkProfile& p = Profile();
    auto ended = Guarded([this](const TestVideoEnd& end) {
      if (end.completed) Later(0, [this] { Notify(onRewardedVideoAdRewarded); });
      LoadVideo();
    });
    if (!overlay->ShowVideo(Name(), "rewarded video", p.videoSeconds,
                            p.video.kind == AdOutcome::Kind::Skip, ended)) {
      return;
    }
    videoAvailable_ = false;
    Later(0, [this] { Notify(onRewardedVideoAvailabilityChanged, false); });
  }

 private:
  void LoadVideo() {
    const AdOutcome outcome = Profile().video;
    AfterLoad([this, outcome] {
      videoAvailable_ = outcome.Loads();
      Notify(onRewardedVideoAvailabilityChanged, videoAvailable_);
    });
  }
  bool inited_ = false;
  bool interstitialReady_ = false;
  bool videoAvailable_ = false;
};

}  // namespace

std::unique_ptr<IronSourceAgent> MakeSimulatedIronSource(std::shared_ptr<SimulatedDevice> device) {
  return std::make_unique<SimIronSource>(device);
}

}  // namespace hexfit
