/*
 * Answers the game's questions from named parameter texts. The readers go through First or List,
 * which parse what Text or Read supplies, and Read is the one place that asks the agent for a
 * value. Start has to come first, since until then Read gives an empty text.
 */
#include "model/monetization/online_params.h"

#include <charconv>

#include "foundation/app_identity.h"
#include "foundation/utils.h"
#include "platform/services/log.h"

namespace hexfit {

BridgeObjectHandle OnlineParams::Start(AndroidBridge& bridge, BridgeObjectHandle activity) {
  // Kept because every later getConfigParams call passes the activity again.
  activity_ = std::move(activity);
  agent_ = bridge.CallStatic(kAgentClass, "getInstance").AsObject();
  if (agent_) {
    agent_->Call("updateOnlineConfig", {activity_});
    agent_->Call("setDebugMode", {true});
  }
  return agent_;
}

std::string OnlineParams::Read(const std::string& name) {
  if (!agent_) return "";
  return agent_->Call("getConfigParams", {activity_, name}).AsString().value_or("");
}

std::string OnlineParams::Text(const std::string& name) {
  if (!arrived_) return Read(name);
  auto it = texts_.find(name);
  // An empty answer is kept too, so a missing parameter is not asked for again until Changed.
  if (it == texts_.end()) it = texts_.emplace(name, Read(name)).first;
  return it->second;
}

ParamList OnlineParams::List(const std::string& name) {
  if (!arrived_) return AdConfig::ParserParams(Read(name));
  auto it = lists_.find(name);
  // Going through Text puts the raw text into texts_ as well, so held() also shows parameters that
  // were read only as lists.
  if (it == lists_.end()) it = lists_.emplace(name, AdConfig::ParserParams(Text(name))).first;
  return it->second;
}

void OnlineParams::Arrived() {
  arrived_ = true;
  Changed();
}

void OnlineParams::Changed() {
  texts_.clear();
  lists_.clear();
}

std::string OnlineParams::FbShareUrl() {
  ParamList opts = List("fb_share");
  const std::string* url = AdConfig::LastMatch(opts, "url");
  return url ? *url : kAppShareUrl;
}

std::vector<int> OnlineParams::NotificationHours() {
  std::vector<int> hours = DefaultNotificationHours();
  bool enabled = false;
  // Entries count in their order: a "timespan" is used only after an "exe" of "1", and a later one
  // replaces an earlier one. Items 12, x and 48 give 12 and 48; if no item is a number the result
  // is empty, not the defaults.
  for (const auto& [key, value] : List("notification")) {
    if (key == "exe") {
      enabled = value == "1";
    } else if (key == "timespan" && enabled) {
      // A strict read: an item that is not a whole number is skipped with a warning rather
      // than scheduling a reminder at a guessed hour.
      hours.clear();
      for (const std::string& item : Utils::SplitStr(value).value_or(std::vector<std::string>{})) {
        int h = 0;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), h);
        // from_chars stops at the first character it cannot use, so "12h" reads as 12 with p short
        // of the end; the end check is what rejects it.
        if (ec != std::errc() || p != item.data() + item.size() || item.empty()) {
          LogWarning("notification timespan item is not a whole number: '" + item + "'");
          continue;
        }
        hours.push_back(h);
        LogInfo("TimeSpan Online!!!!!" + item);
      }
    }
  }
  return hours;
}

std::optional<std::string> OnlineParams::First(const std::string& param, const std::string& key) {
  const ParamList opts = List(param);
  const std::string* v = AdConfig::FirstMatch(opts, key);
  // The match points into the local list, so its text is copied out before the list goes.
  return v ? std::optional<std::string>(*v) : std::nullopt;
}

int OnlineParams::RatePopTimes() {
  std::optional<std::string> v = First("app_opts", "rate_pop");
  return v ? Utils::ParserInt(*v, 0) : 0;
}

bool OnlineParams::ForceRedirect() {
  std::optional<std::string> v = First("app_opts", "force_redirect");
  return v && Utils::ParserInt(*v, 0) == 1;
}

std::string OnlineParams::RedirectUrl() {
  return First("app_opts", "redirect_url").value_or("");
}

bool OnlineParams::FilterIp() {
  LogIpFilter();
  std::optional<std::string> v = First("ip_filter", "exe");
  // With no "exe" entry, as when there is no agent, the filter is on; any value other than "1"
  // turns it off.
  return v ? *v == "1" : true;
}

std::string OnlineParams::CheckUrl() {
  LogIpFilter();
  return First("ip_filter", "check").value_or("");
}

void OnlineParams::LogIpFilter() {
  LogInfo("GetIpFilterOpts adConfStr: " + Text("ip_filter"));
}

}  // namespace hexfit
