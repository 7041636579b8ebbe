// Every call that reaches the simulated device's Java side: written to the log with one fixed
// prefix, "[device] ", and kept for the run so scripts and tests can ask what the game called.
//
//   [device] UMGameAgent.finishLevel("Simple1")
//
// A call is named by the last part of its Java class and its method; its arguments are kept as
// texts (whole numbers and bools as written, Java objects by what they are: "activity").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/android_bridge.h"

namespace hexfit {

struct JavaCall {
  std::string name;  // "UMGameAgent.finishLevel"
  std::vector<std::string> args;
};

class JavaCallLog {
 public:
  static constexpr const char* kPrefix = "[device] ";

  // `javaClass` in either form, "com.umeng.analytics.game.UMGameAgent" or "UMGameAgent".
  void Record(const std::string& javaClass, const std::string& method,
              const std::vector<std::string>& args = {});
  void Record(const std::string& javaClass, const std::string& method, const BridgeArgs& args);

  const std::vector<JavaCall>& calls() const { return calls_; }
  // How many recorded calls have this name and start with these arguments; an argument "*"
  // stands for any (a text the game picks at random, say).
  size_t Count(const std::string& name, const std::vector<std::string>& leadingArgs = {}) const;

  // The text a bridge value is kept as.
  static std::string ArgText(const BridgeValue& value);
  static std::string ShortClass(const std::string& javaClass);

 private:
  std::vector<JavaCall> calls_;
};

}  // namespace hexfit
