#include "model/monetization/ad_sdk.h"
#include "model/monetization/switch_video_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "foundation/app_identity.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "tests/support/ad_manager_world.h"
#include "tests/support/fake_device.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::FakeDevice;
using testing::FakeDeviceState;

// On the desktop there is no bridge: nothing is set up and every reader gives its answer for
// a missing configuration.
class AdSdkDesktop : public testing::World {};

TEST_F(AdSdkDesktop, ReadersAnswerTheirNoConfigurationValues) {
  AdSdk* sdk = AdSdk::Instance();
  sdk->Init(Canvas());
  EXPECT_EQ(sdk->adConfg, nullptr);
  EXPECT_EQ(sdk->GetOnlineParam("app_opts"), "");
  EXPECT_TRUE(sdk->GetRemoteConfig("app_opts").empty());
  EXPECT_EQ(sdk->GetRatePopTimes(), 0);
  EXPECT_FALSE(sdk->IsForceRedirect());
  EXPECT_EQ(sdk->GetRedirectUrl(), "");
  EXPECT_TRUE(sdk->IsFilterIp());
  EXPECT_EQ(sdk->GetCheckUrl(), "");
  EXPECT_EQ(sdk->GetFbShareUrl(), kAppShareUrl);
  EXPECT_EQ(sdk->GetNotificationContent(), (std::vector<int>{24, 72, 120}));
  EXPECT_FALSE(sdk->canWatchVideo());
  EXPECT_FALSE(sdk->IsShowSelfAd());
  EXPECT_FALSE(sdk->IsShowProvider("own"));
  EXPECT_FALSE(sdk->IsAdConfInited());
}

TEST_F(AdSdkDesktop, AdsAndAnalyticsDoNothing) {
  AdSdk* sdk = AdSdk::Instance();
  sdk->Init(Canvas());
  sdk->UmengStartLevel("Simple1");
  sdk->UmengFinishLevel("Simple1");
  sdk->UmengFailLevel("Simple1");
  sdk->ShowSmartInterstitial(3);
  sdk->ShowSwitchMenuVideo();
  sdk->ShowRewardedVideo();
  sdk->OnPause();
  sdk->OnResume();
  sdk->SentToBack();
  EXPECT_EQ(sdk->PopVideoTimes, 0);
  Frames(3);
}

TEST_F(AdSdkDesktop, SecondInitOnlyMovesToTheNewCanvas) {
  AdSdk* sdk = AdSdk::Instance();
  GameObject& first = Canvas();
  GameObject& second = Canvas();
  sdk->Init(first);
  LogCapture log;
  sdk->Init(second);
  EXPECT_TRUE(log.Contains("Already init adsdk!"));
  EXPECT_EQ(sdk->canvasGo, &second);
}

// When the last switch video started is stored as a JSON text and read back as one, so the
// pause between two switch videos holds across runs.
TEST_F(AdSdkDesktop, TheSwitchVideoTimeIsReadBackAsItWasWritten) {
  ASSERT_NE(AdSdk::Instance(), nullptr);
  EXPECT_EQ(ReadLastDT(), std::nullopt);  // never
  const DateTime at{2026, 12, 22, 9, 0, 0, 2};
  ASSERT_TRUE(WriteLastDT(at));
  EXPECT_EQ(ctx.preferences().Read(AdSdk::kLastDTKey), "\"2026-12-22 09:00:00\"");
  EXPECT_EQ(ReadLastDT(), std::optional<DateTime>(at));

  struct Case {
    const char* stored;  // what an earlier run left under the key
    bool readable;
  };
  const Case cases[] = {
      {"\"2025-01-31 23:59:59\"", true},
      {"\"22/12/2026 09:00:00\"", false},  // a date in some culture's form: never
      {"1766394000", false},                // a bare number, as an old reader took it
      {"\"\"", false},
      {"{\"broken", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(ctx.preferences().Write(AdSdk::kLastDTKey, c.stored));
    LogCapture log;
    EXPECT_EQ(ReadLastDT().has_value(), c.readable);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "lastDT"), !c.readable);
  }
}

class AdSdkOnDevice : public testing::AdManagerWorld {
 protected:
  bool Called(const std::string& what) const {
    return std::find(device->staticCalls.begin(), device->staticCalls.end(), what) !=
           device->staticCalls.end();
  }
};

TEST_F(AdSdkOnDevice, InitSetsUpTheAgents) {
  EXPECT_TRUE(Called(std::string(AdSdk::kUmengAgentClass) + ".init"));
  EXPECT_TRUE(Called(std::string(AdSdk::kOnlineConfigClass) + ".getInstance"));
  EXPECT_NE(sdk->adConfg, nullptr);
  sdk->UmengStartLevel("Simple1");
  EXPECT_TRUE(Called(std::string(AdSdk::kUmengAgentClass) + ".startLevel"));
}

}  // namespace
}  // namespace hexfit
