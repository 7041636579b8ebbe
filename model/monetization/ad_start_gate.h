// The start-up gate: no ad network starts before the online parameters have arrived and the
// check server has allowed ads for this run.
//
//   1. once a second, read "ad_provider" until it has arrived; then parse the rest of the ad
//      configuration once (switches, limits, each network's ids and weights)
//   2. have the reminders scheduled, now that their hours are in
//   3. if the filter is on and there is a check address, send the check; only an answer that
//      reads as 0 starts the networks
//
// The decision holds for the run: the check is sent at most once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/routine.h"

namespace hexfit {

class AdConfig;
class HttpFetch;
class OnlineParams;

class AdStartGate {
 public:
  // Where the gate stands, as the mediation debugger shows it.
  enum class State { idle, waitingForParams, checkSent, adsOn, adsOff };
  State state = State::idle;
  std::string detail;  // the check's address and answer, or why ads are off

  // What the gate has done at its steps, by the one that runs it.
  struct Steps {
    std::function<void()> scheduleReminders;
    std::function<void()> startAds;
    std::function<void(const std::string&)> note;  // a line for the debugger's recent events
  };

  // The gate, as a routine that waits across frames on the ad manager's object.
  Routine Run(AdConfig& config, OnlineParams& params, Steps steps);

 private:
  Routine AwaitParams(AdConfig& config, OnlineParams& params);
  // Sends the check to `check` and waits for its answer; `showAds` says whether it was 0.
  Routine Check(const std::string& check, bool& showAds, const Steps& steps);
  static int Answer(const HttpFetch& fetch);
};

}  // namespace hexfit
