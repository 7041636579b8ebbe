// The base of every ad-network adapter. An adapter takes its identifiers and weights from the
// parsed configuration it is handed, loads its ads through its network's SDK (found through
// the context's SDK provider; none on the desktop, so nothing loads there), says which kinds
// are ready, shows them when the ad manager asks, retries failed loads a bounded number of
// times, and reports what happened through one callback into the manager (and notes for the
// debugger through its host).
//
//   state      ids, weights, loaded flags, failure counts, the last video's outcome
//   overrides  ToString, ChangeParent, Init, Request*, Show*/Hide*, Is*Loaded
//   helpers    SafeCallback, GetPriority, the load-and-retry pattern
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/live.h"

namespace hexfit {

class AdConfig;
class AdHost;
class GameObject;
class SdkProvider;

class AdBase {
 public:
  enum class AdEvent {
    banner_loaded = 0,
    banner_failed = 1,
    interstitial_loaded = 2,
    interstitial_failed = 3,
    interstitial_opened = 4,
    interstitial_closed = 5,
  };
  static const char* EventName(AdEvent e);
  using EventCallback = std::function<void(AdBase& ad, AdEvent adEvent)>;

  // Where one kind of ad stands, for the mediation debugger.
  enum class LoadState { notRequested, loading, loaded, failed };
  static const char* StateName(LoadState s);

  AdBase();
  virtual ~AdBase();
  AdBase(const AdBase&) = delete;
  AdBase& operator=(const AdBase&) = delete;

  EventCallback eventCallback;
  // Who started the adapter; set before Init, null for one made on its own.
  AdHost* host = nullptr;
  int priorityBanner = 0;
  int priorityInterstitial = 0;
  int priorityVideo = 0;
  GameObject* goParent = nullptr;
  std::string idBanner;
  std::string idInterstitail;
  std::string idVideo;
  AdConfig* adConf = nullptr;
  bool bannerLoaded = false;
  bool interstitialLoaded = false;
  bool videoFinish = false;
  bool videoFail = false;
  int bannerFailedTimes = 0;
  int interstitialFailedTimes = 0;
  // A failed load is asked for again while the failures before it are fewer than this.
  static constexpr int maxRetryTimes = 3;

  LoadState bannerState = LoadState::notRequested;
  LoadState interstitialState = LoadState::notRequested;
  LoadState videoState = LoadState::notRequested;
  // How the loads of one kind went, for the debugger: how long the last answer took after its
  // request, and the message of the last failure.
  struct LoadRecord {
    double askedAt = -1;  // frame time of the request still unanswered; -1: none
    double latency = -1;  // seconds the last answer took; -1: none yet
    std::string lastError;
  };
  LoadRecord bannerLoad, interstitialLoad, videoLoad;

  virtual std::string ToString() const { return ""; }
  virtual void ChangeParent(GameObject* go) { goParent = go; }
  virtual void Init(GameObject* go, AdConfig* conf, EventCallback callback);
  virtual void AddTestDevice(const std::string& /*deviceId*/) {}
  virtual void SplashScreen() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowInterstitial() {}
  virtual void ShowVideo() {}
  virtual void ShowRewardedVideo() {}
  virtual bool IsBannerLoaded() { return false; }
  virtual bool IsInterstitalLoaded() { return false; }
  virtual bool IsVideoLoaded() { return false; }
  // How many units of the 720 x 1280 page a banner it shows now takes at the bottom of the
  // screen (0: none there), so that the screens can keep their controls clear of it.
  virtual float BannerHeightAtBottom() const { return 0; }

  void SafeCallback(AdEvent adEvent);
  void GetPriority(AdConfig* conf);

 protected:
  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestVideo() {}

  // The load-and-retry pattern. On success: the count is reset, the kind is loaded (a banner is
  // hidden at once, to wait until the manager picks it), and the loaded event is raised. On a
  // failure: the error is logged, the kind is not loaded, it is asked for again at once while
  // fewer than maxRetryTimes failures came before, the count goes up, and the failed event is
  // raised: 1 + 3 attempts in a row.
  void BannerLoadSucceeded();
  void BannerLoadFailed(const std::string& logLine, const std::string& error);
  void InterstitialLoadSucceeded();
  void InterstitialLoadFailed(const std::string& logLine, const std::string& error);

  // A kind's state as its SDK reports it, and the times and error the debugger shows.
  static void MarkLoading(LoadState& state, LoadRecord& record);
  // Shown, so used up; the SDK loads the next by itself, when it will (no request to time).
  static void MarkUsedUp(LoadState& state, LoadRecord& record);
  static void MarkLoaded(LoadState& state, LoadRecord& record);
  static void MarkFailed(LoadState& state, LoadRecord& record, const std::string& error);

  // The SDKs of this run; the desktop's provider has none.
  static SdkProvider& Sdks();
  // `fn` as a handler that does nothing once this adapter is gone: an SDK may answer after.
  template <class Fn>
  auto Guarded(Fn fn) const {
    return lifetime_.Guard(std::move(fn));
  }
  // A line for the mediation debugger's list of recent ad events.
  void Note(const std::string& what) const;

 private:
  Lifetime lifetime_;
};

// "True" or "False", as the ad logs write bools.
const char* TrueFalse(bool b);

}  // namespace hexfit
