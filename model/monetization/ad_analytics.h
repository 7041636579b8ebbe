// The analytics agent on the Android side: level starts, finishes and failures, custom events,
// and the app's pauses and resumes, all static calls through the bridge. Until Start has found
// the bridge (never on the desktop) every call here does nothing.
#pragma once

#include <string>

#include "platform/services/android_bridge.h"

namespace hexfit {

class AdAnalytics {
 public:
  static constexpr const char* kAgentClass = "com.umeng.analytics.game.UMGameAgent";

  // Sets the agent up for `activity` (init, then debug mode).
  void Start(AndroidBridge& bridge, BridgeObjectHandle activity);
  bool started() const { return started_; }

  void OnPause();
  void OnResume();
  void StartLevel(const std::string& id);
  void FinishLevel(const std::string& id);
  void FailLevel(const std::string& id);
  void OnEvent(const std::string& key, const std::string& value);
  void OnEvent(const std::string& key);

 private:
  void Call(const std::string& method, const BridgeArgs& args);

  BridgeObjectHandle activity_;
  bool started_ = false;
};

}  // namespace hexfit
