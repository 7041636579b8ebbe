// The simulated SDK drivers, one per network (sim_*.cpp), and what they share.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device_profile.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/live.h"

namespace hexfit {

class AdmobSdk;
class AudienceNetworkSdk;
class IronSourceAgent;
class VungleSdk;
class SlateAdsSdk;
class ShareSdk;

std::unique_ptr<AdmobSdk> MakeSimulatedAdmob(std::shared_ptr<SimulatedDevice> device);
std::unique_ptr<AudienceNetworkSdk> MakeSimulatedAudience(std::shared_ptr<SimulatedDevice> device);
std::unique_ptr<IronSourceAgent> MakeSimulatedIronSource(std::shared_ptr<SimulatedDevice> device);
std::unique_ptr<VungleSdk> MakeSimulatedVungle(std::shared_ptr<SimulatedDevice> device);
std::unique_ptr<SlateAdsSdk> MakeSimulatedSlate(std::shared_ptr<SimulatedDevice> device);
std::unique_ptr<ShareSdk> MakeSimulatedShare(std::shared_ptr<SimulatedDevice> device);

// Calls a notification the way an SDK wrapper does: a copy, so the handler may destroy the
// object it belongs to.
template <class Fn, class... Args>
void Notify(const Fn& handler, Args&&... args) {
  Fn copy = handler;
  if (copy) copy(std::forward<Args>(args)...);
}

// What every simulated SDK object needs: the device it runs on, the network's profile entry,
// and a token that tells a delivery whether the object is still there.
class SimulatedAdObject {
 public:
  SimulatedAdObject(std::weak_ptr<SimulatedDevice> device, std::string network)
      : device_(std::move(device)), network_(std::move(network)) {}
  virtual ~SimulatedAdObject() = default;
  SimulatedAdObject(const SimulatedAdObject&) = delete;
  SimulatedAdObject& operator=(const SimulatedAdObject&) = delete;

 protected:
  const NetworkProfile& Profile() const;
  std::string Name() const { return SimulatedDevice::DisplayName(network_); }
  void Record(const std::string& javaClass, const std::string& method,
              const std::vector<std::string>& args = {}) const;
  // Runs `fn` on the main thread after `seconds` unless this object is gone by then.
  void Later(double seconds, std::function<void()> fn) const;
  // After the network's load latency.
  void AfterLoad(std::function<void()> fn) const { Later(Profile().latency, std::move(fn)); }
  // A load as most SDKs report it: after the latency `loaded` says whether `outcome` fills, and
  // the loaded or the failed notification (with the outcome's message) is called. The members
  // passed belong to this object, which the delivery outlives only when it is still there.
  template <class Loaded, class Failed>
  void LoadAs(const AdOutcome& outcome, bool& loaded, const Loaded& onLoaded,
              const Failed& onFailed) const {
    AfterLoad([outcome, &loaded, &onLoaded, &onFailed] {
      loaded = outcome.Loads();
      if (loaded) {
        Notify(onLoaded);
      } else {
        Notify(onFailed, outcome.message);
      }
    });
  }
  TestAdOverlay* Overlay() const;
  // Takes a banner strip down from the overlay (none when `strip` is 0) and forgets it.
  void TakeDownBanner(int& strip) const;

  // `fn` as a handler that does nothing once this object is gone (the overlay keeps handlers
  // of ads whose owners may let go of them while they are shown).
  template <class Fn>
  auto Guarded(Fn fn) const {
    return lifetime_.Guard(std::move(fn));
  }

  std::weak_ptr<SimulatedDevice> device_;
  std::string network_;

 private:
  Lifetime lifetime_;
};

std::string BoolText(bool b);

}  // namespace hexfit
