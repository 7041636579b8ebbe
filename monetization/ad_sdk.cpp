#include "monetization/ad_sdk.h"

#include <charconv>

#include "foundation/game_save_data.h"
#include "foundation/utils.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace hexfit {

// Only the video count and two switches are carried over. The adapters have a single owner and
// cannot be copied, so a copy starts without them, without a configuration and not yet
// initialised.
AdSdk::AdSdk(const AdSdk& other)
    : Singleton<AdSdk>(other),
      PopVideoTimes(other.PopVideoTimes),
      showSelfAd(other.showSelfAd),
      uiMoreDialogShow(other.uiMoreDialogShow) {}

void AdSdk::Init(GameObject& go) {
  if (isInited) {
    LogInfo("Already init adsdk!");
    canvasGo = &go;
    return;
  }
  isInited = true;
  canvasGo = &go;
  AndroidBridge& bridge = context().bridge();
  if (!bridge.IsAvailable()) return;

  activity = bridge.CurrentActivity();
  bridge.CallStatic(kUmengAgentClass, "init", {activity});
  bridge.CallStatic(kUmengAgentClass, "setDebugMode", {true});
  umengClass = true;
  onlineConf = bridge.CallStatic(kOnlineConfigClass, "getInstance").AsObject();
  if (onlineConf) {
    onlineConf->Call("updateOnlineConfig", {activity});
    onlineConf->Call("setDebugMode", {true});
  }
  adConfg = std::make_unique<AdConfig>();
  StartRoutine(DelayInitAdConf());
}

Routine AdSdk::DelayInitAdConf() {
  while (true) {
    co_await WaitSeconds(1);
    adConfg->ParseProvider();
    adConfg->ParseAdOpts();
    if (adConfg->isInit) break;
  }
  // The check request and the ad networks that it lets start come with the networks
  // themselves; until then a run shows no ads, which is what a refused check means too.
  LogInfo("DelayInitAdConf: providers arrived, no ad network is built into this version");
}

void AdSdk::CallUmeng(const std::string& method, const BridgeArgs& args) {
  if (!umengClass) return;
  context().bridge().CallStatic(kUmengAgentClass, method, args);
}

void AdSdk::OnPause() {
  CallUmeng("onPause", {activity});
  pauseTime_ = Utils::GetUnixTime();
}

void AdSdk::OnResume() {
  CallUmeng("onResume", {activity});
  if (!adConfg) return;
  double minutes = static_cast<double>(Utils::GetUnixTime() - pauseTime_) / 60.0;
  if (minutes >= adConfg->menuVideoInterval) ShowSwitchMenuVideo();
}

void AdSdk::UmengStartLevel(const std::string& umengid) {
  CallUmeng("startLevel", {umengid});
}
void AdSdk::UmengFinishLevel(const std::string& umengid) {
  CallUmeng("finishLevel", {umengid});
}
void AdSdk::UmengFailLevel(const std::string& umengid) {
  CallUmeng("failLevel", {umengid});
}
void AdSdk::UmengOnEvent(const std::string& key, const std::string& value) {
  CallUmeng("onEvent", {activity, key, value});
}
void AdSdk::UmengOnEvent(const std::string& key) {
  CallUmeng("onEvent", {activity, key});
}

void AdSdk::ShowSwitchMenuVideo() {
  if (!adConfg) return;
  LogInfo(std::string("Enter ShowSwitchMenuVideo\nSwitch = ") +
          (adConfg->showVideo ? "True" : "False"));
  int64_t last = LastSwitchVideoTime();
  int64_t now = Utils::GetUnixTime();
  double minutes = static_cast<double>(now - last) / 60.0;
  if (!(minutes > adConfg->menuVideoInterval) || !adConfg->showVideo || !IsVideoReady()) return;
  SaveSwitchVideoTime(now);
  ShowRewardedVideo();
}

// Kept as Unix seconds in a JSON text: a text in the device's date format could not be read
// back after the user changes that format.
int64_t AdSdk::LastSwitchVideoTime() {
  GameSaveData* save = GameSaveData::Instance();
  if (!save || !save->Exist(kLastDTKey)) return 0;
  // Read as it is written: a JSON text, quotes and all.
  LoadResult<std::string> stored = save->Load<std::string>(kLastDTKey);
  const std::string text = stored.value.value_or("");
  int64_t parsed = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (stored.failed() || text.empty() || ec != std::errc() || p != text.data() + text.size()) {
    LogWarning(std::string("AdSdk: the stored \"") + kLastDTKey +
               "\" is no time; the switch video counts as never shown");
    return 0;
  }
  return parsed;
}

void AdSdk::SaveSwitchVideoTime(int64_t unixSeconds) {
  if (GameSaveData* save = GameSaveData::Instance()) {
    save->Save(kLastDTKey, std::to_string(unixSeconds));
  }
}

void AdSdk::ShowSmartInterstitial(int times) {
  if (!adConfg || adConfg->showInterval < 1 || times % adConfg->showInterval != 0) return;
  // No ad network is built in yet, so no interstitial or video is ever ready.
  LogInfo("ShowSmartInterstitial: no ad ready");
}

