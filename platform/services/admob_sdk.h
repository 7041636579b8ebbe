// What the AdMob adapter asks of the AdMob SDK: banner views and interstitials for an ad unit,
// loaded with a request that may carry keywords. An Android build puts its JNI driver behind
// this; the simulated device puts test ads behind it.
//
// Notifications arrive on the main thread, never from inside the call that caused them. An ad
// may be destroyed from inside one of its own notifications (a failed banner is replaced by a
// new view at once), so a driver copies the handler before it calls it and touches the ad no
// more afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hexfit {

struct AdmobRequest {
  std::vector<std::string> keywords;
};

enum class AdmobAdSize { Banner };
enum class AdmobAdPosition { Bottom, Top };

class AdmobBannerView {
 public:
  // Destroying the view takes it off the screen.
  virtual ~AdmobBannerView() = default;
  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  virtual void LoadAd(const AdmobRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // How many of the screen's pixels high the banner is when shown (the SDK's own answer for
  // the size it was made in).
  virtual int HeightInPixels() const = 0;
};

class AdmobInterstitial {
 public:
  virtual ~AdmobInterstitial() = default;
  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void()> onAdClosed;
  virtual void LoadAd(const AdmobRequest& request) = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
};

class AdmobSdk {
 public:
  virtual ~AdmobSdk() = default;
  virtual std::unique_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnitId,
                                                            AdmobAdSize size,
                                                            AdmobAdPosition position) = 0;
  virtual std::unique_ptr<AdmobInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace hexfit
