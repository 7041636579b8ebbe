/*
 * Reaches Android objects by method and field name through bridge values. An accessor returns an
 * empty result when the value holds another type, so PackageManager, InstalledPackages and
 * MoveTaskToBack can chain calls and end in a null handle, an empty list or false. DesktopBridge
 * serves devices without Android: its calls return empty values or null handles, which lead the
 * shared methods to those same results.
 */
#include "platform/services/android_bridge.h"

#include "platform/services/log.h"

namespace hexfit {
namespace {

// PackageManager.GET_META_DATA, the flag the game lists applications with.
constexpr int kGetMetaData = 0x80;

}  // namespace

BridgeValue::BridgeValue(BridgeObjectHandle value) {
  if (value) value_ = std::move(value);  // a null object is the empty value
}

std::optional<bool> BridgeValue::AsBool() const {
  if (const bool* b = std::get_if<bool>(&value_)) return *b;
  return std::nullopt;
}

std::optional<int64_t> BridgeValue::AsInt() const {
  if (const int64_t* i = std::get_if<int64_t>(&value_)) return *i;
  return std::nullopt;
}

// A stored integer is accepted too, exact up to 2^53; the other way round, AsInt gives nothing for
// a stored double.
std::optional<double> BridgeValue::AsDouble() const {
  if (const double* d = std::get_if<double>(&value_)) return *d;
  if (const int64_t* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
  return std::nullopt;
}

std::optional<std::string> BridgeValue::AsString() const {
  if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
  return std::nullopt;
}

BridgeObjectHandle BridgeValue::AsObject() const {
  if (const BridgeObjectHandle* o = std::get_if<BridgeObjectHandle>(&value_)) return *o;
  return nullptr;
}

const BridgeValue::List* BridgeValue::AsList() const {
  return std::get_if<List>(&value_);
}

BridgeObjectHandle AndroidBridge::PackageManager() {
  BridgeObjectHandle activity = CurrentActivity();
  return activity ? activity->Call("getPackageManager").AsObject() : nullptr;
}

std::vector<std::string> AndroidBridge::InstalledPackages() {
  std::vector<std::string> names;
  BridgeObjectHandle manager = PackageManager();
  if (!manager) return names;
  BridgeValue listed = manager->Call("getInstalledApplications", {kGetMetaData});
  const BridgeValue::List* applications = listed.AsList();
  if (!applications) return names;
  for (const BridgeValue& application : *applications) {
    // An entry that is not an object, or whose packageName is not a string, is left out, so the
    // result can be shorter than the list.
    BridgeObjectHandle info = application.AsObject();
    if (!info) continue;
    if (std::optional<std::string> name = info->Get("packageName").AsString()) {
      names.push_back(std::move(*name));
    }
  }
  return names;
}

bool AndroidBridge::MoveTaskToBack() {
  BridgeObjectHandle activity = CurrentActivity();
  // No activity, or an answer that is not a bool, counts as not moved.
  return activity && activity->Call("moveTaskToBack", {true}).AsBool().value_or(false);
}

void DesktopBridge::NoteAbsent(const std::string& what) {
  // The first call names itself in the log and the following ones stay silent, so code that calls
  // the bridge repeatedly does not flood it.
  if (noted_) return;
  noted_ = true;
  LogInfo("No Android bridge on this device; " + what + " and later calls do nothing");
}

BridgeValue DesktopBridge::CallStatic(const std::string& className, const std::string& method,
                                      const BridgeArgs& /*args*/) {
  NoteAbsent(className + "." + method);
  return {};
}

BridgeValue DesktopBridge::GetStatic(const std::string& className, const std::string& field) {
  NoteAbsent(className + "." + field);
  return {};
}

BridgeObjectHandle DesktopBridge::NewObject(const std::string& className,
                                            const BridgeArgs& /*args*/) {
  NoteAbsent("new " + className);
  return nullptr;
}

BridgeObjectHandle DesktopBridge::CurrentActivity() {
  NoteAbsent("the current activity");
  return nullptr;
}

}  // namespace hexfit
