// Vungle: plain and rewarded videos. Every completed view, plain or rewarded, pays one hint
// ("GET_GIFTS" with 1).
#pragma once

#include "model/monetization/ad_base.h"

namespace hexfit {

class VungleSdk;
struct VungleAdFinished;

class AdVungle final : public AdBase {
 public:
  ~AdVungle() override;
  std::string ToString() const override { return "vg"; }
  void ShowVideo() override;
  void ShowRewardedVideo() override;
  bool IsVideoLoaded() override;

 protected:
  void RequestVideo() override;

 private:
  void OnAdFinished(const VungleAdFinished& finished);
  bool inited_ = false;
  // The SDK this adapter subscribed to, to unsubscribe when it goes.
  VungleSdk* subscribed_ = nullptr;
};

}  // namespace hexfit
