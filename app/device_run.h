// A run of the game on a simulated Android device (--device FILE): the device behind the
// context's bridge and SDKs, the mediation debugger over everything, and the script commands
// that reach the device:
//
//   device param NAME TEXT    the online parameter holds TEXT from now on
//   device install PKG        the package is installed / removed
//   device remove PKG
//   device debugger           opens the mediation debugger, or closes it when it is open
//   expect-call CLASS.METHOD [ARG...]       the device recorded such a call
//   expect-calls N CLASS.METHOD [ARG...]    … exactly N times
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/device_profile.h"

namespace hexfit {

class Context;
class ScriptRunner;
class SimulatedDevice;

std::shared_ptr<SimulatedDevice> StartDeviceRun(Context& context, DeviceProfile profile);
bool RunDeviceCommand(Context& context, SimulatedDevice& device,
                      const std::vector<std::string>& args, std::string& error);
void InstallDeviceCommands(ScriptRunner& runner, std::shared_ptr<SimulatedDevice> device);

}  // namespace hexfit
