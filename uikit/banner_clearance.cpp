#include "uikit/banner_clearance.h"

#include <algorithm>
#include <cmath>

#include "model/monetization/ad_sdk.h"
#include "platform/engine/game_object.h"

namespace hexfit {
namespace {

// The page's bottom edge, in units from its middle.
constexpr float kPageBottom = -640;

}  // namespace

float BannerClearance::BannerHeight() {
  const AdSdk* sdk = AdSdk::Existing();
  return sdk ? sdk->BottomBannerHeight() : 0;
}

void BannerClearance::LateUpdate() {
  const float banner = BannerHeight();
  const float wanted = banner > 0 ? std::max(0.0f, kPageBottom + banner + margin - restBottom) : 0;
  if (std::fabs(wanted - lift_) > 0.01f) Apply(wanted);
}

void BannerClearance::Apply(float lift) {
  GameObject& o = gameObject();
  // Where the layout put it, taken when it first has to move.
  if (!captured_) {
    restPosition_ = o.localPosition();
    restSize_ = o.RectSize();
    captured_ = true;
  }
  const float by = lift - lift_;
  const Vec3 before = o.position();
  lift_ = lift;
  if (mode == Mode::lift) {
    o.SetLocalPosition({restPosition_.x, restPosition_.y + lift, restPosition_.z});
  } else {
    o.SetSize({restSize_.x, std::max(0.0f, restSize_.y - lift)});
    o.SetLocalPosition({restPosition_.x, restPosition_.y + lift / 2, restPosition_.z});
  }
  moved.Invoke(by, o.position() - before);
}

}  // namespace hexfit
