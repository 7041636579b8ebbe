// ironSource: interstitials and rewarded videos through its agent. The agent is started by the
// banner request (so only when banners are switched on); banners only report their loads and
// are never shown; rewarded videos are loaded by the agent itself.
#pragma once

#include "model/monetization/ad_base.h"

namespace hexfit {

class IronSourceAgent;

class AdIronSrc final : public AdBase {
 public:
  ~AdIronSrc() override;
  bool isInit = false;

  std::string ToString() const override { return "ironsrc"; }
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  bool IsInterstitalLoaded() override;
  bool IsVideoLoaded() override;

 protected:
  void RequestBanner() override { OnInit(); }
  void RequestInterstitial() override;
  // The agent loads rewarded videos by itself.
  void RequestVideo() override {}

 private:
  void OnInit();
  static IronSourceAgent* Agent();
  // The agent this adapter subscribed to, to unsubscribe when it goes.
  IronSourceAgent* subscribed_ = nullptr;
};

}  // namespace hexfit
