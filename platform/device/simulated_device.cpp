/*
 * Puts a simulated Android device into a context and keeps it running on frame time. Install hands
 * the device to the context's bridge and SDK set, then hooks it to the start of each frame and to
 * the addresses the game opens. Delayed work goes in through After, waits in tasks_ and is run by
 * Tick. Online parameters come from the profile once their delay has passed, while values set by
 * scripts lie over them at once.
 */
#include "platform/device/simulated_device.h"

#include <algorithm>

#include "platform/device/simulated_bridge.h"
#include "platform/device/simulated_sdks.h"
#include "platform/engine/context.h"
#include "platform/engine/handler_guard.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace hexfit {

std::shared_ptr<SimulatedDevice> SimulatedDevice::Install(Context& context, DeviceProfile profile,
                                                          const TestAdLook& look) {
  // The warnings are read here because the next statement moves the profile into the device.
  for (const std::string& warning : profile.warnings) LogWarning(warning);
  auto device = std::make_shared<SimulatedDevice>(context, std::move(profile));
  TestAdOverlay& overlay = TestAdOverlay::Create(context, look);
  device->overlay_ = Live<TestAdOverlay>(&overlay);
  context.SetBridge(std::make_unique<SimulatedBridge>(device));
  context.SetSdks(std::make_unique<SimulatedSdks>(device));
  // The context owns the bridge that owns the device; the hook must not keep it alive past it.
  std::weak_ptr<SimulatedDevice> weak = device;
  context.AddFrameStartHook([weak] {
    // The locked pointer keeps the device alive until Tick returns, even if a task drops the last
    // other reference.
    if (std::shared_ptr<SimulatedDevice> d = weak.lock()) d->Tick();
  });
  // Addresses the game opens go to the device's activity, as an Android build's would: the
  // call is recorded and nothing opens on the desktop.
  device->urlHandler_ = SetUrlHandler([weak](const std::string& url) {
    std::shared_ptr<SimulatedDevice> d = weak.lock();
    if (!d) return false;
    d->calls().Record("android.app.Activity", "startActivity",
                      std::vector<std::string>{kViewAction, url});
    return true;
  });
  LogInfo(std::string(JavaCallLog::kPrefix) + "simulated Android device started: " +
          std::to_string(device->profile_.params.size()) + " online parameters, " +
          std::to_string(device->profile_.packages.size()) + " packages, " +
          std::to_string(device->profile_.networks.size()) + " ad networks described");
  return device;
}

SimulatedDevice::SimulatedDevice(Context& context, DeviceProfile profile)
    : context_(context), profile_(std::move(profile)) {}

SimulatedDevice::~SimulatedDevice() {
  ClearUrlHandler(urlHandler_);
}

TestAdOverlay* SimulatedDevice::overlay() const {
  return overlay_.get();
}

// Kept apart from the profile's own parameters, so ConfigParam can answer with it before those
// have arrived.
void SimulatedDevice::SetParam(const std::string& name, const std::string& text) {
  changedParams_[name] = text;
  LogInfo(std::string(JavaCallLog::kPrefix) + OneLine("online parameter " + name + " = " + text));
}

void SimulatedDevice::InstallPackage(const std::string& name) {
  if (std::find(profile_.packages.begin(), profile_.packages.end(), name) ==
      profile_.packages.end()) {
    profile_.packages.push_back(name);
  }
  LogInfo(std::string(JavaCallLog::kPrefix) + OneLine("package installed: " + name));
}

void SimulatedDevice::RemovePackage(const std::string& name) {
  // Takes out every copy of the name, so a profile that lists a package twice holds none
  // afterwards.
  std::erase(profile_.packages, name);
  LogInfo(std::string(JavaCallLog::kPrefix) + OneLine("package removed: " + name));
}

void SimulatedDevice::RequestOnlineConfig() {
  // A second request does not put off parameters that are on their way.
  if (paramsDue_ < 0) paramsDue_ = context_.time() + profile_.paramsDelay;
}

bool SimulatedDevice::ParamsArrived() const {
  // The first test is needed because any frame time would be past the -1 that means never asked.
  return paramsDue_ >= 0 && context_.time() >= paramsDue_;
}

std::string SimulatedDevice::ConfigParam(const std::string& name) const {
  if (auto it = changedParams_.find(name); it != changedParams_.end()) return it->second;
  if (!ParamsArrived()) return "";
  auto it = profile_.params.find(name);
  return it == profile_.params.end() ? "" : it->second;
}

// A negative delay counts as zero. The frame number lets Tick hold the task back to a later frame,
// and the running order number settles ties between equal due times.
void SimulatedDevice::After(double seconds, std::function<void()> fn) {
  tasks_.push_back({context_.time() + std::max(0.0, seconds), context_.frameCount(), nextOrder_++,
                    std::move(fn)});
}

void SimulatedDevice::Tick() {
  // Due tasks in the order they were asked for; what they schedule waits for a later frame.
  const double now = context_.time();
  const int64_t frame = context_.frameCount();
  // Due tasks are moved out before any of them runs, because a task may call After, and growing
  // tasks_ would invalidate the iterators of this loop.
  std::vector<Task> due;
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    // The small tolerance absorbs rounding in summed frame times, which could otherwise put a task
    // off by a frame. A task asked for in frame 10 with no delay runs in frame 11 at the earliest.
    if (it->due <= now + 1e-9 && it->frame < frame) {
      due.push_back(std::move(*it));
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
  // When a long frame makes several tasks due, one due at 1.9 runs before one due at 2.0 even if
  // it was asked for later.
  std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Task& t : due) GuardHandler("simulated device", [&t] { t.fn(); });
}

// A code not listed here is returned unchanged, so its ads still carry a name.
std::string SimulatedDevice::DisplayName(const std::string& network) {
  if (network == "admob") return "AdMob";
  if (network == "fb") return "Audience Network";
  if (network == "ironsrc") return "ironSource";
  if (network == "vg") return "Vungle";
  if (network == "sld") return "Slate Ads";
  return network;
}

}  // namespace hexfit
