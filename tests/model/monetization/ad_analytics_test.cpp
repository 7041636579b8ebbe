// The analytics agent's calls through the bridge: nothing before it is started (the desktop),
// then each event as the static call of the agent it stands for.
#include "model/monetization/ad_analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_device.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::FakeDevice;
using testing::FakeDeviceState;

// Puts a recording bridge in place of the real one and sends each kind of event through one
// AdAnalytics object.
class AdAnalyticsTest : public testing::World {
 protected:
  // Shared with the bridge, which the context owns, so the test can still read the recorded calls.
  std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();
  AdAnalytics analytics;
  void SetUp() override { ctx.SetBridge(std::make_unique<FakeDevice>(device)); }
  void SendAll() {
    analytics.StartLevel("Simple1");
    analytics.FinishLevel("Simple1");
    analytics.FailLevel("Simple1");
    analytics.OnEvent("FaceBookShare", "Enter");
    analytics.OnEvent("FaceBookShare");
    analytics.OnPause();
    analytics.OnResume();
  }
  // Joins class and method with a dot, the form in which the fake records a static call.
  static std::string Agent(const std::string& method) {
    return std::string(AdAnalytics::kAgentClass) + "." + method;
  }
};

TEST_F(AdAnalyticsTest, NothingReachesTheAgentBeforeItIsStarted) {
  SendAll();
  EXPECT_FALSE(analytics.started());
  // The bridge is already in place here, so the list stays empty because the agent was not
  // started.
  EXPECT_TRUE(device->staticCalls.empty());
}

TEST_F(AdAnalyticsTest, StartSetsTheAgentUpThenEveryEventIsOneStaticCall) {
  analytics.Start(ctx.bridge(), ctx.bridge().CurrentActivity());
  ASSERT_TRUE(analytics.started());
  SendAll();
  // Order matters: init and setDebugMode come first, then the seven events as sent. Both forms of
  // OnEvent end in the same method, and names are compared, not arguments.
  EXPECT_EQ(device->staticCalls,
            (std::vector<std::string>{Agent("init"), Agent("setDebugMode"), Agent("startLevel"),
                                      Agent("finishLevel"), Agent("failLevel"), Agent("onEvent"),
                                      Agent("onEvent"), Agent("onPause"), Agent("onResume")}));
}

}  // namespace
}  // namespace hexfit
