/*
 * Plays Vungle videos, plain and rewarded. RequestVideo has to come first: it starts the SDK with
 * the video id and hooks the events, and until then no video counts as loaded. A show call clears
 * the last result, asks the SDK whether an ad is available and plays it; the finished event later
 * sets the result flags and pays the reward. Playable changes keep the marked load state up to
 * date.
 */
#include "model/monetization/adapters/ad_vungle.h"

#include "foundation/messenger.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "platform/services/sdk_provider.h"
#include "platform/services/vungle_sdk.h"

namespace hexfit {
namespace {

VungleSdk* Sdk() {
  return Context::Current().sdks().Vungle();
}

}  // namespace

AdVungle::~AdVungle() {
  if (!subscribed_) return;
  subscribed_->onAdStartedEvent = nullptr;
  subscribed_->onAdFinishedEvent = nullptr;
  subscribed_->onAdPlayableEvent = nullptr;
  subscribed_->onLogEvent = nullptr;
}

void AdVungle::RequestVideo() {
  LogInfo("Enter AdVungle RequestVideo");
  VungleSdk* sdk = Sdk();
  if (!sdk) {
    LogInfo("AdVungle: no Vungle SDK on this device; nothing loads");
    return;
  }
  sdk->Init(idVideo, "", "");
  inited_ = true;
  subscribed_ = sdk;
  MarkLoading(videoState, videoLoad);
  sdk->onAdStartedEvent = Guarded(
      [] { LogInfo("AdVungle event is starting!  Pause your game  animation or sound here."); });
  sdk->onAdFinishedEvent =
      Guarded([this](const VungleAdFinished& finished) { OnAdFinished(finished); });
  sdk->onAdPlayableEvent = Guarded([this](bool playable) {
    LogInfo(std::string("AdVungle's playable state has been changed! Now: ") + TrueFalse(playable));
    if (playable) {
      MarkLoaded(videoState, videoLoad);
    } else {
      MarkUsedUp(videoState, videoLoad);
    }
  });
  sdk->onLogEvent = Guarded([](const std::string& text) { LogInfo("AdVungle Log: " + text); });
}

bool AdVungle::IsVideoLoaded() {
  VungleSdk* sdk = Sdk();
  // inited_ is tested first, so the SDK is not queried before this adapter has started it.
  bool available = inited_ && sdk && sdk->IsAdvertAvailable();
  LogInfo(std::string("AdVungle IsVideoLoaded: ") + TrueFalse(available));
  return available;
}

void AdVungle::ShowVideo() {
  videoFinish = videoFail = false;
  LogInfo("Enter AdVungle ShowVideo");
  if (!IsVideoLoaded()) return;
  LogInfo("AdVungle PlayVideo");
  Note("video shown");
  // Sdk() needs no null test here: IsVideoLoaded answers true only when the SDK exists.
  Sdk()->PlayAd(false, "", 6);
}

void AdVungle::ShowRewardedVideo() {
  videoFinish = videoFail = false;
  LogInfo("Enter AdVungle ShowVideo");
  if (!IsVideoLoaded()) return;
  LogInfo("AdVungle PlayVideo");
  Note("rewarded video shown");
  Sdk()->PlayAdWithOptions({{"incentivized", "true"}});
}

void AdVungle::OnAdFinished(const VungleAdFinished& finished) {
  LogInfo("AdVungle finished - watched time:" + LogNumber(finished.watchedSeconds) +
          ", total duration:" + LogNumber(finished.totalSeconds) +
          ", was call to action clicked:" + TrueFalse(finished.callToActionClicked) +
          ", is completed view:" + TrueFalse(finished.completedView));
  // The SDK's verdict decides, not the seconds: 28 of 30 watched with completedView false sets
  // videoFail and pays nothing. A completed plain video pays the same 1 as a rewarded one, since
  // both ways of playing end here.
  if (finished.completedView) {
    LogInfo("AdVungle videoFinish = true");
    videoFinish = true;
    videoFail = false;
    Note("video completed");
    Messenger::Broadcast("GET_GIFTS", 1);
  } else {
    videoFinish = false;
    videoFail = true;
    Note("video not completed");
  }
}

}  // namespace hexfit