void AdSdk::ShowRewardedVideo() {
  if (!adConfg) {
    LogInfo("adConfg.showRewardedVideo: False\n adConfg.showVideoTimes: 0");
    return;
  }
  LogInfo(std::string("adConfg.showRewardedVideo: ") +
          (adConfg->showRewardedVideo ? "True" : "False") +
          "\n adConfg.showVideoTimes: " + std::to_string(adConfg->showVideoTimes));
  if (!adConfg->showRewardedVideo || PopVideoTimes > adConfg->showVideoTimes) return;
  // Nothing is picked while no network has a video loaded; the counter stays as it is.
}

// Tests the cap alone; whether a video is loaded is for IsVideoReady to say.
bool AdSdk::canWatchVideo() {
  // Without a configuration no video can come, so the player is told so.
  return adConfg && adConfg->showVideoTimes >= PopVideoTimes;
}

bool AdSdk::IsVideoReady() {
  return false;
}

void AdSdk::ShowBanner() {}
void AdSdk::HideBanner() {}
void AdSdk::ShowInterstitial() {}

void AdSdk::ShowQuit() {
  // Without cross-promotion the plain quit window is the answer; with none, the background.
  if (screens && screens->ShowQuitWindow()) return;
  SentToBack();
}

void AdSdk::SentToBack() {
  if (activity) context().bridge().MoveTaskToBack();
}

void AdSdk::ShowMore() {
  if (screens) screens->ShowMoreGames();
}

void AdSdk::ShowRate() {
  OpenUrl(std::string("market://details?id=") + kPackageName);
}

bool AdSdk::IsShowSelfAd() {
  // Cross-promotion is not built in yet: it never has an ad to show.
  return false;
}

bool AdSdk::IsShowRewardBoard() {
  return false;
}

// True only for names whose entry in "ad_provider" was "1", and false until that parameter has
// arrived.
bool AdSdk::IsShowProvider(const std::string& provider) {
  if (!adConfg || !adConfg->isInit) return false;
  for (const std::string& p : adConfg->providers) {
    if (p == provider) return true;
  }
  return false;
}

bool AdSdk::IsAdConfInited() {
  return adConfg && adConfg->isInit;
}

std::string AdSdk::GetOnlineParam(const std::string& key) {
  if (!onlineConf) return "";
  // A missing value and an empty one both come back as "", so callers cannot tell them apart.
  return onlineConf->Call("getConfigParams", {activity, key}).AsString().value_or("");
}

ParamList AdSdk::GetRemoteConfig(const std::string& key) {
  if (!adConfg) return {};
  return AdConfig::ParserParams(GetOnlineParam(key));
}

std::string AdSdk::GetFbShareUrl() {
  if (!adConfg) return kDefaultShareUrl;
  ParamList opts = adConfg->GetFBShareOpts();
  // The last "url" entry wins here, while the readers of "app_opts" below take the first.
  const std::string* url = AdConfig::LastMatch(opts, "url");
  return url ? *url : kDefaultShareUrl;
}

std::vector<int> AdSdk::GetNotificationContent() {
  std::vector<int> hours{24, 72, 120};
  if (!adConfg) return hours;
  bool enabled = false;
  for (const auto& [key, value] : adConfg->GetNotification()) {
    if (key == "exe") {
      // The order of the entries matters: "exe=1;timespan=12" gives {12}, but "timespan=12;exe=1"
      // keeps the default hours because the switch comes too late.
      enabled = value == "1";
    } else if (key == "timespan" && enabled) {
      // A strict read: an item that is not a whole number is skipped with a warning rather
      // than scheduling a reminder at a guessed hour.
      hours.clear();
      for (const std::string& item : Utils::SplitStr(value).value_or(std::vector<std::string>{})) {
        int h = 0;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), h);
        // from_chars stops at the first character it cannot use, so "12h" would read as 12;
        // comparing the end pointer rejects it. A number too large for an int sets the error code.
        // If every item is rejected, the list comes back empty and the defaults do not return.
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

int AdSdk::GetRatePopTimes() {
  if (!adConfg) return 0;
  ParamList opts = adConfg->GetAppOpts();
  const std::string* v = AdConfig::FirstMatch(opts, "rate_pop");
  // No configuration and no entry both give 0.
  return v ? Utils::ParserInt(*v, 0) : 0;
}

bool AdSdk::IsForceRedirect() {
  if (!adConfg) return false;
  ParamList opts = adConfg->GetAppOpts();
  const std::string* v = AdConfig::FirstMatch(opts, "force_redirect");
  return v && Utils::ParserInt(*v, 0) == 1;
}

std::string AdSdk::GetRedirectUrl() {
  if (!adConfg) return "";
  ParamList opts = adConfg->GetAppOpts();
  const std::string* v = AdConfig::FirstMatch(opts, "redirect_url");
  return v ? *v : "";
}

bool AdSdk::IsFilterIp() {
  if (!adConfg) return true;
  ParamList opts = adConfg->GetIpFilterOpts();
  const std::string* v = AdConfig::FirstMatch(opts, "exe");
  // The filter is on unless an entry says otherwise, so missing parameters leave the check
  // required. Any value other than "1" switches it off.
  return v ? *v == "1" : true;
}

std::string AdSdk::GetCheckUrl() {
  if (!adConfg) return "";
  ParamList opts = adConfg->GetIpFilterOpts();
  const std::string* v = AdConfig::FirstMatch(opts, "check");
  // An empty result keeps the gate from sending a request.
  return v ? *v : "";
}

}  // namespace hexfit
