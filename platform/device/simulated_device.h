// A simulated Android device: what the game's Android side would be, run on the desktop so the
// ad layer, the analytics and the remote configuration can be seen and tested there.
//
//   auto device = SimulatedDevice::Install(context, profile);
//
// puts it behind the context's Android bridge (activity, package manager, move-to-back, the
// online configuration agent, the analytics agent, the notification receiver) and its SDK
// provider (one simulated SDK per ad network, and the share dialog), and shows its test ads on
// an overlay of its own. Every call that reaches it is kept in calls() and logged, and so is
// every address the game opens (Activity.startActivity), which leaves the desktop alone.
//
// Time on the device is the game's frame time: a load that takes 0.5 s answers 30 frames
// later, and never inside the call that asked for it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device_profile.h"
#include "platform/device/java_call_log.h"
#include "platform/device/test_ad_overlay.h"

namespace hexfit {

class Context;

class SimulatedDevice : public std::enable_shared_from_this<SimulatedDevice> {
 public:
  static std::shared_ptr<SimulatedDevice> Install(Context& context, DeviceProfile profile,
                                                  const TestAdLook& look = {});
  SimulatedDevice(Context& context, DeviceProfile profile);
  ~SimulatedDevice();
  SimulatedDevice(const SimulatedDevice&) = delete;
  SimulatedDevice& operator=(const SimulatedDevice&) = delete;

  // What an address the game opens becomes: Activity.startActivity(kViewAction, address).
  static constexpr const char* kViewAction = "android.intent.action.VIEW";

  Context& context() const { return context_; }
  const DeviceProfile& profile() const { return profile_; }
  // What a test changes while the device runs (a network that starts filling, say); loads
  // asked for from then on follow it.
  DeviceProfile& mutableProfile() { return profile_; }
  JavaCallLog& calls() { return calls_; }
  // The overlay the test ads are drawn on; null once the world is being torn down.
  TestAdOverlay* overlay() const;

  // --- what scripts change while the game runs
  // The parameter holds `text` from now on, whether or not the others have arrived yet.
  void SetParam(const std::string& name, const std::string& text);
  void InstallPackage(const std::string& name);
  void RemovePackage(const std::string& name);

  // --- the Java side's state
  // The online configuration agent was asked to fetch; the parameters arrive params_delay
  // seconds later.
  void RequestOnlineConfig();
  // What getConfigParams answers now: empty for a name the device does not hold and for every
  // name before the parameters have arrived.
  std::string ConfigParam(const std::string& name) const;
  bool ParamsArrived() const;
  const std::vector<std::string>& packages() const { return profile_.packages; }
  // Alarms the notification receiver was asked for, as startAlarm received them.
  struct Alarm {
    int64_t index = 0;
    std::string ticker, title, content;
    int64_t seconds = 0;
  };
  const std::vector<Alarm>& alarms() const { return alarms_; }
  void AddAlarm(Alarm alarm) { alarms_.push_back(std::move(alarm)); }

  // --- time
  // Runs `fn` `seconds` of frame time from now, and in a later frame in any case.
  void After(double seconds, std::function<void()> fn);
  // Runs what is due; the context calls it at the start of every frame.
  void Tick();

  // The network's name as a person reads it ("admob" → "AdMob").
  static std::string DisplayName(const std::string& network);

 private:
  struct Task {
    double due = 0;
    int64_t frame = 0;
    uint64_t order = 0;
    std::function<void()> fn;
  };

  Context& context_;
  DeviceProfile profile_;
  JavaCallLog calls_;
  std::map<std::string, std::string> changedParams_;
  double paramsDue_ = -1;  // frame time at which the parameters arrive; -1: never asked
  std::vector<Alarm> alarms_;
  std::vector<Task> tasks_;
  uint64_t nextOrder_ = 0;
  Live<TestAdOverlay> overlay_;
  uint64_t urlHandler_ = 0;
};

}  // namespace hexfit
