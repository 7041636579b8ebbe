// The ad and analytics manager. Ads, the analytics agent and the online configuration all sit
// on the Android side; without the bridge (the desktop build) every operation here does nothing
// and the readers answer their "no configuration" values, so callers never need to ask where
// they run.
//
//   start-up          Init(canvas), OnPause(), OnResume()
//   analytics         UmengStartLevel / UmengFinishLevel / UmengFailLevel, UmengOnEvent
//   ads               ShowSmartInterstitial, ShowSwitchMenuVideo, ShowRewardedVideo,
//                     canWatchVideo, IsVideoReady, ShowBanner, HideBanner, IsShowSelfAd ...
//   online params     GetOnlineParam, GetRemoteConfig, GetRatePopTimes, GetFbShareUrl ...
//   start-up gate     DelayInitAdConf: polls the parameters, schedules the reminders, sends the
//                     check request; only an answer of 0 starts the networks (InitAds)
//   mediation         adList, OnAdEvent, the weighted draws; state the mediation debugger shows
//                     (gateState, recentEvents, the pacing counters)
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "model/monetization/ad_base.h"
#include "model/monetization/ad_config.h"
#include "model/monetization/ad_screens.h"
#include "model/monetization/switch_video_time.h"
#include "platform/engine/routine.h"
#include "platform/services/android_bridge.h"
#include "platform/services/clock.h"

namespace hexfit {

class GameObject;
struct SelfAdIconData;

class AdSdk : public Singleton<AdSdk> {
  HEXFIT_COMPONENT(AdSdk)
 public:
  AdSdk() = default;
  AdSdk(const AdSdk& other);

  static constexpr const char* kUmengAgentClass = "com.umeng.analytics.game.UMGameAgent";
  static constexpr const char* kOnlineConfigClass = "com.umeng.onlineconfig.OnlineConfigAgent";
  // What GetFbShareUrl answers while no configuration says otherwise.
  // The app's application id, as the store and the analytics know it.
  static constexpr const char* kPackageName = "com.velmar.hexfit";
  static constexpr const char* kDefaultShareUrl =
      "https://play.google.com/store/apps/details?id=com.velmar.hexfit";

  BridgeObjectHandle activity;
  BridgeObjectHandle onlineConf;
  bool umengClass = false;  // the analytics agent was set up (Android only)
  int PopVideoTimes = 0;
  GameObject* canvasGo = nullptr;
  // The panels the manager opens (the quit window, the more-games list); set by the controller.
  AdScreens* screens = nullptr;
  std::unique_ptr<AdConfig> adConfg;  // made only where the bridge exists
  bool showSelfAd = false;
  bool isInited = false;
  bool uiMoreDialogShow = false;
  // The started networks, in the order of the providers; each is in only once its Init returned.
  std::vector<std::unique_ptr<AdBase>> adList;
  AdBase* currentBanner = nullptr;
  AdBase* currentVideo = nullptr;
  // When the app last went to the background, and when the last switch video started; the
  // earliest time until then, which lets the first switch video through.
  DateTime pauseDT = kMinDateTime;
  DateTime lastDT = kMinDateTime;

  // The start-up gate, as the mediation debugger shows it.
  enum class GateState { idle, waitingForParams, checkSent, adsOn, adsOff };
  GateState gateState = GateState::idle;
  std::string gateDetail;  // the check's address and answer, or why ads are off
  // The last ad events (loads, failures, shows, video endings), newest last, for the debugger.
  static constexpr size_t kRecentEvents = 20;
  std::deque<std::string> recentEvents;
  void NoteAdEvent(const std::string& what);

  // --- start-up and app state
  void Init(GameObject& go);
  void OnPause();
  void OnResume();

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

  // --- pacing, for the debugger
  // Wins still to come before the one that may bring an interstitial (0: the next win); -1
  // when interstitials never come (no interval).
  int GamesUntilInterstitial();
  // Rewarded videos that may still start in this run under the cap.
  int VideosLeftUnderCap();
  // Minutes before a switch video may play again (0: now).
  double MinutesUntilSwitchVideo();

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
  void CallUmeng(const std::string& method, const BridgeArgs& args);
  // Polls the online parameters once a second until the ad providers have arrived, then sends
  // the check request; an answer of 0 starts the networks.
  Routine DelayInitAdConf();
  // Starts the networks of the providers, 0.1 s apart.
  Routine InitAds();
  Routine DelayShowInterstitial(AdBase* ad);
  Routine DelayShowVideo(AdBase* ad);
  bool IsShowingQuitDialog();
  bool IsShowingMoreDialog();
  void ScheduleReminders();
  DateTime Now() const;
};

}  // namespace hexfit
