// A simulated Android side for tests of the ad manager and of whole game worlds: an activity,
// the analytics agent (its static calls are recorded) and the online configuration agent, which
// answers parameters from a table the test fills.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/android_bridge.h"

namespace hexfit::testing {

struct FakeDeviceState {
  std::map<std::string, std::string> params;
  std::vector<std::string> staticCalls;  // "Class.method"
  std::vector<std::string> agentCalls;
};

class FakeObject final : public BridgeObject {
 public:
  explicit FakeObject(std::shared_ptr<FakeDeviceState> state) : state_(std::move(state)) {}
  BridgeValue Call(const std::string& method, const BridgeArgs& args) override {
    state_->agentCalls.push_back(method);
    if (method == "getConfigParams" && args.size() == 2) {
      auto it = state_->params.find(args[1].AsString().value_or(""));
      return it == state_->params.end() ? BridgeValue(std::string()) : BridgeValue(it->second);
    }
    return {};
  }
  BridgeValue Get(const std::string&) override { return {}; }

 private:
  std::shared_ptr<FakeDeviceState> state_;
};

class FakeDevice final : public AndroidBridge {
 public:
  explicit FakeDevice(std::shared_ptr<FakeDeviceState> state) : state_(std::move(state)) {}
  bool IsAvailable() const override { return true; }
  BridgeValue CallStatic(const std::string& className, const std::string& method,
                         const BridgeArgs&) override {
    state_->staticCalls.push_back(className + "." + method);
    if (method == "getInstance")
      return BridgeValue(BridgeObjectHandle(std::make_shared<FakeObject>(state_)));
    return {};
  }
  BridgeValue GetStatic(const std::string&, const std::string&) override { return {}; }
  BridgeObjectHandle NewObject(const std::string&, const BridgeArgs&) override { return nullptr; }
  BridgeObjectHandle CurrentActivity() override { return std::make_shared<FakeObject>(state_); }

 private:
  std::shared_ptr<FakeDeviceState> state_;
};

}  // namespace hexfit::testing
