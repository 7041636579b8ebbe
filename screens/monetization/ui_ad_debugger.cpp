/*
 * Builds a diagnostic overlay's text from the ad manager's current state and writes it into the
 * bound labels. Update handles the key and, while the panel is active, lets Refresh run about four
 * times a second; Open refreshes at once. Refresh passes the ad manager to static functions, one
 * for each of its sections, which return strings and touch no label. Those that read the
 * configuration return a notice when there is none.
 */
#include "screens/monetization/ui_ad_debugger.h"

#include <cmath>
#include <cstdio>

#include "model/monetization/ad_sdk.h"
#include "model/progression/data_statistics.h"
#include "model/promotion/self_ad.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/engine/scroll_view.h"
#include "platform/services/log.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

// Four times a second is plenty for a person to read, and costs nothing between.
constexpr double kRefreshSeconds = 0.25;
// Written as byte escapes so the separator does not depend on the encoding of the source file.
constexpr const char* kDot = " \xC2\xB7 ";

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", s);
  return text;
}

// One kind of ad: its state, the failures in a row, how long the last answer took, and the
// last error an SDK gave.
std::string FormatState(AdBase::LoadState state, int failures, const AdBase::LoadRecord& load) {
  std::string text = AdBase::StateName(state);
  // Parts with nothing to tell are left out: zero failures, a negative latency, an empty error. A
  // latency of 0 still counts as an answer and reads "0.0 s".
  if (failures > 0) text += " \xC3\x97 " + std::to_string(failures);
  if (load.latency >= 0) text += " (answered in " + Seconds(load.latency) + ")";
  if (!load.lastError.empty()) text += ", last error \"" + OneLine(load.lastError) + "\"";
  return text;
}

std::string Id(const std::string& id) {
  return id.empty() ? "-" : id;
}

std::string Switch(const char* name, bool on) {
  return std::string(name) + (on ? " 1" : " 0");
}

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Needs sdk.adConfg to be set; PacingText checks that before it calls this.
std::string InterstitialLine(const AdSdk& sdk, bool gameUnderWay) {
  const AdConfig& c = *sdk.adConfg;
  const int wins = sdk.mediation.WinsUntilInterstitial(gameUnderWay);
  if (wins < 0) return "interstitial: never (times is below 1)";
  std::string text = "interstitial: every " + Plural(c.showInterval, "game", "games") + "; ";
  if (wins == 1) {
    text += gameUnderWay ? "may come with this level's win" : "may come with the next win";
  } else {
    // The win that may bring the ad is not counted among those without one: with wins at 3 this
    // reads "may come 3 wins from now (2 wins without one first)".
    text += "may come " + std::to_string(wins) + " wins from now (" +
            Plural(wins - 1, "win", "wins") + " without one first)";
  }
  // The upper bound is one below the setting: a delay of 5 reads "shown 0 to 4 s after the win",
  // and a delay of 1 reads "0 to 0".
  text += c.delay <= 0 ? ", shown at once"
                       : ", shown 0 to " + std::to_string(c.delay - 1) + " s after the win";
  // The note appears only when both switches are off; either one alone suppresses it.
  if (!c.showInterstitial && !c.showVideo) text += "\n   (full_on and video_on are 0: none shows)";
  return text;
}

}  // namespace

// The panel's own active flag is the only record of being open, so there is no second state to
// keep in step. An unbound panel counts as closed.
bool UIAdDebugger::IsOpen() const {
  return panel && panel->activeSelf();
}

