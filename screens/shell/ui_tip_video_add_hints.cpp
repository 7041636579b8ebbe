#include "screens/shell/ui_tip_video_add_hints.h"

#include "foundation/speaker.h"
#include "model/monetization/ad_sdk.h"
#include "platform/services/log.h"
#include "screens/shell/ui_control.h"

namespace hexfit {

void UITipVideoAddHints::WatchAds() {
  PlayClick();
  Close(true, false, [] { RequestVideo(); });
}

void UITipVideoAddHints::RequestVideo() {
  UIControl* control = gUIControl();
  AdSdk* ads = AdSdk::Instance();
  if (!control || !ads) return;
  bool can = ads->canWatchVideo();
  if (can) {
    if (control->uiTipVideoOpen && control->uiTipVideoOpen->gameObject().activeInHierarchy())
      return;
    control->ShowTipVideoOpen(true, nullptr, nullptr);
    LogInfo(std::string("AdSdk.Instance.canWatchVideo: ") + (can ? "True" : "False"));
    ads->ShowRewardedVideo();
  } else {
    if (control->uiTipVideoUnavailable &&
        control->uiTipVideoUnavailable->gameObject().activeInHierarchy()) {
      return;
    }
    control->ShowTipVideoUnavailable(true, nullptr, nullptr);
    LogInfo(std::string("AdSdk.Instance.canWatchVideo: ") + (can ? "True" : "False"));
  }
}

}  // namespace hexfit
