// The in-house cross-promotion network "own" among the ad networks: it reads its weights and
// the address of the promotion configuration, starts cross-promotion's fetch, and shows a
// promoted app's picture as its interstitial (through the screens the controller offers).
#pragma once

#include <string>

#include "model/monetization/ad_base.h"

namespace hexfit {

class SelfAd;
struct SelfAdUnit;

class SelfAdWrapper final : public AdBase {
 public:
  GameObject* canvasGo = nullptr;
  // Where the cross-promotion configuration lives (the last "conf" entry of "own_opts").
  std::string confUrl;
  SelfAd* selfAd = nullptr;

  std::string ToString() const override { return "own"; }
  void Init(GameObject* go, AdConfig* conf, EventCallback callback) override;
  void ChangeParent(GameObject* go) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerLoaded() override { return false; }
  // A promoted picture is cached and the configuration says to show it.
  bool IsInterstitalLoaded() override;
  void ShowInterstitial() override;
  void ShowInterstitial(const SelfAdUnit* adUnit);
};

}  // namespace hexfit
