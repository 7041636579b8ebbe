// The simulated device behind the AndroidBridge interface: the Java classes and objects the game
// calls by name, answered from the device's profile and recorded in its call log.
//
//   UMGameAgent (static)         every call recorded, nothing answered
//   OnlineConfigAgent            getInstance → the agent; updateOnlineConfig starts the fetch,
//                                getConfigParams(activity, name) answers the parameter's text
//   the activity                 getPackageManager, moveTaskToBack (the front end's own way)
//   the package manager          getInstalledApplications → objects with a packageName field
//   AlarmReceiver                new, and static startAlarm(index, ticker, title, content, sec)
//   anything else                recorded, answers nothing
#pragma once

#include <memory>

#include "platform/services/android_bridge.h"

namespace hexfit {

class SimulatedDevice;

class SimulatedBridge final : public AndroidBridge {
 public:
  explicit SimulatedBridge(std::shared_ptr<SimulatedDevice> device);
  ~SimulatedBridge() override;

  bool IsAvailable() const override { return true; }
  BridgeValue CallStatic(const std::string& className, const std::string& method,
                         const BridgeArgs& args = {}) override;
  BridgeValue GetStatic(const std::string& className, const std::string& field) override;
  BridgeObjectHandle NewObject(const std::string& className, const BridgeArgs& args = {}) override;
  BridgeObjectHandle CurrentActivity() override;

 private:
  std::shared_ptr<SimulatedDevice> device_;
  BridgeObjectHandle activity_;
  BridgeObjectHandle onlineConfig_;
};

}  // namespace hexfit
