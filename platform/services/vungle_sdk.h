// What the Vungle adapter asks of the Vungle SDK, one per app: start-up with the app ids of the
// three platforms, whether an advert is ready, and playing one, plain or incentivised; with its
// four notifications. Notifications follow the rules of admob_sdk.h.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace hexfit {

struct VungleAdFinished {
  double watchedSeconds = 0;
  double totalSeconds = 0;
  bool callToActionClicked = false;
  bool completedView = false;
};

class VungleSdk {
 public:
  virtual ~VungleSdk() = default;
  std::function<void()> onAdStartedEvent;
  std::function<void(const VungleAdFinished&)> onAdFinishedEvent;
  std::function<void(bool playable)> onAdPlayableEvent;
  std::function<void(const std::string& text)> onLogEvent;

  virtual void Init(const std::string& androidAppId, const std::string& iosAppId,
                    const std::string& windowsAppId) = 0;
  virtual bool IsAdvertAvailable() = 0;
  virtual void PlayAd(bool incentivized, const std::string& user, int orientation) = 0;
  // Options by name, as the SDK takes them ("incentivized" = "true").
  virtual void PlayAdWithOptions(const std::map<std::string, std::string>& options) = 0;
};

}  // namespace hexfit
