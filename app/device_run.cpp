/*
 * Puts a simulated device behind the context and lets a script act on it and count the calls it
 * recorded. StartDeviceRun comes first, because InstallDeviceCommands needs the device it returns.
 * The hooks set there find the device again on every use, and the command hook passes its words to
 * RunDeviceCommand, which reports a failure through false and a one-line error.
 */
#include "app/device_run.h"

#include "layout/ad_debugger_layout.h"
#include "layout/image_set.h"
#include "model/monetization/ad_sdk.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/context.h"
#include "platform/script/script.h"
#include "screens/monetization/ui_ad_debugger.h"

namespace hexfit {
namespace {

UIAdDebugger* FindDebugger(Context& context) {
  return context.PersistentRoot().GetComponentInChildren<UIAdDebugger>(true);
}

}  // namespace

std::shared_ptr<SimulatedDevice> StartDeviceRun(Context& context, DeviceProfile profile) {
  TestAdLook look;
  // The test ads draw from the UI image set, so RunApp loads that set before it starts the device.
  look.imageSet = kUiImageSet;
  std::shared_ptr<SimulatedDevice> device =
      SimulatedDevice::Install(context, std::move(profile), look);
  // Made after the device's overlay, so it lies above the test ads.
  BuildAdDebugger(context);
  return device;
}

// Expects at least the command word in args, since it is read before any size check.
bool RunDeviceCommand(Context& context, SimulatedDevice& device,
                      const std::vector<std::string>& args, std::string& error) {
  const std::string& what = args[0];
  if (what == "param") {
    if (args.size() < 2) {
      error = "device param needs a NAME and a TEXT";
      return false;
    }
    // A missing TEXT stores an empty one, and words after the third are ignored.
    device.SetParam(args[1], args.size() > 2 ? args[2] : "");
    // The agent's word that its parameters changed, so the game reads them anew.
    if (AdSdk* sdk = AdSdk::Existing()) sdk->OnlineParamsChanged();
    return true;
  }
  if (what == "install" || what == "remove") {
    if (args.size() != 2) {
      error = "device " + what + " needs one package name";
      return false;
    }
    if (what == "install") {
      device.InstallPackage(args[1]);
    } else {
      device.RemovePackage(args[1]);
    }
    return true;
  }
  if (what == "debugger") {
    UIAdDebugger* debugger = FindDebugger(context);
    if (!debugger) {
      error = "this run has no mediation debugger";
      return false;
    }
    debugger->Toggle();
    return true;
  }
  error = "device takes param, install, remove or debugger";
  return false;
}

void InstallDeviceCommands(ScriptRunner& runner, std::shared_ptr<SimulatedDevice> device) {
  // Strong copies in the hooks would keep the device alive for as long as the runner holds them.
  std::weak_ptr<SimulatedDevice> weak = device;
  runner.device = [weak](Context& context, const std::vector<std::string>& args,
                         std::string& error) {
    std::shared_ptr<SimulatedDevice> d = weak.lock();
    if (!d) {
      error = "the simulated device is gone";
      return false;
    }
    return RunDeviceCommand(context, *d, args, error);
  };
  runner.countCalls = [weak](Context&, const std::string& call,
                             const std::vector<std::string>& args) -> int64_t {
    std::shared_ptr<SimulatedDevice> d = weak.lock();
    // With the device gone the count is 0 and no error is set, unlike in the command hook.
    return d ? static_cast<int64_t>(d->calls().Count(call, args)) : 0;
  };
}

}  // namespace hexfit
