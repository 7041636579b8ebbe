/*
 * Ties the ad services together and is the game's entry to them. Init starts analytics, online
 * parameters and configuration where the Android bridge is available, and a gate then decides when
 * reminders are scheduled and InitAds creates the adapters. From there adapter events come back
 * through OnAdEvent, which hides or redraws the banner, while requests to show ads pass on to the
 * mediation. Without the bridge no configuration is made here, so the queries that depend on it
 * give fixed fallback answers.
 */
#include "model/monetization/ad_sdk.h"

#include <cstdio>

#include "foundation/app_identity.h"
#include "model/engagement/alarm_receiver.h"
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
#include "platform/services/log.h"
#include "platform/services/url_opener.h"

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

// The reminders' delays: the configuration's while the ad manager lives.
std::vector<int> ReminderHours() {
  // The manager is looked up at each call instead of being captured, so this can stay installed as
  // delaySource when none exists.
  AdSdk* sdk = AdSdk::Existing();
  return sdk ? sdk->GetNotificationContent() : OnlineParams::DefaultNotificationHours();
}

}  // namespace

// Carries over two flags and the count of videos started, so the per-run cap keeps counting.
// Adapters, configuration and the started flag are not taken from the other object.
AdSdk::AdSdk(const AdSdk& other)
    : Singleton<AdSdk>(other),
      showSelfAd(other.showSelfAd),
      uiMoreDialogShow(other.uiMoreDialogShow) {
  PopVideoTimes = other.PopVideoTimes;
}

DateTime AdSdk::Now() const {
  return context().clock().Local();
}

void AdSdk::NoteAdEvent(const std::string& what) {
  DateTime now = Now();
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d ", now.hour, now.minute, now.second);
  // New events go in at the back and the oldest leave from the front, which keeps at most
  // kRecentEvents lines in time order.
  recentEvents.push_back(stamp + what);
  while (recentEvents.size() > kRecentEvents) recentEvents.pop_front();
}

// --- start-up

void AdSdk::Init(GameObject& go) {
  if (isInited) {
    LogInfo("Already init adsdk!");
    canvasGo = &go;
    // A repeated call starts nothing again; it moves the running adapters to the new object, and
    // those InitAds has yet to create get it through canvasGo.
    for (auto& ad : adList) ad->ChangeParent(&go);
    return;
  }
  isInited = true;
  canvasGo = &go;
  // Without this callback the mediation drops interstitials silently, because it starts their
  // delay through it.
  mediation.startRoutine = [this](Routine routine) { StartRoutine(std::move(routine)); };
  mediation.note = [this](const std::string& what) { NoteAdEvent(what); };
  AndroidBridge& bridge = context().bridge();
  if (bridge.IsAvailable()) StartAndroidParts(bridge);
  // Made on every platform; only the gate, which runs where the bridge is, schedules anything.
  if (AlarmReceiver* reminders = AlarmReceiver::Instance()) reminders->delaySource = ReminderHours;
}

void AdSdk::StartAndroidParts(AndroidBridge& bridge) {
  activity = bridge.CurrentActivity();
  analytics.Start(bridge, activity);
  umengClass = true;
  onlineConf = params.Start(bridge, activity);
  // The configuration reads through a borrowed pointer to params, and the mediation borrows the
  // configuration in turn. Its fields still hold their defaults here; the routine started below
  // hands it to the gate.
  adConfg = std::make_unique<AdConfig>(&params);
  mediation.config = adConfg.get();
  StartRoutine(DelayInitAdConf());
}

Routine AdSdk::DelayInitAdConf() {
  AdStartGate::Steps steps;
  steps.scheduleReminders = [] {
    if (AlarmReceiver* reminders = AlarmReceiver::Instance()) reminders->SetNotifications();
  };
  steps.startAds = [this] { StartRoutine(InitAds()); };
  steps.note = [this](const std::string& what) { NoteAdEvent(what); };
  // The gate receives the actions as callbacks, so it can decide when they run without knowing
  // this class.
  co_await gate.Run(*adConfg, params, std::move(steps));
}

