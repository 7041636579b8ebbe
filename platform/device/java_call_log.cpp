/*
 * Turns each call on the simulated Java side into one log line and one stored entry that can be
 * counted later. Bridge arguments are first reduced to texts by ArgText, so both Record overloads
 * end in the one that takes strings, which shortens the class name, logs and stores. Count then
 * searches those stored entries by exact short name and leading argument texts.
 */
#include "platform/device/java_call_log.h"

#include <cstdio>

#include "platform/services/log.h"

namespace hexfit {

// Without a dot, rfind gives npos and the name comes back whole, so a name that is already short
// passes through unchanged.
std::string JavaCallLog::ShortClass(const std::string& javaClass) {
  size_t dot = javaClass.rfind('.');
  return dot == std::string::npos ? javaClass : javaClass.substr(dot + 1);
}

// The value is asked for one type after another and the first that answers decides the text, so
// the order of the tests matters.
std::string JavaCallLog::ArgText(const BridgeValue& value) {
  if (value.IsEmpty()) return "null";
  if (std::optional<bool> b = value.AsBool()) return *b ? "true" : "false";
  if (std::optional<int64_t> i = value.AsInt()) return std::to_string(*i);
  if (std::optional<double> d = value.AsDouble()) {
    char text[32];
    // %g keeps six significant digits: 0.5 becomes "0.5", but 1234567.0 becomes "1.23457e+06". A
    // test that compares arguments has to expect the rounded text.
    std::snprintf(text, sizeof text, "%g", *d);
    return text;
  }
  if (std::optional<std::string> s = value.AsString()) return *s;
  if (BridgeObjectHandle o = value.AsObject()) {
    // Kind is read with Get rather than Call, because DeviceObject::Call records and would add an
    // entry while this one is being made.
    std::optional<std::string> kind = o->Get("<kind>").AsString();
    return kind.value_or("object");
  }
  if (const BridgeValue::List* list = value.AsList()) {
    return "[" + std::to_string(list->size()) + " items]";
  }
  return "?";
}

void JavaCallLog::Record(const std::string& javaClass, const std::string& method,
                         const BridgeArgs& args) {
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const BridgeValue& a : args) texts.push_back(ArgText(a));
  Record(javaClass, method, texts);
}

void JavaCallLog::Record(const std::string& javaClass, const std::string& method,
                         const std::vector<std::string>& args) {
  JavaCall call{ShortClass(javaClass) + "." + method, args};
  std::string line = kPrefix + call.name + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) line += ", ";
    line += "\"" + args[i] + "\"";
  }
  line += ")";
  // Arguments come from the remote configuration and the profile; the line stays one line.
  LogInfo(OneLine(line));
  // The stored arguments stay as they were given, without the quotes and the OneLine treatment of
  // the log line.
  calls_.push_back(std::move(call));
}

// A call with more arguments than asked for still matches, one with fewer does not. "*" needs an
// argument in its place: {"*"} skips a call made without arguments, while an empty list counts
// every call of that name.
size_t JavaCallLog::Count(const std::string& name,
                          const std::vector<std::string>& leadingArgs) const {
  size_t n = 0;
  for (const JavaCall& c : calls_) {
    if (c.name != name || c.args.size() < leadingArgs.size()) continue;
    bool match = true;
    for (size_t i = 0; i < leadingArgs.size() && match; ++i) {
      match = leadingArgs[i] == "*" || c.args[i] == leadingArgs[i];
    }
    if (match) ++n;
  }
  return n;
}

}  // namespace hexfit
