/*
 * Gives the simulated ad objects their common way to the device and builds the set of SDK drivers.
 * The ad objects lock a weak pointer for each use, so once the device is gone they do nothing or
 * return a neutral value.
 */
#include "platform/device/simulated_sdks.h"

#include "platform/device/sim_networks.h"
#include "platform/services/admob_sdk.h"
#include "platform/services/audience_network_sdk.h"
#include "platform/services/iron_source_sdk.h"
#include "platform/services/share_sdk.h"
#include "platform/services/slate_ads_sdk.h"
#include "platform/services/vungle_sdk.h"

namespace hexfit {

// Looked up at each call, so profile changes made while running take effect. The fallback is
// static because a reference to it is returned.
const NetworkProfile& SimulatedAdObject::Profile() const {
  static const NetworkProfile kGone;
  std::shared_ptr<SimulatedDevice> device = device_.lock();
  return device ? device->profile().Network(network_) : kGone;
}

void SimulatedAdObject::Record(const std::string& javaClass, const std::string& method,
                               const std::vector<std::string>& args) const {
  if (std::shared_ptr<SimulatedDevice> device = device_.lock()) {
    device->calls().Record(javaClass, method, args);
  }
}

// Without a device the callback is dropped and never runs.
void SimulatedAdObject::Later(double seconds, std::function<void()> fn) const {
  std::shared_ptr<SimulatedDevice> device = device_.lock();
  if (!device) return;
  device->After(seconds, Guarded(std::move(fn)));
}

TestAdOverlay* SimulatedAdObject::Overlay() const {
  std::shared_ptr<SimulatedDevice> device = device_.lock();
  return device ? device->overlay() : nullptr;
}

// Zero means no banner, as overlay ids start at 1. The id is cleared even when the overlay is
// gone, so a repeated call does nothing.
void SimulatedAdObject::TakeDownBanner(int& strip) const {
  if (!strip) return;
  if (TestAdOverlay* overlay = Overlay()) overlay->RemoveBanner(strip);
  strip = 0;
}

std::string BoolText(bool b) {
  return b ? "true" : "false";
}

// The pointer is copied, not moved, because each driver below still needs it.
SimulatedSdks::SimulatedSdks(std::shared_ptr<SimulatedDevice> device)
    : device_(device),
      admob_(MakeSimulatedAdmob(device)),
      audience_(MakeSimulatedAudience(device)),
      ironSource_(MakeSimulatedIronSource(device)),
      vungle_(MakeSimulatedVungle(device)),
      slate_(MakeSimulatedSlate(device)),
      share_(MakeSimulatedShare(device)) {}

SimulatedSdks::~SimulatedSdks() = default;

}  // namespace hexfit
