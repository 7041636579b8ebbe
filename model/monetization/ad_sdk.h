// The ad and analytics manager: the one object through which the game shows ads and reports
// analytics events. Ads, the analytics agent and the online configuration all sit on the
// Android side; without the bridge (the desktop build) every operation here does nothing and
// the readers answer their "no configuration" values, so callers never need to ask where they
// run. The work is done by its parts; this class starts them and answers for them:
//
//   start-up          Init(canvas), OnPause(), OnResume(); InitAds starts the networks
//   start-up gate     gate (ad_start_gate): polls the parameters, schedules the reminders,
//                     sends the check; only an answer of 0 starts the networks
//   mediation         mediation (ad_mediation): the draws, pacing and cap; adList, OnAdEvent
//   analytics         analytics (ad_analytics): UmengStartLevel / ... / UmengOnEvent
//   online params     params (online_params) and adConfg: GetOnlineParam, GetRatePopTimes ...
//   promotion         ShowSelfAd, ShowQuit, ShowMore, IsShowSelfAd, IsShowRewardBoard
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "model/monetization/ad_analytics.h"
#include "model/monetization/ad_base.h"
#include "model/monetization/ad_config.h"
#include "model/monetization/ad_host.h"
#include "model/monetization/ad_mediation.h"
#include "model/monetization/ad_screens.h"
#include "model/monetization/ad_start_gate.h"
#include "model/monetization/online_params.h"
#include "platform/engine/routine.h"
#include "platform/services/android_bridge.h"
#include "platform/services/clock.h"

namespace hexfit {

class GameObject;
struct SelfAdIconData;

class AdSdk : public Singleton<AdSdk>, public AdHost {
  HEXFIT_COMPONENT(AdSdk)
 public:
  AdSdk() = default;
  AdSdk(const AdSdk& other);

  static constexpr const char* kUmengAgentClass = AdAnalytics::kAgentClass;
  static constexpr const char* kOnlineConfigClass = OnlineParams::kAgentClass;

  // The parts.
  AdStartGate gate;
  AdMediation mediation;
  AdAnalytics analytics;
  OnlineParams params;

  BridgeObjectHandle activity;
  BridgeObjectHandle onlineConf;
  bool umengClass = false;  // the analytics agent was set up (Android only)
  GameObject* canvasGo = nullptr;
  // The panels the manager opens (the quit window, the more-games list); set by the controller.
  AdScreens* screens = nullptr;
  std::unique_ptr<AdConfig> adConfg;  // made only where the bridge exists
  bool showSelfAd = false;
  bool isInited = false;
  bool uiMoreDialogShow = false;
  // The mediation's state, under the names the rest of the game knows it by.
  std::vector<std::unique_ptr<AdBase>>& adList = mediation.adList;
  AdBase*& currentBanner = mediation.currentBanner;
  AdBase*& currentVideo = mediation.currentVideo;
  int& PopVideoTimes = mediation.PopVideoTimes;
  // When the app last went to the background, and when the last switch video started; the
  // earliest time until then, which lets the first switch video through.
  DateTime pauseDT = kMinDateTime;
  DateTime& lastDT = mediation.lastDT;

  // The last ad events (loads, failures, shows, video endings), newest last, for the debugger.
  static constexpr size_t kRecentEvents = 20;
  std::deque<std::string> recentEvents;
  void NoteAdEvent(const std::string& what) override;
  AdScreens* Screens() override { return screens; }

  // --- start-up and app state
  void Init(GameObject& go);
  void OnPause();
  void OnResume();
  // The online configuration agent says the parameters changed: the next use reads them anew,
  // and networks started from then on get the new ids and weights.
  void OnlineParamsChanged();

  // --- analytics (Android only)
  void UmengStartLevel(const std::string& umengid);
  void UmengFinishLevel(const std::string& umengid);
  void UmengFailLevel(const std::string& umengid);
  void UmengOnEvent(const std::string& key, const std::string& value);
  void UmengOnEvent(const std::string& key);

  // --- ads: nothing to show until the ad networks exist
  void ShowSwitchMenuVideo();
  void ShowSmartInterstitial(int times);
  void ShowRewardedVideo();
  // Whether the per-run cap still allows a rewarded video; false without a configuration.
  bool canWatchVideo();
  bool IsVideoReady();
  void ShowBanner();
  void HideBanner();
  // The page units the banner showing now takes at the bottom of the screen (0: none), which
  // the screens keep their controls clear of.
  float BottomBannerHeight() const { return mediation.BottomBannerHeight(); }
  void ShowInterstitial();
  // The promotion of the app the gift icon's `iconData` stands for, through the "own" network.
  void ShowSelfAd(const SelfAdIconData& iconData);
  // The back key on the home: the promotional quit dialog when a quit picture is ready, else
  // the plain quit window, else the background.
  void ShowQuit();
  void SentToBack();
  void ShowMore();
  void ShowRate();
  void SetUIMoreState(bool isshow) { uiMoreDialogShow = isshow; }
  bool IsShowSelfAd();
  bool IsShowRewardBoard();
  bool IsShowProvider(const std::string& provider);
  bool IsAdConfInited();

  AdBase* GetCurrentVideo() { return currentVideo; }
  void DeleteCurrentVideo();
  // The callback every adapter raises.
  void OnAdEvent(AdBase& ad, AdBase::AdEvent adEvent);

  // --- online parameters (empty or default answers without a configuration)
  std::string GetOnlineParam(const std::string& key);
  ParamList GetRemoteConfig(const std::string& key);
  std::string GetFbShareUrl();
  std::vector<int> GetNotificationContent();
  int GetRatePopTimes();
  bool IsForceRedirect();
  std::string GetRedirectUrl();
  bool IsFilterIp();
  std::string GetCheckUrl();

  // The stored key of the last switch video's time.
  static constexpr const char* kLastDTKey = hexfit::kLastDTKey;

 private:
  // The start-up gate (see AdStartGate), started once by Init where the bridge is.
  Routine DelayInitAdConf();
  // Starts the networks of the providers, 0.1 s apart.
  Routine InitAds();
  void StartAndroidParts(AndroidBridge& bridge);
  bool IsShowingQuitDialog();
  bool IsShowingMoreDialog();
  DateTime Now() const;
};

}  // namespace hexfit
