/*
 * Trades a tap for a rewarded video: the offer closes first, and its callback makes the request,
 * which ends in the video or in a notice that there is none.
 */
#include "screens/shell/ui_tip_video_add_hints.h"

#include "foundation/speaker.h"
#include "model/monetization/ad_sdk.h"
#include "platform/services/log.h"
#include "uikit/navigator.h"

namespace hexfit {

void UITipVideoAddHints::WatchAds() {
  PlayClick();
  Close(true, false, [] { RequestVideo(); });
}

void UITipVideoAddHints::RequestVideo() {
  Navigator* nav = Navigator::Current();
  AdSdk* ads = AdSdk::Instance();
  if (!nav || !ads) return;
  bool can = ads->canWatchVideo();
  if (can) {
    // A request made while the notice is still up is dropped, so ShowRewardedVideo is not called
    // twice.
    if (nav->IsShown(Panel::tipVideoOpen)) return;
    nav->Show(Panel::tipVideoOpen, true, nullptr, nullptr);
    LogInfo(std::string("AdSdk.Instance.canWatchVideo: ") + (can ? "True" : "False"));
    ads->ShowRewardedVideo();
  } else {
    if (nav->IsShown(Panel::tipVideoUnavailable)) return;
    nav->Show(Panel::tipVideoUnavailable, true, nullptr, nullptr);
    LogInfo(std::string("AdSdk.Instance.canWatchVideo: ") + (can ? "True" : "False"));
  }
}

}  // namespace hexfit
