// The in-house cross-promotion network "own", as far as it reaches without the cross-promotion
// manager: it reads its ids, weights and the address of the promotion configuration, and since
// no promotion is ever loaded its interstitial is never ready and a show finds no ad unit.
#pragma once

#include <string>

#include "monetization/ad_base.h"

namespace hexfit {

// A promoted app's picture, as cross-promotion hands it out; none exist yet.
struct SelfAdUnit;

class SelfAdWrapper final : public AdBase {
 public:
  GameObject* canvasGo = nullptr;
  // Where the cross-promotion configuration lives (the last "conf" entry of "own_opts").
  std::string confUrl;

  std::string ToString() const override { return "own"; }
  void Init(GameObject* go, AdConfig* conf, EventCallback callback) override;
  void ChangeParent(GameObject* go) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerLoaded() override { return false; }
  // Cross-promotion has no picture loaded, ever, in this version.
  bool IsInterstitalLoaded() override { return false; }
  void ShowInterstitial() override;
  void ShowInterstitial(const SelfAdUnit* adUnit);
};

}  // namespace hexfit
