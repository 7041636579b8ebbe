// The way to the app's Android side: calls on Java classes and objects by name, as the analytics,
// ad and notification code needs them. The desktop build has none; its bridge says it is absent
// and every call comes back empty, so Android-only features simply stay idle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hexfit {

class BridgeObject;
using BridgeObjectHandle = std::shared_ptr<BridgeObject>;

// A value crossing the bridge: nothing (void, null, or no bridge), a bool, a whole number, a
// floating-point number, a text, a Java object, or an array of values.
class BridgeValue {
 public:
  using List = std::vector<BridgeValue>;

  BridgeValue() = default;
  BridgeValue(bool value) : value_(value) {}
  BridgeValue(int value) : value_(static_cast<int64_t>(value)) {}
  BridgeValue(int64_t value) : value_(value) {}
  BridgeValue(double value) : value_(value) {}
  BridgeValue(std::string value) : value_(std::move(value)) {}
  BridgeValue(const char* value) : value_(std::string(value)) {}
  BridgeValue(BridgeObjectHandle value);
  BridgeValue(List value) : value_(std::move(value)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  std::optional<bool> AsBool() const;
  std::optional<int64_t> AsInt() const;
  std::optional<double> AsDouble() const;  // whole numbers too
  std::optional<std::string> AsString() const;
  BridgeObjectHandle AsObject() const;  // null unless it holds an object
  const List* AsList() const;           // null unless it holds an array

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, BridgeObjectHandle, List> value_;
};

using BridgeArgs = std::vector<BridgeValue>;

// A Java object held on our side.
class BridgeObject {
 public:
  virtual ~BridgeObject() = default;
  virtual BridgeValue Call(const std::string& method, const BridgeArgs& args = {}) = 0;
  virtual BridgeValue Get(const std::string& field) = 0;
};

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  virtual bool IsAvailable() const = 0;
  // `className` in Java's dotted form, "com.velmar.notification.AlarmReceiver".
  virtual BridgeValue CallStatic(const std::string& className, const std::string& method,
                                 const BridgeArgs& args = {}) = 0;
  virtual BridgeValue GetStatic(const std::string& className, const std::string& field) = 0;
  virtual BridgeObjectHandle NewObject(const std::string& className,
                                       const BridgeArgs& args = {}) = 0;
  // The activity the game runs in; null without a bridge.
  virtual BridgeObjectHandle CurrentActivity() = 0;

  // Helpers built on the calls above, so a bridge only has to provide those.
  // The activity's package manager; null without a bridge.
  BridgeObjectHandle PackageManager();
  // Package names of the installed applications, in the order the package manager lists them;
  // empty without a bridge.
  std::vector<std::string> InstalledPackages();
  // Sends the game to the background, as the home button would. False when it could not.
  bool MoveTaskToBack();
};

class DesktopBridge final : public AndroidBridge {
 public:
  bool IsAvailable() const override { return false; }
  BridgeValue CallStatic(const std::string& className, const std::string& method,
                         const BridgeArgs& args = {}) override;
  BridgeValue GetStatic(const std::string& className, const std::string& field) override;
  BridgeObjectHandle NewObject(const std::string& className, const BridgeArgs& args = {}) override;
  BridgeObjectHandle CurrentActivity() override;

 private:
  // Many features try the bridge every frame or on every screen; one line says it is missing.
  void NoteAbsent(const std::string& what);
  bool noted_ = false;
};

}  // namespace hexfit
