// The full-screen promotion of the "own" network: a promoted app's picture with a corner tag
// and a close button. A tap on the picture opens the app's store page; closing runs the close
// callback (the ad manager hears that the interstitial closed). Made from the template
// "Prefabs/UIAdsWindow" the first time one is needed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/promotion/promotion_pictures.h"
#include "model/promotion/self_ad_data.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Button;
class Image;

class SelfAdInterstitial : public UIDialog {
  HEXFIT_COMPONENT(SelfAdInterstitial)
 public:
  static constexpr const char* kTemplate = "UIAdsWindow";

  // Bound by the layout.
  Image* uiAdImage = nullptr;  // the promoted picture; a tap on it is OnAdClick
  Image* uiAdTag = nullptr;
  Button* uiCloseBtn = nullptr;

  std::vector<std::string> appTagName;
  std::function<void()> closeCb;
  std::optional<SelfAdUnit> adUnit;

  void SetAd(const SelfAdUnit& unit);
  // Shows the unit given last; while it shows already, only the close callback changes.
  void ShowAdInterstitial(std::function<void()> cb);
  void OnAdClick();
  // Closes it as its close button does.
  void CloseAd();
  bool IsShowing() const;
  // Whether the picture is up (loaded and the dialog shown), for tests and the debugger.
  bool pictureShown() const { return load_.ok; }

  void Awake() override;
  void Update() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine ShowPicture();
  PictureLoad load_;
  bool leaving_ = false;
};

}  // namespace hexfit
