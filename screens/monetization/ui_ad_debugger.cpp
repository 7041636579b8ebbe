#include "screens/monetization/ui_ad_debugger.h"

#include <cmath>

#include "model/monetization/ad_sdk.h"
#include "model/promotion/self_ad.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// Four times a second is plenty for a person to read, and costs nothing between.
constexpr double kRefreshSeconds = 0.25;

std::string FormatState(AdBase::LoadState state, int failures) {
  std::string text = AdBase::StateName(state);
  if (failures > 0) text += " \xC3\x97 " + std::to_string(failures);
  return text;
}

std::string Id(const std::string& id) {
  return id.empty() ? "-" : id;
}

}  // namespace

bool UIAdDebugger::IsOpen() const {
  return panel && panel->activeSelf();
}

void UIAdDebugger::Open() {
  if (!panel) return;
  // Above whatever else shows, test ads included.
  gameObject().SetAsLastSibling();
  panel->SetActive(true);
  Refresh();
  LogInfo("mediation debugger opened");
}

void UIAdDebugger::Close() {
  if (panel) panel->SetActive(false);
}

void UIAdDebugger::Toggle() {
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

void UIAdDebugger::Update() {
  // The key works only where there are ads to look at.
  if (context().input().KeyDown(Key::F9) && context().bridge().IsAvailable()) Toggle();
  if (!IsOpen()) return;
  sinceRefresh_ += context().deltaTime();
  if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

void UIAdDebugger::Refresh() {
  sinceRefresh_ = 0;
  AdSdk* sdk = AdSdk::Existing();
  if (!sdk) return;
  if (gateState) gateState->text = GateStateText(*sdk);
  if (gateDetail) gateDetail->text = sdk->gate.detail;
  if (networks) networks->text = NetworkText(*sdk);
  if (pacing) pacing->text = PacingText(*sdk);
  if (events) events->text = EventText(*sdk);
  SelfAd* selfAd = SelfAd::Existing();
  if (promotionState) promotionState->text = selfAd ? selfAd->stage : "not started";
  if (promotion) promotion->text = selfAd ? selfAd->Summary() : "";
}

std::string UIAdDebugger::GateStateText(const AdSdk& sdk) {
  switch (sdk.gate.state) {
    case AdStartGate::State::idle:
      return "not started";
    case AdStartGate::State::waitingForParams:
      return "waiting for parameters";
    case AdStartGate::State::checkSent:
      return "check sent";
    case AdStartGate::State::adsOn:
      return "ads on";
    case AdStartGate::State::adsOff:
      return "ads off";
  }
  return "?";
}

std::string UIAdDebugger::NetworkText(AdSdk& sdk) {
  if (sdk.adList.empty()) return "no network started";
  std::string text;
  for (auto& ad : sdk.adList) {
    std::string video = AdBase::StateName(ad->videoState);
    if (std::optional<bool> ready = ad->VideoReadyQuietly(); ready && *ready) video = "loaded";
    std::string interstitial = FormatState(ad->interstitialState, ad->interstitialFailedTimes);
    // Cross-promotion loads nothing on request: its promotion is ready once a picture is cached.
    if (ad->ToString() == "own") {
      interstitial = ad->IsInterstitalLoaded() ? "loaded" : "no picture yet";
    }
    text += "<color=#FFD23F>" + ad->ToString() + "</color>   weights b " +
            std::to_string(ad->priorityBanner) + " \xC2\xB7 f " +
            std::to_string(ad->priorityInterstitial) + " \xC2\xB7 v " +
            std::to_string(ad->priorityVideo) +
            (ad.get() == sdk.currentBanner ? "   <color=#74E38F>banner showing</color>" : "") +
            "\n   ids " + Id(ad->idBanner) + " \xC2\xB7 " + Id(ad->idInterstitail) + " \xC2\xB7 " +
            Id(ad->idVideo) + "\n   banner " + FormatState(ad->bannerState, ad->bannerFailedTimes) +
            " \xC2\xB7 interstitial " + interstitial + " \xC2\xB7 video " + video + "\n";
  }
  text.pop_back();
  return text;
}

std::string UIAdDebugger::PacingText(AdSdk& sdk) {
  if (!sdk.adConfg) return "no configuration";
  const AdConfig& c = *sdk.adConfg;
  std::string text;
  const int games = sdk.mediation.GamesUntilInterstitial();
  text += "interstitial: ";
  text += games < 0 ? "never (no interval)"
                    : "every " + std::to_string(c.showInterval) + " games, " +
                          (games == 0 ? std::string("after the next win")
                                      : std::to_string(games) + " more games first");
  text += "\nrewarded videos: " + std::to_string(sdk.PopVideoTimes) + " started, " +
          std::to_string(sdk.mediation.VideosLeftUnderCap()) + " left under the cap of " +
          std::to_string(c.showVideoTimes);
  const double minutes = sdk.mediation.MinutesUntilSwitchVideo();
  text += "\nswitch video: ";
  text += !c.showVideo   ? "off"
          : minutes <= 0 ? "may play now"
                         : "in " + LogNumber(std::ceil(minutes * 10) / 10) + " minutes";
  return text;
}

std::string UIAdDebugger::EventText(const AdSdk& sdk) {
  if (sdk.recentEvents.empty()) return "none yet";
  std::string text;
  for (const std::string& e : sdk.recentEvents) text += e + "\n";
  text.pop_back();
  return text;
}

}  // namespace hexfit
