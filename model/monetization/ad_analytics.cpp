/*
 * Forwards analytics calls to the Android agent's static methods, with Call as the gate that drops
 * them, unqueued, until Start has run.
 */
#include "model/monetization/ad_analytics.h"

#include "platform/engine/context.h"

namespace hexfit {

void AdAnalytics::Start(AndroidBridge& bridge, BridgeObjectHandle activity) {
  // Kept because pauses, resumes and custom events pass the activity along with each call.
  activity_ = std::move(activity);
  bridge.CallStatic(kAgentClass, "init", {activity_});
  bridge.CallStatic(kAgentClass, "setDebugMode", {true});
  // Set last, so nothing goes through Call before the agent's init.
  started_ = true;
}

void AdAnalytics::Call(const std::string& method, const BridgeArgs& args) {
  // Returns before the context is touched, so early calls need no bridge.
  if (!started_) return;
  Context::Current().bridge().CallStatic(kAgentClass, method, args);
}

void AdAnalytics::OnPause() {
  Call("onPause", {activity_});
}
void AdAnalytics::OnResume() {
  Call("onResume", {activity_});
}
void AdAnalytics::StartLevel(const std::string& id) {
  Call("startLevel", {id});
}
void AdAnalytics::FinishLevel(const std::string& id) {
  Call("finishLevel", {id});
}
void AdAnalytics::FailLevel(const std::string& id) {
  Call("failLevel", {id});
}
void AdAnalytics::OnEvent(const std::string& key, const std::string& value) {
  Call("onEvent", {activity_, key, value});
}
void AdAnalytics::OnEvent(const std::string& key) {
  Call("onEvent", {activity_, key});
}

}  // namespace hexfit
