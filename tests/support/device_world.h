// A world on the real simulated Android device (platform/device), for tests of the ad manager,
// the adapters and the device itself: the profile a test writes, the ad manager started on a
// canvas, and frames that also let real time pass for what goes over HTTP.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "model/monetization/ad_sdk.h"
#include "platform/device/simulated_device.h"
#include "tests/support/world.h"

namespace hexfit::testing {

class DeviceWorld : public World {
 protected:
  std::shared_ptr<SimulatedDevice> device;
  AdSdk* sdk = nullptr;
  GameObject* canvas = nullptr;

  // The device alone.
  SimulatedDevice& Install(DeviceProfile profile = {}) {
    device = SimulatedDevice::Install(ctx, std::move(profile));
    return *device;
  }
  // The device and the ad manager on it; the gate starts polling.
  AdSdk& StartAds(DeviceProfile profile = {}) {
    Install(std::move(profile));
    canvas = &Canvas();
    sdk = AdSdk::Instance();
    sdk->Init(*canvas);
    return *sdk;
  }
  // The configuration parsed at once, as the gate does when the parameters are in.
  AdConfig& Configure() {
    sdk->adConfg->Init();
    return *sdk->adConfg;
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Frames until `done` holds, each after a millisecond of real time (a local server answers
  // in real time); false after `limit` of frame time.
  bool RunUntil(const std::function<bool()>& done, double limit = 20) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    return done();
  }
  size_t Calls(const std::string& name, const std::vector<std::string>& args = {}) const {
    return device->calls().Count(name, args);
  }
};

// A profile whose parameters are these, with every network filling at once.
inline DeviceProfile ProfileWith(std::map<std::string, std::string> params) {
  DeviceProfile p;
  p.params = std::move(params);
  return p;
}

}  // namespace hexfit::testing
