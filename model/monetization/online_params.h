// The online parameters, as the online configuration agent on the Android side delivers them,
// and the readers the rest of the game asks (share link, reminder hours, rate rhythm, the check).
//
// Until the parameters have arrived every read goes to the agent: the start-up gate polls it
// for them. From their arrival on, each parameter is asked of the agent once and its text and
// entry list are kept until the agent says the parameters changed; then the next use reads
// them anew. Without the agent (the desktop) every parameter reads as empty.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/monetization/ad_config.h"
#include "platform/services/android_bridge.h"

namespace hexfit {

class OnlineParams final : public ParamSource {
 public:
  static constexpr const char* kAgentClass = "com.umeng.onlineconfig.OnlineConfigAgent";

  // Sets up the agent (getInstance, updateOnlineConfig, setDebugMode) for `activity`; the
  // agent, or null when the bridge has none.
  BridgeObjectHandle Start(AndroidBridge& bridge, BridgeObjectHandle activity);

  std::string Text(const std::string& name) override;
  ParamList List(const std::string& name) override;

  // The gate has seen the parameters arrive: from now on each is read once per change.
  void Arrived();
  // The agent says the parameters changed: the next use of each reads it anew.
  void Changed();
  bool arrived() const { return arrived_; }
  // The texts the game has read since the parameters arrived or last changed, by name, as they
  // were read (for the debugger, which asks the agent nothing itself).
  const std::map<std::string, std::string>& held() const { return texts_; }

  // --- readers, for a run whose configuration exists
  std::string FbShareUrl();
  // The reminders' delays in hours: the default ones unless "notification" enables its own.
  std::vector<int> NotificationHours();
  // One, three and five days.
  static std::vector<int> DefaultNotificationHours() { return {24, 72, 120}; }
  int RatePopTimes();
  bool ForceRedirect();
  std::string RedirectUrl();
  bool FilterIp();
  std::string CheckUrl();

 private:
  std::string Read(const std::string& name);
  // The value of the first `key` entry of the parameter `param`, if it has one.
  std::optional<std::string> First(const std::string& param, const std::string& key);
  void LogIpFilter();

  BridgeObjectHandle agent_;
  BridgeObjectHandle activity_;
  bool arrived_ = false;
  std::map<std::string, std::string> texts_;
  std::map<std::string, ParamList> lists_;
};

}  // namespace hexfit
