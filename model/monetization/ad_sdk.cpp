#include "model/monetization/ad_sdk.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "model/engagement/alarm_receiver.h"
#include "foundation/utils.h"
#include "model/monetization/ad_weighted_pick.h"
#include "model/monetization/adapters/ad_admob.h"
#include "model/monetization/adapters/ad_facebook.h"
#include "model/monetization/adapters/ad_iron_src.h"
#include "model/monetization/adapters/ad_slate.h"
#include "model/monetization/adapters/ad_vungle.h"
#include "model/monetization/adapters/self_ad_wrapper.h"
#include "model/promotion/ad_reward_board.h"
#include "model/promotion/self_ad.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/services/http_client.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"
#include "model/progression/data_statistics.h"

namespace hexfit {
namespace {

std::unique_ptr<AdBase> MakeAdapter(const std::string& name) {
  if (name == "own") return std::make_unique<SelfAdWrapper>();
  if (name == "admob") return std::make_unique<AdAdmob>();
  if (name == "fb") return std::make_unique<AdFacebook>();
  if (name == "vg") return std::make_unique<AdVungle>();
  if (name == "sld") return std::make_unique<AdSlate>();
  if (name == "ironsrc") return std::make_unique<AdIronSrc>();
  return nullptr;
}

std::string NameOf(const AdBase* ad) {
  return ad ? ad->ToString() : std::string();
}

}  // namespace

AdSdk::AdSdk(const AdSdk& other)
    : Singleton<AdSdk>(other),
      PopVideoTimes(other.PopVideoTimes),
      showSelfAd(other.showSelfAd),
      uiMoreDialogShow(other.uiMoreDialogShow) {}

DateTime AdSdk::Now() const {
  return context().clock().Local();
}

void AdSdk::NoteAdEvent(const std::string& what) {
  DateTime now = Now();
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d ", now.hour, now.minute, now.second);
  recentEvents.push_back(stamp + what);
  while (recentEvents.size() > kRecentEvents) recentEvents.pop_front();
}

// --- start-up

void AdSdk::Init(GameObject& go) {
  if (isInited) {
    LogInfo("Already init adsdk!");
    canvasGo = &go;
    for (auto& ad : adList) ad->ChangeParent(&go);
    return;
  }
  isInited = true;
  canvasGo = &go;
  AndroidBridge& bridge = context().bridge();
  if (bridge.IsAvailable()) {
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
  // Made on every platform; only the gate, which runs where the bridge is, schedules anything.
  AlarmReceiver::Instance();
}

void AdSdk::ScheduleReminders() {
  if (AlarmReceiver* reminders = AlarmReceiver::Instance()) reminders->SetNotifications();
}

Routine AdSdk::DelayInitAdConf() {
  gateState = GateState::waitingForParams;
  gateDetail = "polling \"ad_provider\" every second";
  while (true) {
    co_await WaitSeconds(1);
    adConfg->ParseProvider();
    adConfg->ParseAdOpts();
    if (adConfg->isInit) break;
  }
  ScheduleReminders();

  bool showAds = false;
  const std::string check = GetCheckUrl();
  if (IsFilterIp() && !check.empty()) {
    // Appended as it is: the address is the configuration's, the package name our own.
    const std::string url = check + "?req=" + kPackageName;
    gateState = GateState::checkSent;
    gateDetail = url;
    NoteAdEvent("gate: check sent");
    // The HTTP client's time-outs end a check that never answers, as a failure: ads stay off.
    std::shared_ptr<HttpFetch> fetch = context().http().Fetch(url);
    while (!fetch->IsDone()) co_await WaitSeconds(0.1);
    if (!fetch->Error().empty()) {
      LogWarning("DelayInitAdConf: the check request failed: " + fetch->Error());
    }
    const std::string body = fetch->Error().empty() ? fetch->Text() : std::string();
    const int answer = Utils::ParserInt(body, -1);
    LogInfo("DelayInitAdConf chekcUrl resp: " + std::to_string(answer));
    showAds = answer == 0;
    gateDetail = "check answered " + std::to_string(answer) +
                 (fetch->Error().empty() ? "" : " (" + OneLine(fetch->Error()) + ")");
  } else {
    gateDetail = IsFilterIp() ? "no check address" : "filter switched off: no check";
  }
  gateState = showAds ? GateState::adsOn : GateState::adsOff;
  NoteAdEvent(showAds ? "gate: ads on" : "gate: ads off");
  if (showAds) StartRoutine(InitAds());
}

Routine AdSdk::InitAds() {
  const std::vector<std::string> providers = adConfg->providers;
  for (const std::string& name : providers) {
    LogInfo("InitAds ad = " + name);
    if (name == "own") showSelfAd = true;
    if (std::unique_ptr<AdBase> ad = MakeAdapter(name)) {
      AdBase* raw = ad.get();
      raw->Init(canvasGo, adConfg.get(),
                [this](AdBase& from, AdBase::AdEvent e) { OnAdEvent(from, e); });
      adList.push_back(std::move(ad));
      NoteAdEvent(name + " started");
    }
    co_await WaitSeconds(0.1);
  }
}

void AdSdk::OnAdEvent(AdBase& /*ad*/, AdBase::AdEvent adEvent) {
  // The network that raised the event plays no part: the draw decides again.
  switch (adEvent) {
    case AdBase::AdEvent::interstitial_closed:
      ShowBanner();
      break;
    case AdBase::AdEvent::interstitial_opened:
      if (currentBanner) {
        currentBanner->HideBanner();
        currentBanner = nullptr;
      }
      break;
    case AdBase::AdEvent::banner_loaded:
      if (!currentBanner) ShowBanner();
      break;
    default:
      break;
  }
}

void AdSdk::CallUmeng(const std::string& method, const BridgeArgs& args) {
  if (!umengClass) return;
  context().bridge().CallStatic(kUmengAgentClass, method, args);
}

void AdSdk::OnPause() {
  CallUmeng("onPause", {activity});
  pauseDT = Now();
}

void AdSdk::OnResume() {
  CallUmeng("onResume", {activity});
  if (!adConfg) return;
  if (MinutesBetween(pauseDT, Now()) >= adConfg->menuVideoInterval) ShowSwitchMenuVideo();
}

// --- analytics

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

// --- ads

void AdSdk::ShowSwitchMenuVideo() {
  if (!adConfg) return;
  LogInfo(std::string("Enter ShowSwitchMenuVideo\nSwitch = ") + TrueFalse(adConfg->showVideo));
  if (std::optional<DateTime> stored = ReadLastDT()) lastDT = *stored;
  if (!(MinutesBetween(lastDT, Now()) > adConfg->menuVideoInterval) || !adConfg->showVideo ||
      !IsVideoReady()) {
    return;
  }
  lastDT = Now();
  WriteLastDT(lastDT);
  NoteAdEvent("switch video");
  ShowRewardedVideo();
}


void AdSdk::ShowSmartInterstitial(int times) {
  if (!adConfg || adConfg->showInterval < 1 || times % adConfg->showInterval != 0) return;
  struct Entry {
    AdBase* ad;
    bool video;
  };
  std::vector<Entry> entries;
  WeightedPick pick;
  for (auto& ad : adList) {
    const bool interstitial = ad->IsInterstitalLoaded();
    const bool video = ad->IsVideoLoaded();
    LogInfo("ShowSmartInterstitial ad: " + ad->ToString() + ", IsInterstitalLoaded: " +
            TrueFalse(interstitial) + ", IsVideoLoaded: " + TrueFalse(video));
    if (adConfg->showInterstitial && interstitial) {
      pick.Add(true, ad->priorityInterstitial);
      entries.push_back({ad.get(), false});
    }
    if (adConfg->showVideo && video) {
      pick.Add(true, ad->priorityVideo);
      entries.push_back({ad.get(), true});
    }
  }
  const int chosen = pick.Draw("ShowSmartInterstitial ");
  if (chosen < 0) return;
  const Entry& e = entries[static_cast<size_t>(chosen)];
  NoteAdEvent("smart interstitial: " + e.ad->ToString() + (e.video ? " video" : " interstitial"));
  if (e.video) {
    e.ad->ShowVideo();
  } else {
    StartRoutine(DelayShowInterstitial(e.ad));
  }
}

void AdSdk::ShowInterstitial() {
  if (!adConfg) return;
  WeightedPick pick;
  for (auto& ad : adList) {
    const bool loaded = ad->IsInterstitalLoaded();
    const int total = pick.Add(loaded, ad->priorityInterstitial);
    LogInfo("ad = " + ad->ToString() + ", IsInterstitalLoaded = " + TrueFalse(loaded) +
            ", priority = " + std::to_string(ad->priorityInterstitial) +
            ", total = " + std::to_string(total));
  }
  const int chosen = pick.Draw("");
  if (chosen >= 0) StartRoutine(DelayShowInterstitial(adList[static_cast<size_t>(chosen)].get()));
}

Routine AdSdk::DelayShowInterstitial(AdBase* ad) {
  if (adConfg->delay <= 0) {
    co_await NextFrame();
  } else {
    co_await WaitSeconds(Utils::GetRandomInt(adConfg->delay));
  }
  ad->ShowInterstitial();
}

Routine AdSdk::DelayShowVideo(AdBase* ad) {
  co_await WaitSeconds(Utils::GetRandomInt(2));
  ad->ShowVideo();
}

void AdSdk::ShowRewardedVideo() {
  if (!adConfg) {
    LogInfo("adConfg.showRewardedVideo: False\n adConfg.showVideoTimes: 0");
    return;
  }
  LogInfo(std::string("adConfg.showRewardedVideo: ") + TrueFalse(adConfg->showRewardedVideo) +
          "\n adConfg.showVideoTimes: " + std::to_string(adConfg->showVideoTimes));
  if (!adConfg->showRewardedVideo || PopVideoTimes > adConfg->showVideoTimes) return;
  WeightedPick pick;
  for (auto& ad : adList) {
    const bool loaded = ad->IsVideoLoaded();
    const int total = pick.Add(loaded, ad->priorityVideo);
    LogInfo("ad = " + ad->ToString() + ", IsVideoLoaded = " + TrueFalse(loaded) + ", priority = " +
            std::to_string(ad->priorityVideo) + ", total = " + std::to_string(total));
  }
  const int chosen = pick.Draw("");
  if (chosen < 0) return;
  currentVideo = adList[static_cast<size_t>(chosen)].get();
  currentVideo->videoFinish = false;
  NoteAdEvent("rewarded video: " + currentVideo->ToString());
  currentVideo->ShowRewardedVideo();
  ++PopVideoTimes;
}

bool AdSdk::canWatchVideo() {
  // Without a configuration no video can come, so the player is told so.
  return adConfg && adConfg->showVideoTimes >= PopVideoTimes;
}

bool AdSdk::IsVideoReady() {
  for (auto& ad : adList) {
    if (ad->IsVideoLoaded()) return true;
  }
  return false;
}

bool AdSdk::IsShowingQuitDialog() {
  const bool showing = screens && screens->IsPromotionQuitShowing();
  LogInfo(std::string("IsShowingQuitDialog isShowing: ") + TrueFalse(showing));
  return showing;
}

bool AdSdk::IsShowingMoreDialog() {
  LogInfo(std::string("IsShowingMoreDialog isShowing: ") + TrueFalse(uiMoreDialogShow));
  return uiMoreDialogShow;
}

void AdSdk::ShowBanner() {
  const bool quitShowing = IsShowingQuitDialog();
  LogInfo(std::string("AfterClose cbDialogClose before, IsShowingQuitDialog = ") +
          TrueFalse(quitShowing));
  if (!adConfg || !adConfg->showBanner || quitShowing || IsShowingMoreDialog()) return;
  WeightedPick pick;
  for (auto& ad : adList) {
    const bool loaded = ad->IsBannerLoaded();
    const int total = pick.Add(loaded, ad->priorityBanner);
    LogInfo("ad = " + ad->ToString() + ", IsBannerLoaded = " + TrueFalse(loaded) + ", priority = " +
            std::to_string(ad->priorityBanner) + ", total = " + std::to_string(total));
  }
  const int chosen = pick.Draw("");
  if (chosen < 0) return;
  AdBase* ad = adList[static_cast<size_t>(chosen)].get();
  if (ad->ToString() == NameOf(currentBanner)) return;
  LogInfo("Refresh banner hide current banner");
  if (currentBanner) currentBanner->HideBanner();
  currentBanner = ad;
  NoteAdEvent(ad->ToString() + " banner shown");
  ad->ShowBanner();
}

void AdSdk::HideBanner() {
  if (!currentBanner) return;
  currentBanner->HideBanner();
  currentBanner = nullptr;
}

void AdSdk::DeleteCurrentVideo() {
  if (!currentVideo) return;
  currentVideo->videoFinish = false;
  currentVideo = nullptr;
}

void AdSdk::ShowSelfAd(const SelfAdIconData& iconData) {
  SelfAd* selfAd = SelfAd::Existing();
  std::optional<SelfAdUnit> unit = selfAd ? selfAd->GetAvaiableAd(iconData, true) : std::nullopt;
  if (!unit) return;
  for (auto& ad : adList) {
    LogInfo("ad.ToString: " + ad->ToString());
    if (ad->ToString() != "own") continue;
    if (auto* own = dynamic_cast<SelfAdWrapper*>(ad.get())) {
      NoteAdEvent("own promotion: " + unit->assetName);
      own->ShowInterstitial(&*unit);
    }
    return;
  }
}

void AdSdk::ShowQuit() {
  SelfAd* selfAd = showSelfAd ? SelfAd::Existing() : nullptr;
  // A configuration whose "show" is not "true" switches the promotion off everywhere, the quit
  // dialog included, however many of its pictures are cached.
  std::optional<SelfAdUnit> unit =
      selfAd && selfAd->inited ? selfAd->GetAvaiableAd("quit", true) : std::nullopt;
  if (unit && screens) {
    if (currentBanner) {
      currentBanner->HideBanner();
      currentBanner = nullptr;
    }
    if (screens->ShowPromotionQuit(*unit, [this] { ShowBanner(); })) {
      NoteAdEvent("own quit dialog: " + unit->assetName);
      return;
    }
  }
  // The plain quit window is the answer without a promotion; without one, the background.
  if (screens && screens->ShowQuitWindow()) return;
  SentToBack();
}

void AdSdk::SentToBack() {
  if (activity) activity->Call("moveTaskToBack", {true});
}

void AdSdk::ShowMore() {
  if (screens) screens->ShowMoreGames();
}

void AdSdk::ShowRate() {
  OpenUrl(std::string("market://details?id=") + kPackageName);
}

bool AdSdk::IsShowSelfAd() {
  SelfAd* selfAd = SelfAd::Existing();
  return adConfg && selfAd && selfAd->IsShowAd() && IsShowProvider("own");
}

bool AdSdk::IsShowRewardBoard() {
  SelfAd* selfAd = SelfAd::Existing();
  AdRewardBoard* board = AdRewardBoard::Existing();
  return selfAd && selfAd->inited && IsShowProvider("own") && board && board->inited;
}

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

// --- pacing

int AdSdk::GamesUntilInterstitial() {
  if (!adConfg || adConfg->showInterval < 1) return -1;
  DataStatistics* stats = DataStatistics::Existing();
  const int played = stats ? stats->playTimes() : 0;
  // The win of game `played` (if it is being played) is the next to ask.
  const int r = played % adConfg->showInterval;
  return r == 0 ? 0 : adConfg->showInterval - r;
}

int AdSdk::VideosLeftUnderCap() {
  if (!adConfg) return 0;
  return std::max(0, adConfg->showVideoTimes + 1 - PopVideoTimes);
}

double AdSdk::MinutesUntilSwitchVideo() {
  if (!adConfg) return 0;
  return std::max(0.0, adConfg->menuVideoInterval - MinutesBetween(lastDT, Now()));
}

// --- online parameters

std::string AdSdk::GetOnlineParam(const std::string& key) {
  if (!onlineConf) return "";
  return onlineConf->Call("getConfigParams", {activity, key}).AsString().value_or("");
}

ParamList AdSdk::GetRemoteConfig(const std::string& key) {
  if (!adConfg) return {};
  return AdConfig::ParserParams(GetOnlineParam(key));
}

std::string AdSdk::GetFbShareUrl() {
  if (!adConfg) return kDefaultShareUrl;
  ParamList opts = adConfg->GetFBShareOpts();
  const std::string* url = AdConfig::LastMatch(opts, "url");
  return url ? *url : kDefaultShareUrl;
}

std::vector<int> AdSdk::GetNotificationContent() {
  std::vector<int> hours{24, 72, 120};
  if (!adConfg) return hours;
  bool enabled = false;
  for (const auto& [key, value] : adConfg->GetNotification()) {
    if (key == "exe") {
      enabled = value == "1";
    } else if (key == "timespan" && enabled) {
      // A strict read: an item that is not a whole number is skipped with a warning rather
      // than scheduling a reminder at a guessed hour.
      hours.clear();
      for (const std::string& item : Utils::SplitStr(value).value_or(std::vector<std::string>{})) {
        int h = 0;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), h);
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
  return v ? *v == "1" : true;
}

std::string AdSdk::GetCheckUrl() {
  if (!adConfg) return "";
  ParamList opts = adConfg->GetIpFilterOpts();
  const std::string* v = AdConfig::FirstMatch(opts, "check");
  return v ? *v : "";
}

}  // namespace hexfit