void UIAdDebugger::Open() {
  if (!panel) return;
  // Above whatever else shows, test ads included.
  gameObject().SetAsLastSibling();
  panel->SetActive(true);
  Refresh();
  if (scroll) {
    // Movement left over from an earlier drag is stopped first, or it could carry the list away
    // from the top again. This comes after Refresh, so the position is set with the new text
    // already in the labels.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
  }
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
  // Time is added only while the panel is open, and Refresh zeroes it, so a refresh from Open also
  // starts a new interval. With frames of 0.1 s the third one reaches 0.3 and refreshes; the 0.05
  // s beyond the limit is dropped, not carried over.
  sinceRefresh_ += context().deltaTime();
  if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

// The shown panel is checked as well as the statistics, so a battle still marked as under way
// behind another panel does not count.
bool UIAdDebugger::GameUnderWay() const {
  const DataStatistics* stats = DataStatistics::Existing();
  const Navigator* nav = Navigator::Current();
  return stats && stats->battleUnderWay() && nav && nav->IsShown(Panel::game);
}

void UIAdDebugger::Refresh() {
  sinceRefresh_ = 0;
  AdSdk* sdk = AdSdk::Existing();
  // Without an ad manager the labels keep whatever text they had.
  if (!sdk) return;
  // Assigns only when the text differs, so a section that has not changed leaves its label
  // untouched on each refresh. Unbound labels are skipped.
  auto set = [](Text* t, std::string text) {
    if (t && t->text != text) t->text = std::move(text);
  };
  set(gateState, GateStateText(*sdk));
  set(gateDetail, sdk->gate.detail);
  set(switches, SwitchText(*sdk));
  set(networks, NetworkText(*sdk));
  set(pacing, PacingText(*sdk, GameUnderWay()));
  set(params, ParamText(*sdk));
  set(events, EventText(*sdk));
  SelfAd* selfAd = SelfAd::Existing();
  set(promotionState, selfAd ? selfAd->stage : "not started");
  set(promotion, selfAd ? selfAd->Summary() : "");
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
  // Reached only by a value outside the listed states. The switch has no default, which lets a
  // compiler warn when a new state is not handled.
  return "?";
}

std::string UIAdDebugger::SwitchText(const AdSdk& sdk) {
  if (!sdk.adConfg) return "no configuration";
  const AdConfig& c = *sdk.adConfg;
  // The configuration object can exist before its values are read, so its fields are not shown as
  // settings until isInit is true.
  if (!c.isInit) return "not read yet (the parameters have not arrived)";
  return Switch("banner_on", c.showBanner) + kDot + Switch("full_on", c.showInterstitial) + kDot +
         Switch("video_on", c.showVideo) + kDot + Switch("rewardedvideo_on", c.showRewardedVideo) +
         "\ntimes " + std::to_string(c.showInterval) + kDot + "delay " + std::to_string(c.delay) +
         " s" + kDot + "video_cap " + std::to_string(c.showVideoTimes) + kDot + "video_menu " +
         std::to_string(c.menuVideoInterval) + " min";
}

std::string UIAdDebugger::NetworkText(const AdSdk& sdk) {
  // This return also protects the pop_back below, which is undefined on an empty string; past it,
  // at least one network has added its closing newline.
  if (sdk.adList.empty()) return "no network started";
  std::string text;
  for (const auto& ad : sdk.adList) {
    std::string interstitial =
        FormatState(ad->interstitialState, ad->interstitialFailedTimes, ad->interstitialLoad);
    // Cross-promotion loads nothing on request: its promotion is ready once a picture is cached.
    if (ad->ToString() == "own") {
      interstitial = ad->IsInterstitalLoaded() ? "loaded" : "no picture yet";
    }
    // The banner mark compares pointers, so it goes to the very adapter that currentBanner points
    // to, and to none when that is null. The video line passes 0 as its failure count and so never
    // shows one.
    text +=
        "<color=#FFD23F>" + ad->ToString() + "</color>   weights b " +
        std::to_string(ad->priorityBanner) + kDot + "f " +
        std::to_string(ad->priorityInterstitial) + kDot + "v " + std::to_string(ad->priorityVideo) +
        (ad.get() == sdk.currentBanner ? "   <color=#74E38F>banner showing</color>" : "") +
        "\n   ids " + Id(ad->idBanner) + kDot + Id(ad->idInterstitail) + kDot + Id(ad->idVideo) +
        "\n   banner " + FormatState(ad->bannerState, ad->bannerFailedTimes, ad->bannerLoad) +
        "\n   interstitial " + interstitial + "\n   video " +
        FormatState(ad->videoState, 0, ad->videoLoad) + "\n";
  }
  text.pop_back();
  return text;
}

std::string UIAdDebugger::PacingText(const AdSdk& sdk, bool gameUnderWay) {
  if (!sdk.adConfg) return "no configuration";
  const AdConfig& c = *sdk.adConfg;
  std::string text = InterstitialLine(sdk, gameUnderWay);
  // Both the raw video_cap and the number the mediation lets start are printed, so a difference
  // between them can be seen.
  const int perRun = sdk.mediation.VideosPerRun();
  text += "\nrewarded videos: ";
  if (!c.showRewardedVideo) {
    text += "off (rewardedvideo_on is 0)";
  } else {
    text += std::to_string(sdk.PopVideoTimes) + " started, " +
            std::to_string(sdk.mediation.VideosLeftUnderCap()) + " of " + std::to_string(perRun) +
            " left this run (video_cap " + std::to_string(c.showVideoTimes) + " lets " +
            std::to_string(perRun) + " start)";
  }
  text += "\nswitch video: ";
  if (!c.showVideo) return text + "off (video_on is 0)";
  if (sdk.mediation.SwitchVideoDue()) return text + "may play at the next menu";
  // Rounded up to a tenth of a minute and held at 0.1 or more, so a wait that is not over never
  // reads as 0: 2.31 becomes 2.4, and 0.02 becomes 0.1.
  const double minutes =
      std::max(0.1, std::ceil(sdk.mediation.MinutesUntilSwitchVideo() * 10) / 10);
  return text + "in " + LogNumber(minutes) + " minutes (video_menu " +
         std::to_string(c.menuVideoInterval) + ")";
}

std::string UIAdDebugger::ParamText(const AdSdk& sdk) {
  if (!sdk.adConfg) return "no configuration";
  // Parameters that have not arrived are told apart from parameters that arrived with none held.
  // The second return also keeps the text non-empty for the pop_back below.
  if (!sdk.params.arrived()) return "not arrived yet";
  if (sdk.params.held().empty()) return "none read since they arrived";
  std::string text;
  for (const auto& [name, value] : sdk.params.held()) {
    text += "<color=#FFD23F>" + OneLine(name) +
            "</color> = " + (value.empty() ? std::string("(empty)") : OneLine(value)) + "\n";
  }
  text.pop_back();
  return text;
}

std::string UIAdDebugger::EventText(const AdSdk& sdk) {
  // Guards the pop_back as in NetworkText; even an empty event adds its newline.
  if (sdk.recentEvents.empty()) return "none yet";
  std::string text;
  for (const std::string& e : sdk.recentEvents) text += e + "\n";
  text.pop_back();
  return text;
}

void UIAdDebugger::RemapReferences(const ReferenceMap& map) {
  map.Fix(panel);
  map.Fix(scroll);
  // The list holds the addresses of the fields, so Fix changes the members themselves and not
  // copies. A label added to the class must be added here too.
  for (Text** t : {&gateState, &gateDetail, &switches, &networks, &pacing, &events, &promotionState,
                   &promotion, &params}) {
    map.Fix(*t);
  }
}

}  // namespace hexfit