Routine AdSdk::InitAds() {
  // A copy, because the loop suspends between networks and a change to the provider list meanwhile
  // would invalidate its iterators.
  const std::vector<std::string> providers = adConfg->providers;
  for (const std::string& name : providers) {
    LogInfo("InitAds ad = " + name);
    if (name == "own") showSelfAd = true;
    if (std::unique_ptr<AdBase> ad = MakeAdapter(name)) {
      // Set before Init, so the adapter can already reach its host while it starts.
      ad->host = this;
      ad->Init(canvasGo, adConfg.get(),
               [this](AdBase& from, AdBase::AdEvent e) { OnAdEvent(from, e); });
      // Added only after Init has returned, so no draw meets a half-started network. Moving the
      // pointer leaves the adapter at its address. An unknown name makes no adapter and is passed
      // over.
      adList.push_back(std::move(ad));
      NoteAdEvent(name + " started");
    }
    co_await WaitSeconds(0.1);
  }
}

void AdSdk::OnlineParamsChanged() {
  params.Changed();
  // The ids and weights are parsed again only after params has taken the change, since
  // ParseNetworks reads through it. Before the first provider parse there is nothing to refresh.
  if (adConfg && adConfg->isInit) adConfg->ParseNetworks();
}

void AdSdk::OnAdEvent(AdBase& /*ad*/, AdBase::AdEvent adEvent) {
  // The network that raised the event plays no part: the draw decides again.
  switch (adEvent) {
    case AdBase::AdEvent::interstitial_closed:
      ShowBanner();
      break;
    case AdBase::AdEvent::interstitial_opened:
      mediation.HideBanner();
      break;
    case AdBase::AdEvent::banner_loaded:
      // A load while a banner is showing is ignored; otherwise each refresh could switch networks.
      if (!currentBanner) ShowBanner();
      break;
    default:
      break;
  }
}

void AdSdk::OnPause() {
  analytics.OnPause();
  pauseDT = Now();
}

void AdSdk::OnResume() {
  analytics.OnResume();
  if (!adConfg) return;
  // This tests the length of the pause, and the mediation then tests the time since the last
  // switch video. With an interval of 10, a pause of exactly 10 minutes passes here, but the last
  // video must lie more than 10 back.
  if (MinutesBetween(pauseDT, Now()) >= adConfg->menuVideoInterval) ShowSwitchMenuVideo();
}

// --- analytics

void AdSdk::UmengStartLevel(const std::string& umengid) {
  analytics.StartLevel(umengid);
}
void AdSdk::UmengFinishLevel(const std::string& umengid) {
  analytics.FinishLevel(umengid);
}
void AdSdk::UmengFailLevel(const std::string& umengid) {
  analytics.FailLevel(umengid);
}
void AdSdk::UmengOnEvent(const std::string& key, const std::string& value) {
  analytics.OnEvent(key, value);
}
void AdSdk::UmengOnEvent(const std::string& key) {
  analytics.OnEvent(key);
}

// --- ads

void AdSdk::ShowSwitchMenuVideo() {
  mediation.ShowSwitchMenuVideo();
}
void AdSdk::ShowSmartInterstitial(int times) {
  mediation.ShowSmartInterstitial(times);
}
void AdSdk::ShowInterstitial() {
  mediation.ShowInterstitial();
}
void AdSdk::ShowRewardedVideo() {
  mediation.ShowRewardedVideo();
}
bool AdSdk::canWatchVideo() {
  return mediation.canWatchVideo();
}
bool AdSdk::IsVideoReady() {
  return mediation.IsVideoReady();
}
void AdSdk::HideBanner() {
  mediation.HideBanner();
}
void AdSdk::DeleteCurrentVideo() {
  mediation.DeleteCurrentVideo();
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
  // DrawBanner does not look at the banner switch or at open dialogs itself, so banner requests
  // have to come through here.
  if (!adConfg || !adConfg->showBanner || quitShowing || IsShowingMoreDialog()) return;
  mediation.DrawBanner();
}

// --- promotion

