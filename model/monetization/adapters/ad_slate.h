// The engine vendor's video ad service: plain and rewarded videos, in test mode. Every finished
// view pays one hint ("GET_GIFTS" with 1).
#pragma once

#include "model/monetization/ad_base.h"

namespace hexfit {

enum class SlateShowResult;

class AdSlate final : public AdBase {
 public:
  std::string ToString() const override { return "sld"; }
  void ShowVideo() override { Show("video"); }
  void ShowRewardedVideo() override { Show("rewardedVideo"); }
  bool IsVideoLoaded() override;
  std::optional<bool> VideoReadyQuietly() override;

 protected:
  void RequestVideo() override;

 private:
  void Show(const std::string& placement);
  void HandleShowResult(SlateShowResult result);
  // What the service last said (asking again would be a call of its own).
  std::optional<bool> lastVideoAnswer_;
};

}  // namespace hexfit
