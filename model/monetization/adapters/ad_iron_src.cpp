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
    BannerLoadFailed("RequestBanner OnAdFailedToLoad error: " + description);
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
  bannerState = LoadState::loading;
  videoState = LoadState::loading;
  agent->Init(idBanner);
  isInit = true;
}

void AdIronSrc::RequestInterstitial() {
  IronSourceAgent* agent = Agent();
  if (!agent) return;
  interstitialState = LoadState::loading;
  agent->LoadInterstitial();
}

bool AdIronSrc::IsInterstitalLoaded() {
  IronSourceAgent* agent = Agent();
  bool ready = agent && agent->IsInterstitialReady();
  if (ready) interstitialState = LoadState::loaded;
  return ready;
}

void AdIronSrc::ShowInterstitial() {
  IronSourceAgent* agent = Agent();
  if (!agent || !agent->IsInterstitialReady()) return;
  Note("interstitial shown");
  agent->ShowInterstitial();
  interstitialState = LoadState::loading;
}

bool AdIronSrc::IsVideoLoaded() {
  IronSourceAgent* agent = Agent();
  bool available = agent && agent->IsRewardedVideoAvailable();
  LogInfo(std::string("IronSrc IsVideoLoaded: ") + TrueFalse(available));
  lastVideoAnswer_ = available;
  return available;
}

std::optional<bool> AdIronSrc::VideoReadyQuietly() {
  return lastVideoAnswer_;
}

void AdIronSrc::ShowRewardedVideo() {
  videoFinish = videoFail = false;
  if (!IsVideoLoaded()) return;
  Note("rewarded video shown");
  Agent()->ShowRewardedVideo();
}

}  // namespace hexfit
