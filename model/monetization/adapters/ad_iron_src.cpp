#include "model/monetization/adapters/ad_iron_src.h"

#include "foundation/messenger.h"
#include "platform/services/iron_source_sdk.h"
#include "platform/services/log.h"
#include "platform/services/sdk_provider.h"

namespace hexfit {

AdIronSrc::~AdIronSrc() {
  // The agent outlives its adapter; it must not call into a gone one.
  if (subscribed_) {
    subscribed_->onBannerAdLoaded = nullptr;
    subscribed_->onBannerAdLoadFailed = nullptr;
    subscribed_->onRewardedVideoAdRewarded = nullptr;
    subscribed_->onInterstitialAdReady = nullptr;
    subscribed_->onInterstitialAdLoadFailed = nullptr;
    subscribed_->onRewardedVideoAvailabilityChanged = nullptr;
  }
}

IronSourceAgent* AdIronSrc::Agent() {
  return Sdks().IronSource();
}

void AdIronSrc::OnInit() {
  if (isInit) return;
  IronSourceAgent* agent = Agent();
  if (!agent) {
    LogInfo("AdIronSrc: no ironSource SDK on this device; nothing loads");
    return;
  }
  agent->ReportAppStarted();
  agent->SetClientSideCallbacks(true);
  agent->onBannerAdLoaded = Guarded([this] { BannerLoadSucceeded(); });
  agent->onBannerAdLoadFailed = Guarded([this](const std::string& description) {
    BannerLoadFailed("RequestBanner OnAdFailedToLoad error: " + description, description);
  });
  // What the debugger shows follows the agent's word as it comes; the game itself still asks
  // the agent when it needs to know.
  agent->onInterstitialAdReady =
      Guarded([this] { MarkLoaded(interstitialState, interstitialLoad); });
  agent->onInterstitialAdLoadFailed = Guarded([this](const std::string& description) {
    LogInfo("IronSource interstitial load failed: " + description);
    MarkFailed(interstitialState, interstitialLoad, description);
  });
  agent->onRewardedVideoAvailabilityChanged = Guarded([this](bool available) {
    if (available) {
      MarkLoaded(videoState, videoLoad);
    } else {
      MarkUsedUp(videoState, videoLoad);
    }
  });
  agent->onRewardedVideoAdRewarded = Guarded([this] {
    videoFinish = true;
    videoFail = false;
    Note("rewarded video completed");
    // A rewarded view pays, whichever network showed it: the player watched for hints.
    Messenger::Broadcast("GET_GIFTS", 1);
  });
  subscribed_ = agent;
  LogInfo("IronSource.Agent.init");
  MarkLoading(bannerState, bannerLoad);
  MarkLoading(videoState, videoLoad);
  agent->Init(idBanner);
  isInit = true;
}

void AdIronSrc::RequestInterstitial() {
  IronSourceAgent* agent = Agent();
  if (!agent) return;
  MarkLoading(interstitialState, interstitialLoad);
  agent->LoadInterstitial();
}

bool AdIronSrc::IsInterstitalLoaded() {
  IronSourceAgent* agent = Agent();
  return agent && agent->IsInterstitialReady();
}

void AdIronSrc::ShowInterstitial() {
  IronSourceAgent* agent = Agent();
  if (!agent || !agent->IsInterstitialReady()) return;
  Note("interstitial shown");
  agent->ShowInterstitial();
  // Shown, it is gone; the agent loads the next when the view closes.
  MarkUsedUp(interstitialState, interstitialLoad);
}

bool AdIronSrc::IsVideoLoaded() {
  IronSourceAgent* agent = Agent();
  bool available = agent && agent->IsRewardedVideoAvailable();
  LogInfo(std::string("IronSrc IsVideoLoaded: ") + TrueFalse(available));
  return available;
}

void AdIronSrc::ShowRewardedVideo() {
  videoFinish = videoFail = false;
  if (!IsVideoLoaded()) return;
  Note("rewarded video shown");
  Agent()->ShowRewardedVideo();
}

}  // namespace hexfit
