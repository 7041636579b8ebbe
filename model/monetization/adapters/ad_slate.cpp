/*
 * Runs the video ad service for plain and rewarded videos, which differ only in the placement name
 * passed to Show. RequestVideo hooks the handlers and starts the service if it is not running yet;
 * readiness is then asked of the service itself, while the marked load state follows its events.
 * The result handler turns the end of a view into the finish and fail flags and the reward.
 */
#include "model/monetization/adapters/ad_slate.h"

#include "foundation/messenger.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "platform/services/sdk_provider.h"
#include "platform/services/slate_ads_sdk.h"

namespace hexfit {
namespace {

SlateAdsSdk* Sdk() {
  return Context::Current().sdks().SlateAds();
}

}  // namespace

AdSlate::~AdSlate() {
  if (!subscribed_) return;
  subscribed_->onReady = nullptr;
  subscribed_->onError = nullptr;
}

void AdSlate::RequestVideo() {
  SlateAdsSdk* sdk = Sdk();
  if (!sdk || !sdk->IsSupported()) {
    LogWarning("AdSlate: the video ad service is not supported on this platform");
    return;
  }
  // A service already running keeps the handlers it has, and subscribed_ stays as it was, so the
  // destructor won't clear handlers this adapter did not set.
  if (sdk->IsInitialized()) return;
  // What the debugger shows follows the service's word as it comes.
  subscribed_ = sdk;
  sdk->onReady = Guarded([this](const std::string&) { MarkLoaded(videoState, videoLoad); });
  sdk->onError = Guarded([this](const std::string& message) {
    LogInfo("AdSlate load error: " + message);
    MarkFailed(videoState, videoLoad, message);
  });
  MarkLoading(videoState, videoLoad);
  sdk->Initialize(idVideo, true);
}

bool AdSlate::IsVideoLoaded() {
  SlateAdsSdk* sdk = Sdk();
  bool ready = sdk && sdk->IsReady();
  LogInfo(std::string("AdSlate IsVideoLoaded: ") + TrueFalse(ready));
  return ready;
}

void AdSlate::Show(const std::string& placement) {
  // Both flags drop before the early return, so a result left from the previous view cannot be
  // read as this one's; both false means no outcome yet.
  videoFinish = videoFail = false;
  SlateAdsSdk* sdk = Sdk();
  if (!sdk || !sdk->IsInitialized() || !sdk->IsReady()) return;
  Note(placement + " shown");
  // Shown, it is gone; the service loads the next by itself.
  MarkUsedUp(videoState, videoLoad);
  sdk->Show(placement, Guarded([this](SlateShowResult result) { HandleShowResult(result); }));
}

void AdSlate::HandleShowResult(SlateShowResult result) {
  switch (result) {
    case SlateShowResult::Finished:
      LogInfo("AdSlate HandleShowResult: the ad was shown to the end");
      videoFinish = true;
      videoFail = false;
      Note("video completed");
      Messenger::Broadcast("GET_GIFTS", 1);
      break;
    case SlateShowResult::Skipped:
      LogInfo("AdSlate HandleShowResult: the ad was skipped before the end");
      videoFinish = false;
      videoFail = true;
      Note("video skipped");
      break;
    case SlateShowResult::Failed:
      LogInfo("AdSlate HandleShowResult: the ad failed to be shown");
      videoFinish = false;
      videoFail = true;
      Note("video failed");
      break;
  }
}

}  // namespace hexfit
