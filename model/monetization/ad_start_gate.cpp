#include "model/monetization/ad_start_gate.h"

#include "foundation/app_identity.h"
#include "foundation/utils.h"
#include "model/monetization/ad_config.h"
#include "model/monetization/online_params.h"
#include "platform/engine/context.h"
#include "platform/services/http_client.h"
#include "platform/services/log.h"

namespace hexfit {

Routine AdStartGate::AwaitParams(AdConfig& config, OnlineParams& params) {
  state = State::waitingForParams;
  detail = "polling \"ad_provider\" every second";
  while (true) {
    co_await WaitSeconds(1);
    config.ParseProvider();
    if (config.isInit) break;
  }
  // In: from now on every parameter is read once, and what steers ads is parsed once.
  params.Arrived();
  config.ParseAdOpts();
  config.ParseNetworks();
}

int AdStartGate::Answer(const HttpFetch& fetch) {
  if (!fetch.Error().empty()) {
    LogWarning("DelayInitAdConf: the check request failed: " + fetch.Error());
  }
  const std::string body = fetch.Error().empty() ? fetch.Text() : std::string();
  return Utils::ParserInt(body, -1);
}

Routine AdStartGate::Check(const std::string& check, bool& showAds, const Steps& steps) {
  // Appended as it is: the address is the configuration's, the package name our own.
  const std::string url = check + "?req=" + kAppPackageName;
  state = State::checkSent;
  detail = url;
  if (steps.note) steps.note("gate: check sent");
  // The HTTP client's time-outs end a check that never answers, as a failure: ads stay off.
  std::shared_ptr<HttpFetch> fetch = Context::Current().http().Fetch(url);
  while (!fetch->IsDone()) co_await WaitSeconds(0.1);
  const int answer = Answer(*fetch);
  LogInfo("DelayInitAdConf chekcUrl resp: " + std::to_string(answer));
  showAds = answer == 0;
  detail = "check answered " + std::to_string(answer) +
           (fetch->Error().empty() ? "" : " (" + OneLine(fetch->Error()) + ")");
}

Routine AdStartGate::Run(AdConfig& config, OnlineParams& params, Steps steps) {
  co_await AwaitParams(config, params);
  if (steps.scheduleReminders) steps.scheduleReminders();

  bool showAds = false;
  const std::string check = params.CheckUrl();
  const bool filter = params.FilterIp();
  if (filter && !check.empty()) {
    co_await Check(check, showAds, steps);
  } else {
    detail = filter ? "no check address" : "filter switched off: no check";
  }
  state = showAds ? State::adsOn : State::adsOff;
  if (steps.note) steps.note(showAds ? "gate: ads on" : "gate: ads off");
  if (showAds && steps.startAds) steps.startAds();
}

}  // namespace hexfit
