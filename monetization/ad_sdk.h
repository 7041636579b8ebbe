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
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "monetization/ad_config.h"
#include "monetization/ad_screens.h"
#include "platform/engine/routine.h"
#include "platform/services/android_bridge.h"

namespace hexfit {

class GameObject;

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
  void ShowQuit();
  void SentToBack();
  void ShowMore();
  void ShowRate();
  void SetUIMoreState(bool isshow) { uiMoreDialogShow = isshow; }
  bool IsShowSelfAd();
  bool IsShowRewardBoard();
  bool IsShowProvider(const std::string& provider);
  bool IsAdConfInited();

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
  static constexpr const char* kLastDTKey = "lastDT";
  // When the last switch video started, in Unix seconds, as stored under "lastDT"; 0 (never)
  // when nothing readable is stored.
  int64_t LastSwitchVideoTime();
  void SaveSwitchVideoTime(int64_t unixSeconds);

 private:
  void CallUmeng(const std::string& method, const BridgeArgs& args);
  // Polls the online parameters once a second until the ad providers have arrived.
  Routine DelayInitAdConf();
  // Unix seconds of the last pause; 0 before the first, which lets the switch video through.
  int64_t pauseTime_ = 0;
};

}  // namespace hexfit
