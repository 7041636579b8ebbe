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

void AdSlate::RequestVideo() {
  SlateAdsSdk* sdk = Sdk();
  if (!sdk || !sdk->IsSupported()) {
    LogWarning("AdSlate: the video ad service is not supported on this platform");
    return;
  }
  if (sdk->IsInitialized()) return;
  videoState = LoadState::loading;
  sdk->Initialize(idVideo, true);
}

bool AdSlate::IsVideoLoaded() {
  SlateAdsSdk* sdk = Sdk();
  bool ready = sdk && sdk->IsReady();
  LogInfo(std::string("AdSlate IsVideoLoaded: ") + TrueFalse(ready));
  lastVideoAnswer_ = ready;
  return ready;
}

std::optional<bool> AdSlate::VideoReadyQuietly() {
  return lastVideoAnswer_;
}

void AdSlate::Show(const std::string& placement) {
  videoFinish = videoFail = false;
  SlateAdsSdk* sdk = Sdk();
  if (!sdk || !sdk->IsInitialized() || !sdk->IsReady()) return;
  Note(placement + " shown");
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
