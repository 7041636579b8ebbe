// The engine vendor's video ad service: plain and rewarded videos, in test mode. Every finished
// view pays one hint ("GET_GIFTS" with 1).
#pragma once

#include "model/monetization/ad_base.h"

namespace hexfit {

enum class SlateShowResult;
class SlateAdsSdk;

class AdSlate final : public AdBase {
 public:
  ~AdSlate() override;
  std::string ToString() const override { return "sld"; }
  void ShowVideo() override { Show("video"); }
  void ShowRewardedVideo() override { Show("rewardedVideo"); }
  bool IsVideoLoaded() override;

 protected:
  void RequestVideo() override;

 private:
  void Show(const std::string& placement);
  void HandleShowResult(SlateShowResult result);
  // The service this adapter subscribed to, to unsubscribe when it goes.
  SlateAdsSdk* subscribed_ = nullptr;
};

}  // namespace hexfit
