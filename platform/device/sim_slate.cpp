// The engine vendor's video service on the simulated device: supported, initialised at once,
// ready after the network's latency per the profile's "video" entry (notified, or the load's
// error); a shown video reports Finished when watched to the end and Skipped otherwise, and the
// next one loads by itself.
#include "platform/device/sim_networks.h"
#include "platform/services/share_sdk.h"
#include "platform/services/slate_ads_sdk.h"

namespace hexfit {
namespace {

constexpr const char* kClass = "SlateAds";

// A cycle of load and show: the first Initialize starts a load, a filled load sets `ready_`, an
// accepted Show clears it, and the end of that video starts the next load. Nothing else calls
// Load, so after a failed load `ready_` stays false and Show answers Failed.
class SimSlate final : public SlateAdsSdk, public SimulatedAdObject {
 public:
  explicit SimSlate(std::weak_ptr<SimulatedDevice> device)
      : SimulatedAdObject(std::move(device), "sld") {}

  bool IsSupported() override {
    Record(kClass, "isSupported");
    return true;
  }
  bool IsInitialized() override {
    Record(kClass, "isInitialized");
    return inited_;
  }
  // A repeated call is still logged and replaces the game id, which labels the shown video, but
  // starts no second load.
  void Initialize(const std::string& gameId, bool testMode) override {
    Record(kClass, "initialize", {gameId, BoolText(testMode)});
    gameId_ = gameId;
    if (inited_) return;
    inited_ = true;
    Load();
  }
  bool IsReady() override {
    Record(kClass, "isReady");
    return ready_;
  }
  void Show(const std::string& placement,
            std::function<void(SlateShowResult)> resultCallback) override {
    Record(kClass, "show", {placement});
    TestAdOverlay* overlay = Overlay();
    const NetworkProfile& p = Profile();
    // The overlay may hold this handler longer than the object lives; the guard then drops both
    // the result and the next load.
    auto ended = Guarded([this, resultCallback](const TestVideoEnd& end) {
      SlateShowResult result = end.completed ? SlateShowResult::Finished : SlateShowResult::Skipped;
      Later(0, [resultCallback, result] { Notify(resultCallback, result); });
      Load();
    });
    // The tests run left to right, so the overlay is asked only when a video is ready. A refusal
    // by the overlay takes the same Failed path and leaves `ready_` set, so a later Show can still
    // use that video.
    if (!inited_ || !ready_ || !overlay ||
        !overlay->ShowVideo(Name(), gameId_ + " / " + placement, p.videoSeconds,
                            p.video.kind == AdOutcome::Kind::Skip, ended)) {
      Later(0, [resultCallback] { Notify(resultCallback, SlateShowResult::Failed); });
      return;
    }
    ready_ = false;
  }

 private:
  void Load() {
    // The outcome is copied now and applied when the latency has passed, so the delivery does not
    // depend on the profile entry still being there.
    const AdOutcome outcome = Profile().video;
    AfterLoad([this, outcome] {
      ready_ = outcome.Loads();
      if (ready_) {
        Notify(onReady, std::string("rewardedVideo"));
      } else {
        Notify(onError, outcome.message);
      }
    });
  }
  std::string gameId_;
  bool inited_ = false;
  bool ready_ = false;
};

class SimShare final : public ShareSdk, public SimulatedAdObject {
 public:
  explicit SimShare(std::weak_ptr<SimulatedDevice> device)
      : SimulatedAdObject(std::move(device), "share") {}
  void Init() override { Record("ShareDialog", "init"); }
  void ShareLink(const std::string& contentUrl, Completion completion) override {
    Record("ShareDialog", "shareLink", {contentUrl});
    std::shared_ptr<SimulatedDevice> device = device_.lock();
    if (!device || !device->profile().share) return;  // the dialog never comes back
    // The bool passed to the completion is true only for a cancel, and an error carries its text
    // in the first argument. Each answer goes through Later, so none arrives if this object is
    // destroyed within the half second.
    switch (*device->profile().share) {
      case DeviceProfile::Share::Success:
        Later(0.5, [completion] { completion("", false); });
        break;
      case DeviceProfile::Share::Cancel:
        Later(0.5, [completion] { completion("", true); });
        break;
      case DeviceProfile::Share::Error:
        Later(0.5, [completion] { completion("simulated share error", false); });
        break;
    }
  }
};

}  // namespace

// The driver keeps only a weak reference, so holding it does not keep the device alive.
std::unique_ptr<SlateAdsSdk> MakeSimulatedSlate(std::shared_ptr<SimulatedDevice> device) {
  return std::make_unique<SimSlate>(device);
}

std::unique_ptr<ShareSdk> MakeSimulatedShare(std::shared_ptr<SimulatedDevice> device) {
  return std::make_unique<SimShare>(device);
}

}  // namespace hexfit
