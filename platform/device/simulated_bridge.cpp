/*
 * Stands in for the device's Java side: static calls, constructions and calls on objects are
 * recorded in the device's call log first, then answered from its state where an answer is known.
 * The bridge itself handles static calls, while objects derived from one base handle theirs
 * through two overridable hooks, one for methods and one for fields. Whatever is not recognised
 * yields an empty value instead of an error. The bridge owns a share of the device; the objects it
 * hands out refer to it weakly, so one the game keeps does not prolong the device's life.
 */
#include "platform/device/simulated_bridge.h"

#include "platform/device/simulated_device.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// Both names are compared whole, package included, although the log shows just their last part.
constexpr const char* kAlarmReceiver = "com.velmar.notification.AlarmReceiver";
constexpr const char* kOnlineConfigAgent = "com.umeng.onlineconfig.OnlineConfigAgent";

// A Java object of the device. Get("<kind>") names it for the call log.
class DeviceObject : public BridgeObject {
 public:
  DeviceObject(std::weak_ptr<SimulatedDevice> device, std::string javaClass, std::string kind)
      : device_(std::move(device)), javaClass_(std::move(javaClass)), kind_(std::move(kind)) {}

  // Recording comes before Answer, so a method no subclass knows still shows up in the log. Once
  // the device is gone the call is neither recorded nor answered.
  BridgeValue Call(const std::string& method, const BridgeArgs& args) override {
    std::shared_ptr<SimulatedDevice> device = device_.lock();
    if (!device) return {};
    device->calls().Record(javaClass_, method, args);
    return Answer(*device, method, args);
  }
  // Field reads are not logged. The angle brackets keep this name apart from real fields, since
  // Java identifiers cannot contain them.
  BridgeValue Get(const std::string& field) override {
    if (field == "<kind>") return kind_;
    return Field(field);
  }

 protected:
  // These defaults make the base usable by itself, as NewObject does for an arbitrary class.
  virtual BridgeValue Answer(SimulatedDevice&, const std::string&, const BridgeArgs&) { return {}; }
  virtual BridgeValue Field(const std::string&) { return {}; }
  std::weak_ptr<SimulatedDevice> device_;

 private:
  std::string javaClass_;
  std::string kind_;
};

class ApplicationInfo final : public DeviceObject {
 public:
  ApplicationInfo(std::weak_ptr<SimulatedDevice> device, std::string packageName)
      : DeviceObject(std::move(device), "android.content.pm.ApplicationInfo", "applicationInfo"),
        packageName_(std::move(packageName)) {}

 protected:
  BridgeValue Field(const std::string& field) override {
    return field == "packageName" ? BridgeValue(packageName_) : BridgeValue();
  }

 private:
  std::string packageName_;
};

class PackageManager final : public DeviceObject {
 public:
  explicit PackageManager(std::weak_ptr<SimulatedDevice> device)
      : DeviceObject(device, "android.content.pm.PackageManager", "packageManager") {}

 protected:
  BridgeValue Answer(SimulatedDevice& device, const std::string& method,
                     const BridgeArgs&) override {
    if (method != "getInstalledApplications") return {};
    // A new object is made for each package on every call. Two installed packages give a list of
    // two; none gives an empty list, which is still a list and not an empty value.
    BridgeValue::List apps;
    for (const std::string& name : device.packages()) {
      apps.emplace_back(BridgeObjectHandle(std::make_shared<ApplicationInfo>(device_, name)));
    }
    return apps;
  }
};

class Activity final : public DeviceObject {
 public:
  explicit Activity(std::weak_ptr<SimulatedDevice> device)
      : DeviceObject(device, "android.app.Activity", "activity") {}

 protected:
  BridgeValue Answer(SimulatedDevice& device, const std::string& method,
                     const BridgeArgs&) override {
    if (method == "getPackageManager") {
      return BridgeObjectHandle(std::make_shared<PackageManager>(device_));
    }
    if (method == "moveTaskToBack") {
      // The task leaves the screen the way the front end showing the game can do it, and the
      // activity is paused as Android pauses it, just after; `resume` brings it back.
      device.context().MoveToBack();
      Context& context = device.context();
      // The pause is queued, so the game gets `true` back before it is told that it is paused.
      device.After(0, [&context] { context.SendApplicationPause(true); });
      return true;
    }
    return {};
  }
};

class OnlineConfigAgent final : public DeviceObject {
 public:
  explicit OnlineConfigAgent(std::weak_ptr<SimulatedDevice> device)
      : DeviceObject(device, kOnlineConfigAgent, "onlineConfigAgent") {}

 protected:
  BridgeValue Answer(SimulatedDevice& device, const std::string& method,
                     const BridgeArgs& args) override {
    if (method == "updateOnlineConfig") {
      device.RequestOnlineConfig();
    } else if (method == "getConfigParams") {
      // A name the service does not hold, or a call of the wrong shape, reads as empty.
      std::string name = args.size() == 2 ? args[1].AsString().value_or("") : "";
      // The first argument is the activity and is not looked at: getConfigParams(activity,
      // "ad_provider") looks up "ad_provider".
      return device.ConfigParam(name);
    }
    return {};
  }
};

}  // namespace

// The member order in the class matters: `device_` is declared first, so it is already set when
// the two objects are built from it.
SimulatedBridge::SimulatedBridge(std::shared_ptr<SimulatedDevice> device)
    : device_(std::move(device)),
      activity_(std::make_shared<Activity>(device_)),
      onlineConfig_(std::make_shared<OnlineConfigAgent>(device_)) {}

SimulatedBridge::~SimulatedBridge() = default;

BridgeValue SimulatedBridge::CallStatic(const std::string& className, const std::string& method,
                                        const BridgeArgs& args) {
  device_->calls().Record(className, method, args);
  if (className == kOnlineConfigAgent && method == "getInstance") return onlineConfig_;
  if (className == kAlarmReceiver && method == "startAlarm") {
    // The count is checked before the arguments are indexed up to 4. An argument of the wrong type
    // does not reject the alarm; it falls back to 0 or to an empty text.
    if (args.size() != 5) {
      LogWarning("[device] AlarmReceiver.startAlarm takes five arguments; the alarm is not set");
      return {};
    }
    SimulatedDevice::Alarm alarm;
    alarm.index = args[0].AsInt().value_or(0);
    alarm.ticker = args[1].AsString().value_or("");
    alarm.title = args[2].AsString().value_or("");
    alarm.content = args[3].AsString().value_or("");
    alarm.seconds = args[4].AsInt().value_or(0);
    device_->AddAlarm(std::move(alarm));
  }
  return {};
}

// A field read is logged in the form of a call without arguments, "Class.field".
BridgeValue SimulatedBridge::GetStatic(const std::string& className, const std::string& field) {
  device_->calls().Record(className, field);
  return {};
}

// Any class name is accepted. For "com.velmar.notification.AlarmReceiver" the object's kind is
// "AlarmReceiver"; calls on it are recorded and answer nothing.
BridgeObjectHandle SimulatedBridge::NewObject(const std::string& className,
                                              const BridgeArgs& args) {
  device_->calls().Record(className, "<init>", args);
  return std::make_shared<DeviceObject>(device_, className, JavaCallLog::ShortClass(className));
}

// The same activity is returned each time, and asking for it is not logged.
BridgeObjectHandle SimulatedBridge::CurrentActivity() {
  return activity_;
}

}  // namespace hexfit