void AdSdk::ShowSelfAd(const SelfAdIconData& iconData) {
  SelfAd* selfAd = SelfAd::Existing();
  std::optional<SelfAdUnit> unit = selfAd ? selfAd->GetAvaiableAd(iconData, true) : std::nullopt;
  if (!unit) return;
  for (auto& ad : adList) {
    LogInfo("ad.ToString: " + ad->ToString());
    if (ad->ToString() != "own") continue;
    if (auto* own = dynamic_cast<SelfAdWrapper*>(ad.get())) {
      NoteAdEvent("own promotion: " + unit->assetName);
      // The pointer refers to the local unit, which lives until this method returns.
      own->ShowInterstitial(&*unit);
    }
    return;
  }
}

void AdSdk::ShowQuit() {
  // showSelfAd is set once InitAds reaches the "own" provider; until then the promotion is passed
  // over.
  SelfAd* selfAd = showSelfAd ? SelfAd::Existing() : nullptr;
  // A configuration whose "show" is not "true" switches the promotion off everywhere, the quit
  // dialog included, however many of its pictures are cached.
  std::optional<SelfAdUnit> unit =
      selfAd && selfAd->inited ? selfAd->GetAvaiableAd("quit", true) : std::nullopt;
  if (unit && screens) {
    mediation.HideBanner();
    // The callback brings a banner back after the dialog closes, to make up for the one hidden
    // above.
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
  // The argument true lets Android move the task back even when this activity is not its root.
  // Without an activity nothing happens.
  if (activity) activity->Call("moveTaskToBack", {true});
}

void AdSdk::ShowMore() {
  if (screens) screens->ShowMoreGames();
}

void AdSdk::ShowRate() {
  OpenUrl(std::string("market://details?id=") + kAppPackageName);
}

bool AdSdk::IsShowSelfAd() {
  SelfAd* selfAd = SelfAd::Existing();
  return adConfg && selfAd && selfAd->IsShowAd() && IsShowProvider("own");
}

bool AdSdk::IsShowRewardBoard() {
  SelfAd* selfAd = SelfAd::Existing();
  AdRewardBoard* board = AdRewardBoard::Existing();
  // Unlike IsShowSelfAd, this asks whether the promotion data and the board are loaded, not
  // whether an ad may show.
  return selfAd && selfAd->inited && IsShowProvider("own") && board && board->inited;
}

bool AdSdk::IsShowProvider(const std::string& provider) {
  if (!adConfg || !adConfg->isInit) return false;
  for (const std::string& p : adConfg->providers) {
    // The list holds only providers switched on with "1", so "own=0" answers false just as a
    // missing entry does.
    if (p == provider) return true;
  }
  return false;
}

bool AdSdk::IsAdConfInited() {
  return adConfg && adConfg->isInit;
}

// --- online parameters

std::string AdSdk::GetOnlineParam(const std::string& key) {
  // Reads params directly, with no test for a configuration, unlike the queries below.
  return params.Text(key);
}

ParamList AdSdk::GetRemoteConfig(const std::string& key) {
  if (!adConfg) return {};
  return params.List(key);
}

std::string AdSdk::GetFbShareUrl() {
  return adConfg ? params.FbShareUrl() : kAppShareUrl;
}

std::vector<int> AdSdk::GetNotificationContent() {
  return adConfg ? params.NotificationHours() : OnlineParams::DefaultNotificationHours();
}

int AdSdk::GetRatePopTimes() {
  return adConfg ? params.RatePopTimes() : 0;
}

bool AdSdk::IsForceRedirect() {
  return adConfg && params.ForceRedirect();
}

std::string AdSdk::GetRedirectUrl() {
  return adConfg ? params.RedirectUrl() : "";
}

bool AdSdk::IsFilterIp() {
  // Without a configuration the answer is true, whereas IsForceRedirect falls back to false.
  return adConfg ? params.FilterIp() : true;
}

std::string AdSdk::GetCheckUrl() {
  return adConfg ? params.CheckUrl() : "";
}

}  // namespace hexfit
