// The ad manager started in a fresh world on a fake device whose parameters the test sets: the
// common ground of the ad manager's own tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "model/monetization/ad_sdk.h"
#include "tests/support/fake_device.h"
#include "tests/support/world.h"

namespace hexfit::testing {

class AdManagerWorld : public World {
 protected:
  std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();
  AdSdk* sdk = nullptr;
  void SetUp() override {
    ctx.SetBridge(std::make_unique<FakeDevice>(device));
    sdk = AdSdk::Instance();
    sdk->Init(Canvas());
  }
};

}  // namespace hexfit::testing
