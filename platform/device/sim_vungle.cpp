// Vungle on the simulated device: after Init and the network's latency an advert is playable
// per the profile's "video" entry; a played advert ends with the finished notification (its
// watched time, length and whether the view completed) and the next one is cached by itself.
#include "platform/device/sim_networks.h"
#include "platform/services/vungle_sdk.h"

namespace hexfit {
namespace {

constexpr const char* kClass = "Vungle";

class SimVungle final : public VungleSdk, public SimulatedAdObject {
 public:
  explicit SimVungle(std::weak_ptr<SimulatedDevice> device)
      : SimulatedAdObject(std::move(device), "vg") {}

  void Init(const std::string& androidAppId, const std::string& iosAppId,
            const std::string& windowsAppId) override {
    Record(kClass, "init", {androidAppId, iosAppId, windowsAppId});
    appId_ = androidAppId;
    if (inited_) return;
    inited_ = true;
    Cache();
  }
  bool IsAdvertAvailable() override {
    Record(kClass, "isAdvertAvailable");
    return playable_;
  }
  void PlayAd(bool incentivized, const std::string& user, int orientation) override {
    Record(kClass, "playAd", {BoolText(incentivized), user, std::to_string(orientation)});
    Play();
  }
  void PlayAdWithOptions(const std::map<std::string, std::string>& options) override {
    std::vector<std::string> args;
    for (const auto& [k, v] : options) args.push_back(k + "=" + v);
    Record(kClass, "playAdWithOptions", args);
    Play();
  }

 private:
  void Cache() {
    const AdOutcome outcome = Profile().video;
    AfterLoad([this, outcome] {
      if (!outcome.Loads()) {
        Notify(onLogEvent, "no advert to cache: " + outcome.message);
        return;
      }
      playable_ = true;
      Notify(onAdPlayableEvent, true);
    });
  }
  void Play() {
    TestAdOverlay* overlay = Overlay();
    if (!playable_ || !overlay) return;
    const NetworkProfile& p = Profile();
    auto ended = Guarded([this](const TestVideoEnd& end) {
      VungleAdFinished finished{end.watchedSeconds, end.totalSeconds, false, end.completed};
      Later(0, [this, finished] { Notify(onAdFinishedEvent, finished); });
      Cache();
    });
    if (!overlay->ShowVideo(Name(), appId_, p.videoSeconds, p.video.kind == AdOutcome::Kind::Skip,
                            ended)) {
      return;
    }
    playable_ = false;
    Later(0, [this] {
      Notify(onAdStartedEvent);
      Notify(onAdPlayableEvent, false);
    });
  }
  std::string appId_;
  bool inited_ = false;
  bool playable_ = false;
};

}  // namespace

std::unique_ptr<VungleSdk> MakeSimulatedVungle(std::shared_ptr<SimulatedDevice> device) {
  return std::make_unique<SimVungle>(device);
}

}  // namespace hexfit
